#pragma once
// Instant actions on pictures: mirror horizontally or vertically. On a node
// that is no picture they do nothing.
#include "platform/engine/scene/Action.h"

namespace engine {

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    FlipX* clone() const override;
    FlipX* reverse() const override;  // the opposite flip
    void update(float t) override;

protected:
    FlipX() = default;
    bool _flipped = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    FlipY* clone() const override;
    FlipY* reverse() const override;
    void update(float t) override;

protected:
    FlipY() = default;
    bool _flipped = false;
};

}  // namespace engine
