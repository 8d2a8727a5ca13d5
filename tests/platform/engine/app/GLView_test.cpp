/*
 * Checks how a view turns a frame size in pixels and a design size into the geometry and touch
 * positions that a scene works with. The default settings and context attributes are static state
 * of GLView and the director is shared too, so the fixture resets both around each test. The
 * director reports the geometry of the view it was given, and touches enter through that view and
 * are checked at a listener after one turn of the main loop.
 */
#include "platform/engine/app/GLView.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Touch.h"

using namespace engine;

namespace {

class GLViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        GLView::resetForTests();
    }
    void TearDown() override {
        Director::getInstance()->setOpenGLView(nullptr);
        Director::resetForTests();
        GLView::resetForTests();
    }
};

TEST_F(GLViewTest, CreatedWithTheHostFrameAndTheAttributesInForce) {
    GLView::setDefaultSettings(GLViewSettings{Size(1920, 1080)});
    GLContextAttrs attrs;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
    RefPtr<GLView> view(GLView::create("Lumakisa"));
    EXPECT_EQ(view->getViewName(), "Lumakisa");
    EXPECT_EQ(view->getFrameSize(), Size(1920, 1080));
    EXPECT_EQ(view->getContextAttrs().depthBits, 24);
    EXPECT_EQ(view->getContextAttrs().stencilBits, 8);

    GLView::setGLContextAttrs(GLContextAttrs());  // later changes do not reach it
    EXPECT_EQ(view->getContextAttrs().alphaBits, 8);
    RefPtr<GLView> later(GLView::create("other"));
    EXPECT_EQ(later->getContextAttrs().alphaBits, 0);
}

TEST_F(GLViewTest, TheDirectorsViewHandsOverItsGeometry) {
    RefPtr<GLView> view(GLView::createWithFrameSize("v", Size(1920, 1080)));
    Director* director = Director::getInstance();
    director->setOpenGLView(view.get());
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::FIXED_HEIGHT);
    // The height stays 768, so the scale is 1080 / 768 = 1.40625 and the width is 1920 / 1.40625 =
    // 1365.33, expected here rounded up.
    EXPECT_EQ(director->getWinSize(), Size(1366, 768));
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::NO_BORDER);
    EXPECT_EQ(director->getWinSize(), Size(1024, 768));
    // Covering the frame takes the larger scale, 1920 / 1024 = 1.875. Then 1080 / 1.875 = 576 of
    // the 768 units of height show, and half of the hidden 192 lies below, which gives the origin
    // 96.
    EXPECT_EQ(director->getVisibleSize(), Size(1024, 576));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2(0, 96));

    view->setFrameSize(2048, 1536);  // the screen turned 4:3
    EXPECT_EQ(director->getVisibleSize(), Size(1024, 768));

    RefPtr<GLView> stranger(GLView::createWithFrameSize("w", Size(800, 480)));
    stranger->setDesignResolutionSize(400, 240, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director->getWinSize(), Size(1024, 768));  // not the director's view
}

TEST_F(GLViewTest, BadDesignResolutionKeepsThePreviousOne) {
    RefPtr<GLView> view(GLView::createWithFrameSize("v", Size(1920, 1080)));
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::SHOW_ALL);
    // A zero or negative side rejects the whole call, so the policy passed with it must not be
    // taken over either.
    view->setDesignResolutionSize(0, 768, ResolutionPolicy::FIXED_HEIGHT);
    view->setDesignResolutionSize(1024, -1, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(1024, 768));
}

TEST_F(GLViewTest, TouchesReachListenersInDesignUnits) {
    Director* director = Director::getInstance();
    RefPtr<GLView> view(GLView::createWithFrameSize("v", Size(1920, 1080)));
    director->setOpenGLView(view.get());
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::SHOW_ALL);
    director->runWithScene(Scene::create());

    std::vector<Vec2> began, ended;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) { began.push_back(t->getLocation()); return true; };
    listener->onTouchEnded = [&](Touch* t, Event*) { ended.push_back(t->getLocation()); };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    const intptr_t ids[] = {3};
    const float xs[] = {960}, ys[] = {540};
    const float xe[] = {1680}, ye[] = {1080};
    view->handleTouchesBegin(1, ids, xs, ys);
    view->handleTouchesEnd(1, ids, xe, ye);
    view->handleTouchesMove(0, ids, xs, ys);       // nothing to hand over
    view->handleTouchesCancel(2, nullptr, xs, ys);  // malformed: ignored
    director->mainLoop(1.f / 60.f);
    ASSERT_EQ(began.size(), 1u);
    // The scale is 1.40625, so the picture is 1440 pixels wide with a bar of 240 on either side: x
    // = (960 - 240) / 1.40625 = 512. Touch y runs down and design y runs up: y = 768 - 540 /
    // 1.40625 = 384.
    EXPECT_EQ(began[0], Vec2(512, 384));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], Vec2(1024, 0));
}

}  // namespace
