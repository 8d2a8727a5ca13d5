#pragma once
// Draws a running scene transition from its kind and progress:
//   fade       the outgoing scene darkens to the fade colour over the first
//              half, the incoming one brightens from it over the second;
//   fade-up    the incoming scene rises from below while fading in;
//   page turn  the outgoing page is folded away from the right edge over the
//              incoming one, with the page's back as a shaded strip at the
//              fold (backwards: the incoming page unfolds from the left).
// All in integer pixel steps, so a given progress always gives one frame.
namespace engine {

class Renderer;
class TransitionScene;

class TransitionPainter {
public:
    static void paint(Renderer& renderer, const TransitionScene& transition);
};

}  // namespace engine
