#pragma once
// The root of one screen; its content size is the window's design size.
#include <functional>

#include "platform/engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    ~Scene() override;

    // Told of each scene (transitions included) as it is destroyed, for hosts
    // and tools that watch scene lifetimes. One observer; an empty one
    // removes it. The scene is half gone: only its address may be used.
    static void setDestroyObserver(std::function<void(Scene*)> observer);

protected:
    Scene() = default;
};

}  // namespace engine
