#pragma once
// The name a scene goes by in the trace: the class of its screen (the layer
// with tag 1, else its first child), demangled; a transition is named by the
// scene it leads to.
#include <string>

namespace engine {
class Node;
class Scene;

class SceneName {
public:
    SceneName() = delete;
    static std::string of(Scene* scene);
    // The demangled class name of the node's dynamic type.
    static std::string classOf(const Node& node);
};

}  // namespace engine
