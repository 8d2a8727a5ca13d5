/*
 * Checks the director's main loop: when a requested scene takes over, what a transition does to
 * both scenes, and what time, input and reset do around it. A scene subclass writes its lifecycle
 * calls to the fixture's log, so the order of enter and exit calls can be compared as a list.
 * Scene requests are queued by one call and take effect in a later `tick`, which is why most tests
 * look at the state on both sides of a tick. The director outlives the tests, so the fixture
 * resets it before and after each one.
 */
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/Transition.h"
#include "SceneTestSupport.h"

namespace engine::testing {
namespace {

// A scene that logs its lifecycle as "<name>:<step>".
class LoggingScene : public Scene {
public:
    // Follows the create pattern: the new object's first reference goes to the autorelease pool.
    // The caller must hand the scene to the director or hold it in a RefPtr before the pool is
    // drained. `log` is not owned and must outlive the scene.
    static LoggingScene* make(const std::string& name, std::vector<std::string>* log) {
        auto* s = new LoggingScene();
        s->init();
        s->_name = name;
        s->_log = log;
        s->autorelease();
        return s;
    }
    void onEnter() override {
        // The base class goes first in all four overrides, so a log entry means that the step has
        // been carried out.
        Scene::onEnter();
        _log->push_back(_name + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        _log->push_back(_name + ":entered");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        _log->push_back(_name + ":leaving");
    }
    void onExit() override {
        Scene::onExit();
        _log->push_back(_name + ":exit");
    }

private:
    std::string _name;
    // Points to the fixture's `log`. TearDown resets the director while the fixture's members
    // still exist, so the exit logged by that reset has a valid target.
    std::vector<std::string>* _log = nullptr;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        director = Director::getInstance();
        first = LoggingScene::make("first", &log);
        director->runWithScene(first);
        // Drops the entries made by starting `first`, so tests see just what they cause
        // themselves.
        log.clear();
    }
    void TearDown() override { Director::resetForTests(); }
    void tick(float dt = kFrame) { director->mainLoop(dt); }

    // Counts touches that reach a claiming listener on `scene`.
    int* countTouches(Scene* scene) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++touches;
            // Claims the touch, so the count rises once per touch that is let through.
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
        return &touches;
    }

    Director* director = nullptr;
    LoggingScene* first = nullptr;
    std::vector<std::string> log;
    // Shared by the listeners `countTouches` adds; the pointer it returns refers to this member.
    int touches = 0;
};

TEST_F(DirectorTest, RunWithSceneEntersAtOnce) {
    Director::resetForTests();
    // Cleared after the reset, not before, because the reset makes `first` log its exit. The
    // `director` pointer is used on without fetching it again, so the reset must keep the same
    // instance.
    log.clear();
    auto* s = LoggingScene::make("s", &log);
    director->runWithScene(s);
    EXPECT_EQ(log, (std::vector<std::string>{"s:enter", "s:entered"}));
    EXPECT_EQ(director->getRunningScene(), s);
    EXPECT_EQ(director->getSceneToDraw(), s);
}

TEST_F(DirectorTest, ReplaceIsDeferredToTheTick) {
    auto* second = LoggingScene::make("second", &log);
    director->replaceScene(second);
    EXPECT_EQ(director->getRunningScene(), first);
    // The request alone calls nothing on either scene; the old one may still be running its own
    // code at that point.
    EXPECT_TRUE(log.empty());
    tick();
    EXPECT_EQ(director->getRunningScene(), second);
    // The old scene is completely out before the new one enters.
    EXPECT_EQ(log, (std::vector<std::string>{"first:leaving", "first:exit", "second:enter", "second:entered"}));
}

TEST_F(DirectorTest, OldSceneIsFreedAfterItsReplace) {
    RefPtr<Scene> watch(first);
    // Releases the creation reference, so that from here the director and `watch` account for the
    // scene's references.
    PoolManager::drain();
    director->replaceScene(Scene::create());
    tick();
    EXPECT_EQ(watch->getReferenceCount(), 1u);
    EXPECT_FALSE(watch->isRunning());
}

TEST_F(DirectorTest, ReplaceFromACallStepAppliesAtTheEndOfThatTick) {
    auto* second = LoggingScene::make("second", &log);
    // Holds the scene on its own, as it is not handed to the director until the call step runs.
    RefPtr<Scene> keep(second);
    first->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                          director->replaceScene(second);
                                          // The code after the request in the callback still works
                                          // with the old scene, which must not be torn down
                                          // beneath it.
                                          EXPECT_EQ(director->getRunningScene(), first);
                                      })));
    tick(0.5f);
    EXPECT_EQ(director->getRunningScene(), second);
}

