// Particle-system files (property lists with the particle designer's keys)
// on any bytes, read from a file as the screens do; a system that reads is
// run for a few ticks and drawn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kTicks = 3;
constexpr float kTick = 1.f / 30.f;

struct World {
    std::string file = lkfuzz::scratch() + "particles/effect.plist";
    Renderer renderer{32, 24};

    World() {
        FileUtils::getInstance()->setAssetsRoot(lkfuzz::scratch());
        FileUtils::getInstance()->createDirectory(lkfuzz::scratch() + "particles/");
        // A picture beside the file for systems that name "dot.png".
        if (!Image(4, 4).saveToPng(lkfuzz::scratch() + "particles/dot.png")) lkfuzz::fail("cannot write a picture");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    lkfuzz::writeFile(world.file, data, size);
    if (ParticleSystemQuad* system = ParticleSystemQuad::create(world.file)) {
        system->setPosition(Vec2(16, 12));
        for (int i = 0; i < kTicks; ++i) {
            system->update(kTick);
            world.renderer.renderNode(system);
        }
        if (system->getParticleCount() > system->getTotalParticles()) lkfuzz::fail("more particles than the file allows");
    }
    PoolManager::drain();
    TextureCache::getInstance()->resetForTests();
    return 0;
}
