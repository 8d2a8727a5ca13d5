// Sprite-sheet property lists (formats 0 to 3) on any bytes, read from a file
// as texture packs are: with the pack's picture, with a texture at hand, and
// with the texture the sheet names. A few of the frames read are drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Plist.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kFramesDrawn = 4;

Image picture() {
    Image image(8, 8);
    for (size_t i = 0; i < image.getDataLen(); ++i) image.getData()[i] = static_cast<uint8_t>(i * 37);
    return image;
}

struct World {
    std::string sheet = lkfuzz::scratch() + "tpack/sheet.plist";
    std::string png = lkfuzz::scratch() + "tpack/sheet.png";
    RefPtr<Texture2D> texture;
    Renderer renderer{32, 24};

    World() {
        FileUtils::getInstance()->setAssetsRoot(lkfuzz::scratch());
        FileUtils::getInstance()->createDirectory(lkfuzz::scratch() + "tpack/");
        if (!picture().saveToPng(png)) lkfuzz::fail("cannot write the sheet picture");
        texture = RefPtr<Texture2D>(Texture2D::createWithImage(picture()));
        PoolManager::drain();
    }
};

// The first frames the sheet names (read in memory), drawn when the cache has them.
void drawSomeFrames(World& world, SpriteFrameCache* cache, const std::string& text) {
    PlistValue root;
    const PlistValue* frames = PlistValue::parse(text, &root) ? root.find("frames") : nullptr;
    if (!frames) return;
    int drawn = 0;
    for (const auto& entry : frames->dict) {
        if (++drawn > kFramesDrawn) break;
        SpriteFrame* frame = cache->getSpriteFrameByName(entry.first);
        if (!frame) continue;
        if (Sprite* sprite = Sprite::createWithSpriteFrame(frame)) world.renderer.renderNode(sprite);
    }
    PoolManager::drain();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    lkfuzz::writeFile(world.sheet, data, size);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();

    cache->addSpriteFramesWithFile(world.sheet, world.png);
    drawSomeFrames(world, cache, std::string(reinterpret_cast<const char*>(data), size));
    cache->removeSpriteFramesFromFile(world.sheet);
    if (cache->getSpriteFrameCount() != 0) lkfuzz::fail("frames of a removed sheet stayed");

    cache->addSpriteFramesWithFile(world.sheet, world.texture.get());
    cache->resetForTests();
    cache->addSpriteFramesWithFile(world.sheet);
    cache->resetForTests();
    TextureCache::getInstance()->resetForTests();
    PoolManager::drain();
    return 0;
}
