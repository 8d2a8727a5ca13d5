#pragma once
// A progress bar over a picture: BAR shows the part of the picture that
// grows from the midpoint along the change rate; RADIAL sweeps clockwise from
// twelve o'clock around the midpoint. Percentage 0..100.
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Null for a null picture. The timer holds the picture (not as a child);
    // its content size is the picture's.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Clamped into 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // Fractions of the picture, each clamped into 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }

    // The visible part of a BAR timer, as fractions of the picture
    // (origin lower left).
    Rect getBarRegion() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ProgressTimer() = default;
    void drawBar(Renderer& renderer, const AffineTransform& nodeToWorld, const Color4B& tint);
    void drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld, const Color4B& tint);

    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0.f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.f, 1.f};
    bool _reverse = false;
};

}  // namespace engine
