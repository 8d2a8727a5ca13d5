/*
 * Works menus through real touches: a touch is queued at the director, a tick delivers it, and the
 * test then looks at the item's pictures and at what the callback recorded. A counting listener
 * behind the menu tells whether a press was claimed, since a claimed touch does not reach it.
 * Menus are put at (0, 0), so an item's position is also its place in the scene, and the touch
 * points follow from items of 100 x 50 centred on their position.
 */
#include <vector>

#include "RenderFixture.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"

using namespace engine;

class MenuTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ASSERT_TRUE(rendertest::writePng(dir.file("n.png"), 100, 50, 0xFFFFFFFF));
        ASSERT_TRUE(rendertest::writePng(dir.file("s.png"), 100, 50, 0x888888FF));
        scene = runScene();
        // A listener below the menu sees the touches the menu does not claim.
        below = EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](Touch*, Event*) { ++belowBegan; return true; };
        // The positive priority places this listener after the menu, so it counts just the presses
        // that the menu lets through.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    }
    // The callback keeps the pointer to the log, so the log must live as long as the item can be
    // activated.
    MenuItemImage* button(std::vector<std::string>* log, const std::string& name) {
        return MenuItemImage::create(dir.file("n.png"), dir.file("s.png"), [log, name](Ref*) { log->push_back(name); });
    }
    // Queuing alone delivers nothing; the tick does. The three helpers share touch id 1, so a
    // press, its moves and its release belong to one touch.
    void press(Vec2 p) { Director::getInstance()->queueTouchBegan(1, p); tick(); }
    void move(Vec2 p) { Director::getInstance()->queueTouchMoved(1, p); tick(); }
    void release(Vec2 p) { Director::getInstance()->queueTouchEnded(1, p); tick(); }

    Scene* scene = nullptr;
    EventListenerTouchOneByOne* below = nullptr;
    int belowBegan = 0;
};

TEST_F(MenuTest, PressShowsSelectedAndReleaseOverItActivates) {
    std::vector<std::string> log;
    MenuItemImage* item = button(&log, "home");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(100, 50));
    EXPECT_EQ(item->getNormalImage()->getAnchorPoint(), Vec2(0, 0));
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(0, 0);
    item->setPosition(200, 200);  // covers 150..250 x 175..225
    scene->addChild(menu);

    press({210, 210});
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(belowBegan, 0);  // claimed and swallowed
    // This point is one unit inside the corner (250, 225) and away from the press, so the release
    // is judged by the item's area and not by the place of the press.
    release({249, 224});
    EXPECT_EQ(log, std::vector<std::string>{"home"});
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());

    // Dragged off before release: no activation; back on: activation.
    press({200, 200});
    move({400, 400});
    EXPECT_FALSE(item->isSelected());
    release({400, 400});
    // The count is still the one from the first press.
    EXPECT_EQ(log.size(), 1u);
    press({200, 200});
    move({400, 400});
    move({150, 175});  // the corner counts as inside
    release({150, 175});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(MenuTest, ReleaseAwayFromThePressedItemDoesNotActivate) {
    std::vector<std::string> log;
    MenuItemImage* item = button(&log, "home");
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(0, 0);
    item->setPosition(200, 200);
    scene->addChild(menu);
    // No move arrives between the press and a release far away.
    press({200, 200});
    // The menu must test the release point itself. Going by the item selected at the last move
    // would activate it here, since no move has cleared the selection.
    release({600, 600});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // The menu is ready for the next press.
    press({200, 200});
    release({200, 200});
    EXPECT_EQ(log, std::vector<std::string>{"home"});
}

TEST_F(MenuTest, OverlappingItemsGoToTheOneDrawnOnTop) {
    std::vector<std::string> log;
    MenuItemImage* low = button(&log, "low");
    MenuItemImage* high = button(&log, "high");
    // By order of adding, low would lie on top; the z order of 5 reverses that. High covers x from
    // 150 to 250 and low from 170 to 270, so the press at 210 hits both.
    Menu* menu = Menu::create(high, low, nullptr);
    menu->setPosition(0, 0);
    high->setPosition(200, 200);
    low->setPosition(220, 200);
    high->setLocalZOrder(5);  // added first, drawn last
    scene->addChild(menu);
    press({210, 200});
    release({210, 200});
    EXPECT_EQ(log, std::vector<std::string>{"high"});
}

