// Particle systems described by a property-list file (the keys particle
// designers write). Gravity mode only; other emitter types are read as
// gravity mode and logged.
#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Plist.h"
#include "platform/engine/render/TextureCache.h"

namespace engine {
namespace {

// OpenGL's numeric blend factors, as the files store them; they are only compared, never passed to
// a graphics call here.
constexpr int kGlOne = 1;
constexpr int kGlSrcAlpha = 770;

// Numbers that are no finite float read as the fallback.
float num(const PlistValue& d, const char* key, float fallback = 0.f) {
    const PlistValue* v = d.find(key);
    const double n = v ? v->asNumber(fallback) : fallback;
    // The range is tested while the value is still a double, because converting one beyond float's
    // range is undefined. So 1e39 yields the fallback, not infinity.
    return std::isfinite(n) && std::fabs(n) <= FLT_MAX ? static_cast<float>(n) : fallback;
}

// A whole number such as a count or a blend factor; beyond an int's range it
// is the nearest int.
int whole(const PlistValue& d, const char* key, int fallback) {
    const PlistValue* v = d.find(key);
    const double n = v ? v->asNumber(fallback) : fallback;
    // Both limits are tested before the cast, which would be undefined outside int's range. The
    // negated test also sends NaN to INT_MIN; fractions are cut towards zero, 12.9 to 12.
    if (!(n > INT_MIN)) return INT_MIN;
    if (n >= INT_MAX) return INT_MAX;
    return static_cast<int>(n);
}

// Reads four keys such as startColorRed. A missing component is 0, so a colour without an alpha
// key is fully transparent, and nothing is clamped here.
Color4F colour(const PlistValue& d, const std::string& prefix) {
    return {num(d, (prefix + "Red").c_str()), num(d, (prefix + "Green").c_str()), num(d, (prefix + "Blue").c_str()),
            num(d, (prefix + "Alpha").c_str())};
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a bare name gives an empty string.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Parsing comes first, so an unreadable file fails before the node is initialised, and the create
// functions then delete the object and return null. The node's own position is not set from the
// file.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    PlistValue d;
    if (!PlistValue::parseFile(plistFile, &d) || d.type != PlistValue::Type::DICT) {
        log("ParticleSystem: cannot read %s", plistFile.c_str());
        return false;
    }
    const int total = whole(d, "maxParticles", 0);
    // Must run before the settings are stored. The call is virtual, so in a preset class it also
    // applies that preset's table, which the assignments below then overwrite.
    if (!initWithTotalParticles(total)) return false;
    if (num(d, "emitterType") != 0.f) log("ParticleSystem: %s asks for radius mode; using gravity mode", plistFile.c_str());
    EmitterConfig& c = cfg();
    c.duration = num(d, "duration", DURATION_INFINITY);
    c.angle = num(d, "angle");
    c.angleVar = num(d, "angleVariance");
    c.speed = num(d, "speed");
    c.speedVar = num(d, "speedVariance");
    c.gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
    c.radialAccel = num(d, "radialAcceleration");
    c.radialAccelVar = num(d, "radialAccelVariance");
    c.tangentialAccel = num(d, "tangentialAcceleration");
    c.tangentialAccelVar = num(d, "tangentialAccelVariance");
    c.rotationIsDir = num(d, "rotationIsDir") != 0.f;
    c.life = num(d, "particleLifespan");
    c.lifeVar = num(d, "particleLifespanVariance");
    c.startSize = num(d, "startParticleSize");
    c.startSizeVar = num(d, "startParticleSizeVariance");
    // Without this key particles keep their starting size instead of shrinking to 0.
    c.endSize = num(d, "finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    c.endSizeVar = num(d, "finishParticleSizeVariance");
    c.startSpin = num(d, "rotationStart");
    c.startSpinVar = num(d, "rotationStartVariance");
    c.endSpin = num(d, "rotationEnd");
    c.endSpinVar = num(d, "rotationEndVariance");
    c.startColor = colour(d, "startColor");
    c.startColorVar = colour(d, "startColorVariance");
    c.endColor = colour(d, "finishColor");
    c.endColorVar = colour(d, "finishColorVariance");
    c.sourcePosition = Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony"));
    c.posVar = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    const float emission = num(d, "emissionRate");
    // Needs c.life, set above. A missing or non-positive rate is derived from it: 100 particles
    // living 2 s give 50 a second. A life of zero or less gives rate 0 and avoids the division.
    c.emissionRate = emission > 0.f ? emission : (c.life > 0.f ? total / c.life : 0.f);
    const int src = whole(d, "blendFuncSource", kGlSrcAlpha);
    const int dst = whole(d, "blendFuncDestination", 771);
    // Only these two factor pairs count as additive; everything else blends normally, including a
    // file with neither key, as 771 is not kGlOne.
    setBlendAdditive(dst == kGlOne && (src == kGlSrcAlpha || src == kGlOne));
    const PlistValue* texName = d.find("textureFileName");
    if (texName && !texName->asString().empty()) {
        std::string texPath = texName->asString();
        const std::string full = FileUtils::getInstance()->fullPathForFilename(plistFile);
        // A relative texture name is taken from the directory where the list was found:
        // "spark.png" beside "/data/fx/fire.plist" becomes "/data/fx/spark.png". If the list's
        // full path is empty, the name goes to the cache as written.
        if (!FileUtils::isAbsolutePath(texPath) && !full.empty()) texPath = directoryOf(full) + texPath;
        Texture2D* tex = TextureCache::getInstance()->addImage(texPath);
        if (!tex) log("ParticleSystem: no texture %s for %s", texPath.c_str(), plistFile.c_str());
        // A texture that fails to load does not fail the system: null selects the built-in dot,
        // and the function still returns true.
        setTexture(tex);
    }
    return true;
}

}  // namespace engine
