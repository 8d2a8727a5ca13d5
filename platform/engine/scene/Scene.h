#pragma once
// The root of one screen; its content size is the window's design size.
#include "platform/engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
