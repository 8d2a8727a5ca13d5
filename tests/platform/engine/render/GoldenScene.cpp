/*
 * Writes a small gradient picture to the fixture folder, builds a scene around it, steps the
 * director and draws one frame. The result has to be the same on each run, so the inputs are
 * fixed: the colours, the particle seed, the number of steps and their length.
 */
#include "GoldenScene.h"

#include "RenderTestSupport.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Scene.h"

using namespace engine;

namespace goldenscene {

engine::Image render(const std::string& fixtureDir) {
    Director* director = Director::getInstance();
    const std::string picture = fixtureDir + "/golden-picture.png";
    // The factors keep each channel within its byte: x ends at 63, giving 252, and y at 47, giving
    // 235. Blue is always 0x80.
    rendertest::makeImage(64, 48, [](int x, int y) {
        const uint32_t r = static_cast<uint32_t>(x * 4), g = static_cast<uint32_t>(y * 5);
        const uint32_t a = (x < 4 || y < 4) ? 0 : 255;  // a transparent border
        return r << 24 | g << 16 | 0x8000 | a;
    }).saveToPng(picture);

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 60, 90, 255)));
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(300, 400);
    sprite->setRotation(30);
    sprite->setScale(3.f, 2.f);
    sprite->setFlippedX(true);
    sprite->setColor(Color3B(255, 200, 200));
    sprite->setOpacity(220);
    scene->addChild(sprite);
    Label* label = Label::createWithTTF("Tito & Kakak", rendertest::dejaVuSans(), 64);
    label->setPosition(512, 650);
    label->setTextColor(Color4B(255, 230, 0, 255));
    scene->addChild(label);
    ParticleSun* sun = ParticleSun::create();
    // A fixed seed makes the particles repeat; without it the frame would differ between runs.
    sun->setSeed(1);
    sun->setPosition(700, 300);
    sun->setStartSize(60);
    sun->setSpeed(120);
    scene->addChild(sun);
    director->runWithScene(scene);
    // Thirty steps of 1/60 s bring the particles to half a second.
    for (int i = 0; i < 30; ++i) director->mainLoop(1.f / 60.f);

    // The nodes sit at places such as (512, 650), well outside 256 x 192, so their coordinates are
    // not frame pixels.
    Renderer renderer(kWidth, kHeight);
    renderer.render(director);
    return renderer.frameImage();
}

}  // namespace goldenscene
