/*
 * Turns the engine's sun preset into one short sparkle and returns it unattached; the result is
 * null when the preset cannot be created, so check it before adding it.
 */
#include "story/SparkleBurst.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/TextureCache.h"

using namespace engine;

namespace {
// At these base values a spark covers about 80 x 0.3 = 24 units before the 0.9 scale.
constexpr float kLife = 0.3f;
constexpr float kSpeed = 80.f;
constexpr float kScale = 0.9f;
}  // namespace

ParticleSystem* SparkleBurst::make(const Vec2& position, float duration) {
    ParticleSystem* burst = ParticleSun::create();
    if (!burst) return nullptr;
    Texture2D* texture = TextureCache::getInstance()->addImage(kTexture);
    // Without its picture the burst still shows, with the engine's dot.
    if (texture) {
        burst->setTexture(texture);
    } else {
        log("HILANG %s", kTexture);
    }
    burst->setPosition(position);
    burst->setBlendAdditive(true);
    burst->setLife(kLife);
    burst->setSpeed(kSpeed);
    burst->setScale(kScale);
    burst->setDuration(duration);
    burst->setAutoRemoveOnFinish(true);
    return burst;
}