TEST_F(DirectorTest, FadeTransitionEntersAtItsStartAndExitsAtItsEnd) {
    auto* second = LoggingScene::make("second", &log);
    int outgoingTicks = 0;
    first->schedule([&](float) { ++outgoingTicks; }, "alive");
    director->replaceScene(TransitionFade::create(1.0f, second));
    // A tick of zero length starts the transition and leaves its progress at 0.
    tick(0.f);
    // With a transition the hand-over is split: `first` has begun to leave but has not exited, and
    // `second` has entered but has not been told that the transition is over.
    EXPECT_EQ(log, (std::vector<std::string>{"first:leaving", "second:enter"}));
    ASSERT_TRUE(director->isTransitionRunning());
    TransitionScene* t = director->getRunningTransition();
    EXPECT_EQ(t->getKind(), TransitionScene::Kind::FADE);
    EXPECT_EQ(t->getInScene(), second);
    EXPECT_EQ(t->getOutScene(), first);
    EXPECT_EQ(t->getProgress(), 0.f);
    // The incoming scene counts as running from the start, while the transition is what gets
    // drawn. Callers must not take one for the other.
    EXPECT_EQ(director->getRunningScene(), second);
    EXPECT_EQ(director->getSceneToDraw(), t);

    tick(0.5f);
    EXPECT_FLOAT_EQ(director->getRunningTransition()->getProgress(), 0.5f);
    EXPECT_TRUE(first->isRunning());  // the outgoing scene keeps running
    const int during = outgoingTicks;
    // The starting tick and the half-second tick both reached the outgoing scene's schedule.
    EXPECT_GE(during, 2);
    tick(0.5f);
    EXPECT_FALSE(director->isTransitionRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"first:leaving", "second:enter", "first:exit", "second:entered"}));
    tick(0.5f);
    // The tick that ended the transition still ran the schedule once; the tick after it added
    // nothing.
    EXPECT_EQ(outgoingTicks, during + 1);  // its last tick, then cleaned up
}

struct TransitionCase {
    const char* name;
    // Takes the scene as an argument since the incoming scene is created inside the test, after
    // SetUp.
    std::function<TransitionScene*(Scene*)> make;
    TransitionScene::Kind kind;
    // Differs from false only for the page turn made with `true`; the kind alone does not tell the
    // two page turns apart.
    bool backwards;
};

