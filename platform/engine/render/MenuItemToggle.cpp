/*
 * Implements an item that cycles through sub-items, keeping just the current one in the scene
 * tree. Activation advances the index, swaps the child and then runs the callback, while press and
 * release are passed to the sub-item on show.
 */
#include "platform/engine/render/MenuItem.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
    auto* toggle = new MenuItemToggle();
    if (!toggle->initWithCallback(callback)) {
        delete toggle;
        return nullptr;
    }
    for (MenuItem* item : items) toggle->addSubItem(item);
    toggle->setCascadeColorEnabled(true);
    toggle->setCascadeOpacityEnabled(true);
    toggle->autorelease();
    return toggle;
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    return createWithCallback(nullptr, std::vector<MenuItem*>{item});
}

MenuItemToggle::~MenuItemToggle() {
    // Balances the retain in addSubItem(); an item added twice was retained twice and is released
    // twice.
    for (MenuItem* item : _subItems) item->release();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    // Sub-items not on show have no parent to hold them, so the toggle keeps its own reference.
    item->retain();
    _subItems.push_back(item);
    if (!_shown) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _selectedIndex < _subItems.size() ? _subItems[_selectedIndex] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= _subItems.size()) return;
    // The index starts at 0 before anything is shown; without the _shown test the first sub-item
    // would never be added as a child.
    if (_shown && index == _selectedIndex) return;
    if (_shown) {
        // Removed without cleanup, since the sub-item may be shown again later.
        if (MenuItem* old = getSelectedItem()) removeChild(old, false);
    }
    _selectedIndex = index;
    _shown = true;
    MenuItem* item = _subItems[index];
    addChild(item, 0);
    const Size s = item->getContentSize();
    setContentSize(s);
    // Centres a middle-anchored sub-item: size 80 x 30 puts it at (40, 15).
    item->setPosition(s.width / 2, s.height / 2);
}

void MenuItemToggle::activate() {
    if (!_enabled) return;
    // With three sub-items, index 2 wraps to 0. The callback then reads the new index, not the old
    // one.
    if (!_subItems.empty()) setSelectedIndex((_selectedIndex + 1) % static_cast<unsigned>(_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so one shown later matches the toggle.
    for (MenuItem* item : _subItems) item->setEnabled(enabled);
}

}  // namespace engine