TEST_F(MenuTest, TouchesAreNotClaimedOffVisibleEnabledItems) {
    // Each setup receives the finished chain of holder, menu and item and spoils one thing in it,
    // so a failure points to a single cause.
    struct Case { const char* what; std::function<void(Node* holder, Menu*, MenuItem*)> setup; };
    // A scale of zero, even on one axis, leaves a transform without an inverse, so the touch point
    // has no place in the item's own coordinates. Such items must count as missed.
    const Case cases[] = {
        {"outside every item", [](Node*, Menu*, MenuItem* i) { i->setPosition(800, 600); }},
        {"hidden item", [](Node*, Menu*, MenuItem* i) { i->setVisible(false); }},
        {"disabled item", [](Node*, Menu*, MenuItem* i) { i->setEnabled(false); }},
        {"hidden menu", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }},
        {"hidden ancestor", [](Node* h, Menu*, MenuItem*) { h->setVisible(false); }},
        {"zero-scale item", [](Node*, Menu*, MenuItem* i) { i->setScale(0); }},
        {"zero-scale ancestor", [](Node* h, Menu*, MenuItem*) { h->setScale(0, 1); }},
        {"disabled menu", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Node* holder = Node::create();
        scene->addChild(holder);
        MenuItemImage* item = button(&log, "x");
        Menu* menu = Menu::create(item, nullptr);
        menu->setPosition(0, 0);
        item->setPosition(200, 200);
        holder->addChild(menu);
        c.setup(holder, menu, item);
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        belowBegan = 0;
        press({200, 200});
        release({200, 200});
        EXPECT_TRUE(log.empty()) << c.what;
        EXPECT_EQ(belowBegan, 1) << c.what;
        // The item's callback points to the log of this pass, so the tree leaves the scene before
        // the log goes. It also keeps old menus out of the next case.
        holder->removeFromParent();
        tick();
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPicture) {
    Sprite* n = Sprite::create(dir.file("n.png"));
    Sprite* s = Sprite::create(dir.file("s.png"));
    Sprite* d = Sprite::create(dir.file("s.png"));
    s->setScale(0.9f);
    s->setPosition(5, 2.5f);  // a factory's placement stays
    // A null callback is allowed; the item still switches its pictures.
    MenuItemSprite* item = MenuItemSprite::create(n, s, d, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(s->getPosition(), Vec2(5, 2.5f));
    EXPECT_EQ(s->getScale(), 0.9f);
    EXPECT_FALSE(d->isVisible());
    item->setEnabled(false);
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(d->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(n->isVisible());
    // An item needs its normal picture, so a null sprite or a file that cannot be loaded gives no
    // item at all.
    EXPECT_EQ(MenuItemSprite::create(nullptr, s, nullptr), nullptr);
    EXPECT_EQ(MenuItemImage::create(dir.file("absent.png"), dir.file("s.png")), nullptr);
}

TEST_F(MenuTest, ToggleAdvancesThenCallsAndSettingCallsNothing) {
    std::vector<unsigned> seen;
    MenuItemImage* on = MenuItemImage::create(dir.file("n.png"), dir.file("s.png"));
    MenuItemImage* off = MenuItemImage::create(dir.file("s.png"), dir.file("n.png"));
    // Declared ahead of the callback, which captures the variable by reference and reads it when
    // called, long after the assignment.
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::createWithCallback([&](Ref* sender) {
        EXPECT_EQ(sender, toggle);
        seen.push_back(toggle->getSelectedIndex());
    }, on, off);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(toggle->getContentSize(), Size(100, 50));
    // Setting the index changes the shown item without a call. There are two items, so 7 is
    // ignored and the index stays 1.
    toggle->setSelectedIndex(1);
    toggle->setSelectedIndex(7);  // out of range: ignored
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(toggle->getSelectedItem(), off);
    // The shown item is a child of the toggle and the other one is detached.
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(on->getParent(), nullptr);

    Menu* menu = Menu::create(toggle, nullptr);
    menu->setPosition(0, 0);
    toggle->setPosition(500, 500);
    scene->addChild(menu);
    press({500, 500});
    // The toggle hands the pressed look on to the item it shows.
    EXPECT_TRUE(off->isSelected());
    release({500, 500});
    press({500, 500});
    release({500, 500});
    // The toggle starts at index 1, so the first press wraps to 0 and the second goes to 1. The
    // callback reads the index after the advance.
    EXPECT_EQ(seen, (std::vector<unsigned>{0, 1}));
    toggle->setEnabled(false);
    // Being disabled also stops a direct call, not just touches.
    toggle->activate();
    EXPECT_EQ(seen.size(), 2u);
    // Index 1 is showing, so this is the hidden item; disabling must reach it too.
    EXPECT_FALSE(on->isEnabled());
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // Both variables exist before the callback is made, because it captures them by reference and
    // the menu is created after the item.
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
    int calls = 0;
    item = MenuItemImage::create(dir.file("n.png"), dir.file("s.png"), [&](Ref*) {
        ++calls;
        // The menu is still handling the touch at this point, so it and its item must stay alive
        // until that handling has returned, although the scene has let go of them.
        menu->removeFromParent();
    });
    menu = Menu::create(item, nullptr);
    menu->setPosition(0, 0);
    item->setPosition(300, 300);
    scene->addChild(menu);
    press({300, 300});
    release({300, 300});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A second touch reaches nothing and nothing crashes.
    press({300, 300});
    release({300, 300});
    EXPECT_EQ(calls, 1);
}
