#pragma once
// A menu: a full-window layer holding menu items, with its own one-by-one
// touch listener (swallowing). It claims a touch only when the touch begins
// on a visible, enabled item while the menu and all its ancestors are
// visible; items of zero scale have no area. The pressed item shows its
// selected look while the touch stays on it and is activated when the touch
// is lifted over it.
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    // Centred in the window (its lower-left corner at the window's centre
    // minus half the window), as menus are; null items are skipped.
    static Menu* create() { return createWithArray({}); }
    // Items (and a closing nullptr, as older code writes it) in order.
    template <class... More>
    static Menu* create(MenuItem* item, More... more) {
        return createWithArray(std::vector<MenuItem*>{item, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem.get(); }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.f); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.f); }
    void alignItemsHorizontallyWithPadding(float padding);

    // The topmost visible, enabled item under a point in world space.
    MenuItem* getItemForLocation(const Vec2& worldPoint) const;

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    Menu() = default;
    bool trackTouchBegan(Touch* touch);
    void trackTouchMoved(Touch* touch);
    void trackTouchEnded(Touch* touch);
    void trackTouchCancelled(Touch* touch);
    bool isShownWithAncestors() const;

    bool _enabled = true;
    State _state = State::WAITING;
    RefPtr<MenuItem> _selectedItem;
    int _trackedTouch = -1;
};

}  // namespace engine
