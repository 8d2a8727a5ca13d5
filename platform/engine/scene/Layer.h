#pragma once
// A full-window container; its lower-left corner sits at its position.
#include "platform/engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace engine
