#pragma once
// Scene transitions. A transition wraps the incoming scene and is handed to
// Director::replaceScene; the director fills in the outgoing scene when the
// transition starts and advances its progress once per tick. The renderer
// reads the kind, progress and scenes to draw it:
//   FADE      outgoing fades to the colour (black) over the first half,
//             incoming fades in from it over the second half;
//   FADE_UP   incoming slides up from below while fading in, over the outgoing;
//   PAGE_TURN the outgoing page turns over the incoming one (backwards: the
//             incoming page turns back in over the outgoing one).
#include "platform/engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    enum class Kind { FADE, FADE_UP, PAGE_TURN };

    ~TransitionScene() override;

    Kind getKind() const { return _kind; }
    float getDuration() const { return _duration; }
    float getElapsed() const { return static_cast<float>(_elapsed); }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }  // null before it starts
    bool isBackwards() const { return _backwards; }
    const Color3B& getFadeColor() const { return _fadeColor; }

    // Director use.
    void setOutScene(Scene* outScene);
    void advance(float dt);
    bool isFinished() const { return _elapsed > 0.0 && isTimeReached(_elapsed, _duration); }

protected:
    TransitionScene() = default;
    bool initWithDuration(Kind kind, float duration, Scene* inScene);

    Kind _kind = Kind::FADE;
    float _duration = 0.f;
    double _elapsed = 0.0;  // double, as for actions
    Scene* _inScene = nullptr;   // retained
    Scene* _outScene = nullptr;  // retained
    bool _backwards = false;
    Color3B _fadeColor = Color3B::BLACK;
};

class TransitionFade : public TransitionScene {
public:
    // Through black; null for a null scene.
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

protected:
    TransitionFade() = default;
};

class TransitionFadeUp : public TransitionScene {
public:
    static TransitionFadeUp* create(float duration, Scene* scene);

protected:
    TransitionFadeUp() = default;
};

class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);

protected:
    TransitionPageTurn() = default;
};

}  // namespace engine
