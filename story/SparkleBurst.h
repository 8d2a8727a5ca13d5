#pragma once
// The pages' sparkle bursts: the engine's sun preset with the sparkle
// texture, short-lived fast sparks, emitting for a while and then taking
// itself off the page once its last spark is gone.
//
// The preset's life variance (0.5) is larger than the sparks' life (0.3): a
// spark drawn below zero is born dead, and the emission rate stays the
// preset's own, so neither a negative life nor a zero life reaches a
// division. Start colours above 1 are clamped per spark at its birth.
namespace engine {
class ParticleSystem;
struct Vec2;
}  // namespace engine

class SparkleBurst {
public:
    SparkleBurst() = delete;

    static constexpr const char* kTexture = "gfx/Kelip1.png";

    // A burst at `position` (the page's coordinates) that emits for
    // `duration` seconds; the caller adds it to the page.
    static engine::ParticleSystem* make(const engine::Vec2& position, float duration);
};
