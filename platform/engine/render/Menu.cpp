/*
 * Builds a menu layer from its items, finds which one lies under a touch and lays the items out in
 * a column or a row. One touch is followed at a time: its start presses an item, its moves shift
 * the press, and its end or cancellation closes the tracking. The state, the touch id and the
 * pressed item form one record, which is also reset when the pressed item is removed or the menu
 * exits.
 */
#include "platform/engine/render/Menu.h"

#include <cmath>

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/Touch.h"

namespace engine {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    // Null entries use up no z value: {a, null, b} gives a 0 and b 1. Later items therefore lie
    // above earlier ones and win the hit test where they overlap.
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lambdas hold a bare this, so they may run only while the menu is alive; the listener is
    // registered against this same node.
    listener->onTouchBegan = [this](Touch* t, Event*) { return trackTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { trackTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { trackTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t, Event*) { trackTouchCancelled(t); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool Menu::isShownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::getItemForLocation(const Vec2& worldPoint) const {
    // The item drawn on top wins where items overlap.
    const auto& children = sortedChildren();
    // Walks the draw order backwards, so the first match is the topmost one. Hidden or disabled
    // items are passed over and do not shield an item beneath them.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const AffineTransform& m = item->getNodeToWorldTransform();
        // Written as a negated comparison so that a NaN determinant is skipped too. A collapsed
        // transform has no inverse to bring the point into the item's space.
        if (!(std::fabs(m.a * m.d - m.b * m.c) > 1e-12f)) continue;  // zero scale: no area
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        const Size& s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::trackTouchBegan(Touch* touch) {
    // A second finger is refused while the first is still tracked.
    if (_state != State::WAITING || !_enabled || !isShownWithAncestors()) return false;
    MenuItem* item = getItemForLocation(touch->getLocation());
    if (!item) return false;
    _selectedItem = item;
    _state = State::TRACKING_TOUCH;
    _trackedTouch = touch->getID();
    item->selected();
    return true;
}

void Menu::trackTouchMoved(Touch* touch) {
    if (_state != State::TRACKING_TOUCH || touch->getID() != _trackedTouch) return;
    MenuItem* item = getItemForLocation(touch->getLocation());
    if (item == _selectedItem.get()) return;
    if (_selectedItem) _selectedItem->unselected();
    // This may become null when the finger slides off all items. Tracking goes on regardless, so
    // sliding back onto an item presses it again.
    _selectedItem = item;
    if (item) item->selected();
}

void Menu::trackTouchEnded(Touch* touch) {
    if (_state != State::TRACKING_TOUCH || touch->getID() != _trackedTouch) return;
    RefPtr<Menu> keepMenu(this);  // the item's callback may take the menu away
    // Takes its own reference, then clears the tracking record before any callback runs, so a
    // callback that removes the item or the menu finds the state already at WAITING.
    RefPtr<MenuItem> item = _selectedItem;
    _selectedItem = nullptr;
    _state = State::WAITING;
    _trackedTouch = -1;
    if (!item) return;
    // Must come before activate(): a toggle passes this call to the sub-item it currently shows,
    // and activation moves on to the next one.
    item->unselected();
    // Only a release over the pressed item counts (a release elsewhere may
    // come without any move before it).
    if (getItemForLocation(touch->getLocation()) == item.get()) item->activate();
}

void Menu::trackTouchCancelled(Touch* touch) {
    if (_state != State::TRACKING_TOUCH || touch->getID() != _trackedTouch) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
    _trackedTouch = -1;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // With the record cleared, later events of the same touch fail the state check and are
    // ignored. Removing some other child leaves the tracking alone.
    if (_selectedItem && child == _selectedItem.get()) {
        _selectedItem = nullptr;
        _state = State::WAITING;
        _trackedTouch = -1;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem) _selectedItem->unselected();
        _selectedItem = nullptr;
        _state = State::WAITING;
        _trackedTouch = -1;
    }
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one the loop adds. Heights 40 and 20 with
    // padding 5 give 65, so y starts at 32.5 and the centres land at 12.5 and -22.5. This relies
    // on items anchored at their middle.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 30 and 50 with padding 10 total 90, so x starts at -45 and the centres land at -30
    // and 20.
    float x = -width / 2.f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0);
        x += w + padding;
    }
}

}  // namespace engine
