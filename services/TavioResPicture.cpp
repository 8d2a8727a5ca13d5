// Picture names to files, and the picture factories of TavioRes.
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"
#include "services/GlobalVar.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"

using namespace engine;

// Read afresh by each picture call, so a change affects later calls and leaves pictures already
// made alone.
int TavioRes::mode = 0;
bool TavioRes::USING_DOUBLE_RESOURCES = false;

namespace {
const int kModeFile = 0;
const int kModePack = 1;
const int kStandardDefinitionDevice = 1;
const char kPictureDir[] = "gfx/";
const char kAssetLoadedKey[] = "assetLoaded";
}  // namespace

// Each result ends in a slash because callers join it directly to the name.
std::string TavioRes::_resolutionFolder() {
    if (!USING_DOUBLE_RESOURCES) return "";
    return GlobalVar::jniGetDeviceCapabilityCode() == kStandardDefinitionDevice ? "sd_res/" : "hd_res/";
}

// With root "R/", double resources on and a capability code of 1, "a.png" becomes
// "R/gfx/sd_res/a.png"; as a raw path it is "R/a.png".
std::string TavioRes::_picturePath(const std::string& name, bool rawPath) {
    if (rawPath) return respath + name;
    return respath + kPictureDir + _resolutionFolder() + name;
}

void TavioRes::_reportMissing(const std::string& path) {
    engine::log("HILANG %s", path.c_str());
    // The stored form of a bool is salted, so storing false again would
    // rewrite the settings file for every missing picture of every screen.
    if (TavioUserData::LoadBoolData(kAssetLoadedKey, true)) TavioUserData::SaveBoolData(kAssetLoadedKey, false);
}

Sprite* TavioRes::createSprite(std::string name, bool rawPath) {
    // In pack mode the name is a frame name, so neither the root nor rawPath plays a part, and a
    // missing frame is not reported here.
    if (mode == kModePack) return Sprite::createWithSpriteFrameName(name);
    if (mode != kModeFile) return nullptr;
    const std::string path = _picturePath(name, rawPath);
    // Reporting does not end the call: the engine is still asked for the picture, and its answer
    // goes back to the caller.
    if (!FileUtils::getInstance()->isFileExist(path)) _reportMissing(path);
    return Sprite::create(path);
}

// Any mode other than file or pack leaves the picture untouched.
void TavioRes::initSprite(Sprite* picture, std::string name, bool rawPath) {
    if (!picture) return;
    if (mode == kModePack) picture->initWithSpriteFrameName(name);
    else if (mode == kModeFile) picture->initWithFile(_picturePath(name, rawPath));
}

// In file mode the name follows the root directly, without "gfx/" or the resolution folder that
// createSprite adds.
SpriteFrame* TavioRes::getSpriteFrameWithAdditionalRect(std::string name, const Rect& rect) {
    if (mode == kModePack) {
        SpriteFrame* packed = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!packed) return nullptr;
        const Rect& inner = packed->getRect();
        // In pack mode the rectangle counts from the packed frame's corner, not the sheet's: a
        // frame at (100, 50) with a rectangle at (10, 5) is cut at (110, 55). The size is taken
        // from the rectangle alone and is not limited to the frame.
        return SpriteFrame::createWithTexture(
            packed->getTexture(), Rect(inner.origin.x + rect.origin.x, inner.origin.y + rect.origin.y,
                                       rect.size.width, rect.size.height));
    }
    if (mode != kModeFile) return nullptr;
    // A frame needs a texture; a missing file gives no frame rather than an empty one.
    Texture2D* texture = TextureCache::getInstance()->addImage(respath + name);
    return texture ? SpriteFrame::createWithTexture(texture, rect) : nullptr;
}

void TavioRes::loadTexturePack(std::string name) {
    if (mode != kModePack) return;
    const std::string path = respath + "tpack/" + name;
    const std::string sheet = path + ".plist";
    if (!FileUtils::getInstance()->isFileExist(sheet)) _reportMissing(path);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // A sheet already in the cache is not read again. Loads are not counted, so a single
    // unloadTexturePack removes the frames however often the pack was asked for.
    if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet, path + ".png");
}

void TavioRes::unloadTexturePack(std::string name) {
    if (mode != kModePack) return;
    // Must give the same text as in loadTexturePack, since the cache finds the sheet by it; a root
    // changed in between would make the lookup miss.
    const std::string sheet = respath + "tpack/" + name + ".plist";
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (cache->isSpriteFramesWithFileLoaded(sheet)) cache->removeSpriteFramesFromFile(sheet);
}

void TavioRes::setParticleTexture(ParticleSystem* particles, std::string name, bool rawPath) {
    if (!particles) return;
    if (mode == kModePack) {
        SpriteFrame* packed = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        // The packed texture is the whole sheet, so the frame's rectangle has to go with it. When
        // the frame is unknown the particles keep the texture they have.
        if (packed) particles->setTextureWithRect(packed->getTexture(), packed->getRect());
        return;
    }
    if (mode != kModeFile) return;
    // Builds the path as createSprite does but makes no file test, so a missing picture is not
    // reported from here.
    particles->setTexture(TextureCache::getInstance()->addImage(_picturePath(name, rawPath)));
}
