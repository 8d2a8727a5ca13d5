/*
 * Sets a sprite's horizontal or vertical mirroring to a fixed flag in a single update. The flag is
 * absolute: running the action twice does not toggle the picture.
 */
#include "platform/engine/render/ActionSprite.h"

#include "platform/engine/render/Sprite.h"

namespace engine {

FlipX* FlipX::create(bool flipped) {
    auto* a = new FlipX();
    a->_flipped = flipped;
    a->autorelease();
    return a;
}

FlipX* FlipX::clone() const { return create(_flipped); }
// Sets the opposite flag; it does not bring back the state the sprite had before.
FlipX* FlipX::reverse() const { return create(!_flipped); }

void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedX(_flipped);
}

FlipY* FlipY::create(bool flipped) {
    auto* a = new FlipY();
    a->_flipped = flipped;
    a->autorelease();
    return a;
}

FlipY* FlipY::clone() const { return create(_flipped); }
FlipY* FlipY::reverse() const { return create(!_flipped); }

void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedY(_flipped);
}

}  // namespace engine
