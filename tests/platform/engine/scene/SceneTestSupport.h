#pragma once
// Shared fixture: a clean director with one running scene, stepped by hand.
#include <gtest/gtest.h>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace engine::testing {

constexpr float kFrame = 1.f / 60.f;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        director = Director::getInstance();
        scene = Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override { Director::resetForTests(); }

    // A running child of the scene.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    void tick(float dt = kFrame) { director->mainLoop(dt); }
    void ticks(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director->mainLoop(dt);
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
};

}  // namespace engine::testing