class TransitionKindTest : public DirectorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionKindTest, ExposesWhatTheRendererDraws) {
    const TransitionCase& c = GetParam();
    auto* second = LoggingScene::make("second", &log);
    director->replaceScene(c.make(second));
    tick();
    ASSERT_TRUE(director->isTransitionRunning());
    EXPECT_EQ(director->getRunningTransition()->getKind(), c.kind);
    EXPECT_EQ(director->getRunningTransition()->isBackwards(), c.backwards);
    // 61 frames after the starting tick are just over the one second that each transition lasts.
    for (int i = 0; i < 61; ++i) tick();
    EXPECT_FALSE(director->isTransitionRunning());
    EXPECT_EQ(director->getRunningScene(), second);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionKindTest,
    ::testing::Values(
        TransitionCase{"fade", [](Scene* s) { return TransitionFade::create(1, s); }, TransitionScene::Kind::FADE, false},
        TransitionCase{"fadeUp", [](Scene* s) { return TransitionFadeUp::create(1, s); },
                       TransitionScene::Kind::FADE_UP, false},
        TransitionCase{"pageForward", [](Scene* s) { return TransitionPageTurn::create(1, s, false); },
                       TransitionScene::Kind::PAGE_TURN, false},
        TransitionCase{"pageBack", [](Scene* s) { return TransitionPageTurn::create(1, s, true); },
                       TransitionScene::Kind::PAGE_TURN, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, ASecondLongTransitionEndsOnItsSixtiethFrame) {
    director->replaceScene(TransitionFade::create(1.0f, Scene::create()));
    // The time of this tick is not counted towards the transition. If it were, the transition
    // would be over after 59 more ticks, and the check below would fail.
    tick();  // starts it
    for (int i = 0; i < 59; ++i) tick();
    EXPECT_TRUE(director->isTransitionRunning());
    tick();
    EXPECT_FALSE(director->isTransitionRunning());
}

TEST_F(DirectorTest, InputIsOffWhileATransitionRuns) {
    auto* second = Scene::create();
    // Both listeners sit on the incoming scene, which has already entered during the fade, so the
    // director itself has to hold the input back.
    countTouches(second);
    int keys = 0;
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) { ++keys; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(k, second);
    director->replaceScene(TransitionFade::create(1, second));
    tick();
    // Queued while the fade runs. These events are dropped, not saved up: the counts at the end
    // are 1, not 2.
    director->queueTouchBegan(0, Vec2(1, 1));
    director->queueTouchEnded(0, Vec2(1, 1));
    director->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    tick(0.5f);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 0);
    tick(0.5f);  // ends the transition
    // A new touch id and a new key event, queued after the end, must get through again.
    director->queueTouchBegan(1, Vec2(1, 1));
    director->queueKeyReleased(EventKeyboard::KeyCode::KEY_BACK);
    tick();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(DirectorTest, RequestsDuringATransitionWaitAndTheLastWins) {
    auto* second = LoggingScene::make("second", &log);
    director->replaceScene(TransitionFade::create(1, second));
    tick();
    auto* third = LoggingScene::make("third", &log);
    auto* fourth = LoggingScene::make("fourth", &log);
    // Overridden by the next line before it could start, so this scene must never see a lifecycle
    // call.
    director->replaceScene(third);
    director->replaceScene(TransitionPageTurn::create(1, fourth, false));
    tick(0.5f);
    // The waiting request does not cut the running fade short.
    EXPECT_EQ(director->getRunningTransition()->getInScene(), second);
    tick(0.5f);  // the fade ends and the page turn starts at once
    ASSERT_TRUE(director->isTransitionRunning());
    EXPECT_EQ(director->getRunningTransition()->getInScene(), fourth);
    // The page turn leaves from the scene the fade has just brought in, not from `first`.
    EXPECT_EQ(director->getRunningTransition()->getOutScene(), second);
    for (int i = 0; i < 61; ++i) tick();
    EXPECT_EQ(director->getRunningScene(), fourth);
    // `rfind` with position 0 matches at the start of the string only, so this tests for the
    // prefix "third".
    for (const std::string& line : log) EXPECT_EQ(line.rfind("third", 0), std::string::npos) << line;
}

// Every hand-over is told once, when it is made, even one a later request
// overrides; nothing is told for null scenes or after the end.
TEST_F(DirectorTest, TheSceneObserverHearsOfEachHandOverOnce) {
    std::vector<Scene*> told;
    // Notes the pointers just to compare them; the scenes are not kept alive by the list.
    director->setSceneObserver([&](Scene* scene) { told.push_back(scene); });
    Director::resetForTests();  // the observer belongs to the host: kept
    auto* a = LoggingScene::make("a", &log);
    director->runWithScene(a);
    auto* b = LoggingScene::make("b", &log);
    auto* fade = TransitionFade::create(1, b);
    director->replaceScene(fade);
    auto* c = LoggingScene::make("c", &log);
    director->runWithScene(c);  // a scene runs: a replace, told once
    director->replaceScene(nullptr);
    director->end();
    director->replaceScene(LoggingScene::make("late", &log));
    // For a transition the observer gets the transition itself, `fade`, and not the scene `b`
    // inside it.
    EXPECT_EQ(told, (std::vector<Scene*>{a, fade, c}));
    // The observer survives resets and captures the local `told` by reference, so it must be
    // removed before this test returns.
    director->setSceneObserver(nullptr);
}

TEST_F(DirectorTest, ReplacingWithTheRunningSceneOrNothingIsIgnored) {
    LogCapture capture;
    director->replaceScene(nullptr);
    director->replaceScene(first);
    tick();
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    // An empty log shows that the running scene was not taken out and entered again.
    EXPECT_TRUE(log.empty());
    // A transition needs an incoming scene; the null it returns otherwise would be ignored by
    // `replaceScene` as above.
    EXPECT_EQ(TransitionFade::create(1, nullptr), nullptr);
}

TEST_F(DirectorTest, StoppedAnimationFreezesTime) {
    int calls = 0;
    first->schedule([&](float) { ++calls; }, "k");
    director->stopAnimation();
    tick();
    tick();
    EXPECT_EQ(calls, 0);
    // Stopped ticks are not made up later: total time and frame count stand still along with the
    // schedules.
    EXPECT_EQ(director->getTotalTime(), 0.0);
    EXPECT_EQ(director->getFrameCount(), 0u);
    director->startAnimation();
    tick(0.25f);
    tick(0.25f);
    EXPECT_EQ(calls, 2);
    // 0.25 is exact in binary, so the sum is exactly 0.5.
    EXPECT_DOUBLE_EQ(director->getTotalTime(), 0.5);
    EXPECT_EQ(director->getFrameCount(), 2u);
}

TEST_F(DirectorTest, EndPurgesTheScenesAtTheNextTick) {
    int calls = 0;
    first->schedule([&](float) { ++calls; }, "k");
    director->end();
    EXPECT_TRUE(director->isEnded());
    // `end` only records the request; the scene keeps running until the next tick, so it may be
    // called from the scene's own code.
    EXPECT_TRUE(first->isRunning());
    tick();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // Just the exit: no successor is coming, so the step that announces a transition is left out.
    EXPECT_EQ(log, (std::vector<std::string>{"first:exit"}));
    // After the end the director takes no further scenes, and later ticks do not bring one in.
    director->replaceScene(Scene::create());
    tick();
    tick();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, ResetRestoresDefaults) {
    // Each setting is moved away from its default first, so that a value the reset forgot would
    // show.
    director->setDepthTest(true);
    director->setDisplayStats(true);
    director->setAnimationInterval(0.5);
    director->setDesignGeometry(Size(1280, 768), Size(1200, 700), Vec2(40, 34));
    director->stopAnimation();
    director->queueTouchBegan(0, Vec2());
    // The fixture serves as the target, so the entry belongs to no scene and must be cleared by
    // the reset itself, not by a scene's exit.
    director->getScheduler()->schedule([](float) {}, this, 0, false, "k");
    Director::resetForTests();
    EXPECT_FALSE(director->isDepthTest());
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director->getWinSize(), Size(1024, 768));
    EXPECT_EQ(director->getVisibleSize(), Size(1024, 768));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2());
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getQueuedInputCount(), 0u);
    EXPECT_FALSE(director->getScheduler()->isScheduled("k", this));
    // The reset drains the pool too, so no object from one test is carried over to the next.
    EXPECT_EQ(PoolManager::pendingCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"first:exit"}));
}

