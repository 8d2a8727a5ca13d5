/*
 * Names a scene by the dynamic class of the node that stands for it, following a transition one
 * step to its incoming scene before any child is looked at.
 */
#include "platform/android/SceneName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"

namespace engine {

std::string SceneName::classOf(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; when it
    // fails, the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string SceneName::of(Scene* scene) {
    if (!scene) return "";
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        if (Scene* in = transition->getInScene()) scene = in;
    }
    if (Node* screen = scene->getChildByTag(1)) return classOf(*screen);
    if (!scene->getChildren().empty()) return classOf(*scene->getChildren().front());
    return classOf(*scene);
}

}  // namespace engine
