/*
 * Builds lists of sprite frames with relative delays and plays them as a timed action. An
 * Animation lasts its total delay units times the seconds per unit, for each loop. Animate::create
 * turns the units into start times within one loop, and update walks along them with a cursor that
 * startWithTarget resets. Targets that are not a Sprite are left alone.
 */
#include "platform/engine/render/Animation.h"

#include <cmath>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    if (!frame) return nullptr;
    auto* f = new AnimationFrame();
    f->_frame = frame;
    f->_delayUnits = delayUnits;
    f->autorelease();
    return f;
}

AnimationFrame* AnimationFrame::clone() const { return create(_frame.get(), _delayUnits); }

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->_loops = loops;
    return a;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    for (AnimationFrame* f : frames)
        if (f) a->_frames.emplace_back(f);
    a->setDelayPerUnit(delayPerUnit);
    a->_loops = loops;
    return a;
}

Animation* Animation::clone() const {
    Animation* a = create();
    // Copies the frame entries, so a delay can be changed in one animation without touching the
    // other; the sprite frames themselves are shared.
    for (const auto& f : _frames) a->_frames.emplace_back(f->clone());
    a->_delayPerUnit = _delayPerUnit;
    a->_loops = _loops;
    a->_restoreOriginalFrame = _restoreOriginalFrame;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (AnimationFrame* f = AnimationFrame::create(frame, 1.f)) _frames.emplace_back(f);
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (tex) addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(Vec2::ZERO, tex->getContentSize())));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (texture) addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

float Animation::getTotalDelayUnits() const {
    float total = 0.f;
    for (const auto& f : _frames) total += f->getDelayUnits();
    return total;
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    a->_animation = animation;
    const float total = animation->getTotalDelayUnits();
    float units = 0.f;
    for (const auto& f : animation->getFrames()) {
        // Delays of 1, 2 and 1 units give starts of 0, 0.25 and 0.75. They are computed once and
        // update indexes them by frame, so the animation's frame list must keep its length
        // afterwards.
        a->_splitTimes.push_back(total > 0.f ? units / total : 0.f);
        units += f->getDelayUnits();
    }
    a->autorelease();
    return a;
}

Animate* Animate::clone() const { return create(_animation->clone()); }

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& own = _animation->getFrames();
    for (auto it = own.rbegin(); it != own.rend(); ++it) frames.push_back((*it)->clone());
    Animation* reversed = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    // Taken before update shows the first frame. It stays null when nothing is to be restored,
    // which is what stop checks.
    _origFrame = (sprite && _animation->getRestoreOriginalFrame()) ? sprite->getSpriteFrame() : nullptr;
    _nextFrame = 0;
    _executedLoops = 0;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _origFrame) sprite->setSpriteFrame(_origFrame.get());
    _origFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite) return;
    const unsigned loops = _animation->getLoops();
    // With 3 loops, t = 0.5 becomes 1.5: half-way through loop 1. At t = 1 the wrap is skipped,
    // since it would give 0 and the final frames would not be reached.
    if (t < 1.f && loops > 1) {
        t *= static_cast<float>(loops);
        const unsigned loop = static_cast<unsigned>(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t = std::fmod(t, 1.f);
    }
    const auto& frames = _animation->getFrames();
    for (size_t i = _nextFrame; i < frames.size(); ++i) {
        // With delays of zero or more the start times never fall, so the first one still ahead
        // ends the search. After a long step several frames are set in turn and the latest
        // remains.
        if (_splitTimes[i] > t) break;
        sprite->setSpriteFrame(frames[i]->getSpriteFrame());
        _nextFrame = i + 1;
    }
}

}  // namespace engine