TEST_F(DirectorTest, GeometryFeedsNewScenes) {
    // Set before the scene is created, since a scene takes its content size from the director's
    // geometry.
    director->setDesignGeometry(Size(1366, 768), Size(1366, 768), Vec2());
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1366, 768));
}

TEST_F(DirectorTest, TickHooksRunAfterTheTransitionPhaseAndCanBeRemoved) {
    std::vector<float> seen;
    int id = director->addTickHook([&](float dt) { seen.push_back(dt); });
    tick(0.1f);
    tick(0.2f);
    director->removeTickHook(id);
    tick(0.3f);
    // The hook receives the tick's dt unchanged, and the third tick comes after its removal.
    EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.2f}));
}

TEST_F(DirectorTest, TickHookMayRemoveItselfAndAddAnother) {
    int a = 0, b = 0;
    int idA = 0, idB = 0;
    idA = director->addTickHook([&](float) {
        ++a;
        // Changes the hook list while the director is going through it, by removing the hook that
        // is being called.
        director->removeTickHook(idA);
        idB = director->addTickHook([&](float) { ++b; });
    });
    tick();
    tick();
    tick();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);  // added during the hooks: first runs on the next tick
    // The hook also captures the local `b` by reference, so it must be gone before the test
    // returns.
    director->removeTickHook(idB);  // hooks outlive resetForTests
}

TEST_F(DirectorTest, BadTickValuesCountAsZero) {
    tick(-1.f);
    tick(std::numeric_limits<float>::quiet_NaN());
    tick(std::numeric_limits<float>::infinity());
    // NaN or infinity added once would spoil the total for good, and a negative value would turn
    // time back. The ticks themselves still count as frames.
    EXPECT_EQ(director->getTotalTime(), 0.0);
    EXPECT_EQ(director->getFrameCount(), 3u);
}

TEST_F(DirectorTest, AutoreleasedObjectsAreDrainedEveryTick) {
    Node::create();
    Node::create();
    // At least two, because objects created by SetUp may still be waiting in the pool.
    EXPECT_GE(PoolManager::pendingCount(), 2u);
    tick();
    // Nothing else holds the two nodes, so an object meant to outlive a tick needs a parent or a
    // RefPtr.
    EXPECT_EQ(PoolManager::pendingCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
