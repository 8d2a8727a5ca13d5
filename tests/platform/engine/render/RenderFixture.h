#pragma once
// A clean engine for every test: director, caches and the autorelease pool
// reset before and after.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/render/FontCache.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        engine::Director::resetForTests();
        engine::SpriteFrameCache::getInstance()->resetForTests();
        engine::TextureCache::getInstance()->resetForTests();
        engine::FontCache::getInstance()->resetForTests();
        engine::PoolManager::drain();
    }

    // A running scene to put nodes in (actions and schedules need one).
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }
    static void tick(float dt = 1.f / 60.f, int times = 1) {
        for (int i = 0; i < times; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    rendertest::TempDir dir;
};
