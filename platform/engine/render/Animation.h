#pragma once
// Frame animations: a list of sprite frames, each shown for a number of
// delay units, and the Animate action that plays them on a picture.
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/scene/Action.h"

namespace engine {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    AnimationFrame* clone() const;
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    float getDelayUnits() const { return _delayUnits; }
    void setDelayUnits(float units) { _delayUnits = units; }

protected:
    AnimationFrame() = default;
    RefPtr<SpriteFrame> _frame;
    float _delayUnits = 1.f;
};

class Animation : public Ref {
public:
    static Animation* create();
    // Every frame one unit; null frames are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    Animation* clone() const;

    void addSpriteFrame(SpriteFrame* frame);  // one unit; null is ignored
    void addSpriteFrameWithFile(const std::string& filename);  // the whole picture
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay < 0.f ? 0.f : delay; }
    float getTotalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return getTotalDelayUnits() * _delayPerUnit; }
    unsigned getLoops() const { return _loops; }
    void setLoops(unsigned loops) { _loops = loops; }
    // Show the picture's frame from before the animation when it stops.
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }

protected:
    Animation() = default;
    std::vector<RefPtr<AnimationFrame>> _frames;
    float _delayPerUnit = 0.f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

// Plays an animation on a picture: each frame appears when its share of the
// duration begins, the first at the start; the last stays when it ends.
class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    Animate* clone() const override;
    Animate* reverse() const override;  // the frames in reverse order
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return _animation.get(); }

protected:
    Animate() = default;
    RefPtr<Animation> _animation;
    std::vector<float> _splitTimes;  // start of each frame, 0..1 of one loop
    size_t _nextFrame = 0;
    unsigned _executedLoops = 0;
    RefPtr<SpriteFrame> _origFrame;
};

}  // namespace engine
