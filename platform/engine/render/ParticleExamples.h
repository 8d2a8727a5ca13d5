#pragma once
// The preset particle systems the screens start from. Each sets the whole
// gravity-mode configuration in initWithTotalParticles; the screens then
// change what they need. Presets are centred in the window unless noted.
#include "platform/engine/render/ParticleSystem.h"

namespace engine {

#define LK_PARTICLE_PRESET(Name, defaultTotal)                           \
    class Name : public ParticleSystemQuad {                             \
    public:                                                              \
        static constexpr int kDefaultTotal = defaultTotal;               \
        static Name* create();                                           \
        static Name* createWithTotalParticles(int numberOfParticles);    \
        bool initWithTotalParticles(int numberOfParticles) override;     \
                                                                         \
    protected:                                                           \
        Name() = default;                                                \
    };

LK_PARTICLE_PRESET(ParticleFire, 250)       // rising flame at the bottom centre, additive, endless
LK_PARTICLE_PRESET(ParticleSun, 350)        // a glowing ball of short-lived sparks, additive, endless
LK_PARTICLE_PRESET(ParticleFlower, 250)     // petals spiralling outwards, additive, endless
LK_PARTICLE_PRESET(ParticleExplosion, 700)  // one burst of 0.1 s in every direction
LK_PARTICLE_PRESET(ParticleSnow, 700)       // slow flakes falling from above the top edge, endless

#undef LK_PARTICLE_PRESET

}  // namespace engine
