#pragma once
// Particle systems in gravity mode. The node steps its simulation with the
// director's ticks (a per-tick update schedule) and draws each particle as a
// textured square, blended normally or additively. Colours are clamped into
// 0..1 when a particle is born; a negative life means the particle dies at
// once. With auto-remove on, the system leaves its parent once emission is
// over and no particle is left.
#include <cstdint>
#include <string>

#include "platform/engine/render/Canvas.h"
#include "platform/engine/render/ParticleEmitter.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    enum class PositionType {
        FREE,      // particles stay where they were born when the emitter moves
        RELATIVE,  // they follow the emitter's parent, not the emitter
        GROUPED,   // they move with the emitter
    };
    enum class Mode { GRAVITY, RADIUS };

    static constexpr float DURATION_INFINITY = EmitterConfig::kDurationInfinity;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = EmitterConfig::kStartSizeEqualToEndSize;

    // Null when the file is missing or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    virtual bool initWithTotalParticles(int numberOfParticles);
    virtual bool initWithFile(const std::string& plistFile);

    // --- emission ---------------------------------------------------------
    void resetSystem();
    void stopSystem();
    bool isActive() const { return _emitter.isActive(); }
    bool isFull() const { return getParticleCount() >= getTotalParticles(); }
    int getParticleCount() const { return _emitter.getParticleCount(); }
    int getTotalParticles() const { return _emitter.config().totalParticles; }
    void setTotalParticles(int total) { _emitter.setTotalParticles(total); }
    float getDuration() const { return cfg().duration; }
    void setDuration(float duration) { cfg().duration = duration; }
    float getEmissionRate() const { return cfg().emissionRate; }
    void setEmissionRate(float rate) { cfg().emissionRate = rate; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setSeed(uint32_t seed) { _emitter.setSeed(seed); }
    uint32_t getSeed() const { return _emitter.getSeed(); }

    // --- gravity mode -----------------------------------------------------
    void setEmitterMode(Mode mode) { _mode = mode; }
    Mode getEmitterMode() const { return _mode; }
    void setGravity(const Vec2& g) { cfg().gravity = g; }
    const Vec2& getGravity() const { return cfg().gravity; }
    void setSpeed(float v) { cfg().speed = v; }
    float getSpeed() const { return cfg().speed; }
    void setSpeedVar(float v) { cfg().speedVar = v; }
    float getSpeedVar() const { return cfg().speedVar; }
    void setTangentialAccel(float v) { cfg().tangentialAccel = v; }
    float getTangentialAccel() const { return cfg().tangentialAccel; }
    void setTangentialAccelVar(float v) { cfg().tangentialAccelVar = v; }
    float getTangentialAccelVar() const { return cfg().tangentialAccelVar; }
    void setRadialAccel(float v) { cfg().radialAccel = v; }
    float getRadialAccel() const { return cfg().radialAccel; }
    void setRadialAccelVar(float v) { cfg().radialAccelVar = v; }
    float getRadialAccelVar() const { return cfg().radialAccelVar; }
    void setRotationIsDir(bool v) { cfg().rotationIsDir = v; }
    bool getRotationIsDir() const { return cfg().rotationIsDir; }

    // --- every particle -----------------------------------------------------
    void setAngle(float v) { cfg().angle = v; }
    float getAngle() const { return cfg().angle; }
    void setAngleVar(float v) { cfg().angleVar = v; }
    float getAngleVar() const { return cfg().angleVar; }
    void setLife(float v) { cfg().life = v; }
    float getLife() const { return cfg().life; }
    void setLifeVar(float v) { cfg().lifeVar = v; }
    float getLifeVar() const { return cfg().lifeVar; }
    void setStartSize(float v) { cfg().startSize = v; }
    float getStartSize() const { return cfg().startSize; }
    void setStartSizeVar(float v) { cfg().startSizeVar = v; }
    float getStartSizeVar() const { return cfg().startSizeVar; }
    void setEndSize(float v) { cfg().endSize = v; }
    float getEndSize() const { return cfg().endSize; }
    void setEndSizeVar(float v) { cfg().endSizeVar = v; }
    float getEndSizeVar() const { return cfg().endSizeVar; }
    void setStartSpin(float v) { cfg().startSpin = v; }
    float getStartSpin() const { return cfg().startSpin; }
    void setStartSpinVar(float v) { cfg().startSpinVar = v; }
    float getStartSpinVar() const { return cfg().startSpinVar; }
    void setEndSpin(float v) { cfg().endSpin = v; }
    float getEndSpin() const { return cfg().endSpin; }
    void setEndSpinVar(float v) { cfg().endSpinVar = v; }
    float getEndSpinVar() const { return cfg().endSpinVar; }
    // Colours are stored as given (components above 1 included) and
    // clamped per particle at its birth.
    void setStartColor(const Color4F& c) { cfg().startColor = c; }
    const Color4F& getStartColor() const { return cfg().startColor; }
    void setStartColorVar(const Color4F& c) { cfg().startColorVar = c; }
    const Color4F& getStartColorVar() const { return cfg().startColorVar; }
    void setEndColor(const Color4F& c) { cfg().endColor = c; }
    const Color4F& getEndColor() const { return cfg().endColor; }
    void setEndColorVar(const Color4F& c) { cfg().endColorVar = c; }
    const Color4F& getEndColorVar() const { return cfg().endColorVar; }
    void setSourcePosition(const Vec2& p) { cfg().sourcePosition = p; }
    const Vec2& getSourcePosition() const { return cfg().sourcePosition; }
    void setPosVar(const Vec2& v) { cfg().posVar = v; }
    const Vec2& getPosVar() const { return cfg().posVar; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }

    // --- drawing ------------------------------------------------------------
    // Null keeps the built-in soft round dot. The whole texture is drawn.
    void setTexture(Texture2D* texture);
    // Only `rect` of the texture (texture pixels, origin top left), as for a
    // frame of a packed sheet; an empty rectangle stands for the whole.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getTextureRect() const { return _textureRect; }
    void setBlendAdditive(bool additive) { _blendMode = additive ? BlendMode::ADDITIVE : BlendMode::NORMAL; }
    bool isBlendAdditive() const { return _blendMode == BlendMode::ADDITIVE; }

    const ParticleEmitter& getEmitter() const { return _emitter; }
    // Where a particle is drawn, in this node's space.
    Vec2 particlePosition(const Particle& particle) const;

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // The built-in dot (32 x 32, white, soft edge), shared by all systems.
    static Texture2D* getDefaultTexture();

protected:
    ParticleSystem() = default;
    EmitterConfig& cfg() { return _emitter.config(); }
    const EmitterConfig& cfg() const { return _emitter.config(); }
    Vec2 emitterOrigin() const;

    ParticleEmitter _emitter;
    Mode _mode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;  // empty: the whole texture
    BlendMode _blendMode = BlendMode::NORMAL;
    bool _autoRemoveOnFinish = false;
    bool _removalRequested = false;
};

// The quad-drawing system the screens create.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();  // no particles until configured
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleSystemQuad() = default;
};

}  // namespace engine
