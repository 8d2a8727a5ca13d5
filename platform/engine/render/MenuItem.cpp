/*
 * Implements the plain callback item and the picture items built on it. A menu drives them through
 * selected(), unselected() and activate(); picture items turn those calls, and setEnabled(), into
 * a choice of which child picture is visible. Picture changes go through replaceImage(), which
 * ends by recomputing that visibility.
 */
#include "platform/engine/render/MenuItem.h"

#include "platform/engine/render/Sprite.h"

namespace engine {

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    auto* item = new MenuItem();
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate() {
    // Without a callback, activation quietly does nothing, as it does for a disabled item.
    if (!_enabled || !_callback) return;
    RefPtr<MenuItem> keep(this);  // the callback may remove the item
    // Calling the member directly would let setCallback() destroy the function object while it is
    // still running.
    ccMenuCallback callback = _callback;  // ... or replace its callback
    callback(this);
}

void MenuItem::selected() { _selected = true; }
void MenuItem::unselected() { _selected = false; }
void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

Rect MenuItem::rect() const {
    const Size& s = getContentSize();
    const Vec2& a = getAnchorPoint();
    // The position marks the anchor, so the corner is found by stepping back from it: size 100 x
    // 40 at (200, 100) with a middle anchor gives the corner (150, 80).
    return Rect(getPosition().x - s.width * a.x, getPosition().y - s.height * a.y, s.width, s.height);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    // The normal picture is required because its size becomes the item's size; the other two may
    // be null.
    if (!normal || !initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setContentSize(normal->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Puts a picture into one of the three slots; slot refers to the member itself, so assigning to it
// updates the item. A null image empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
    if (image == slot) return;
    if (image) {
        // Overrides the picture's own anchor so that position (0, 0) lines it up with the item's
        // lower-left corner.
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        addChild(image, z);
    }
    // The slot is a plain pointer that holds no reference, so it has to be overwritten once the
    // old child is removed.
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image, 0);
    // Clearing the normal picture leaves the item at its last size.
    if (_normalImage) setContentSize(_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(_selectedImage, image, 0); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(_disabledImage, image, 0); }

void MenuItemSprite::selected() {
    MenuItem::selected();
    if (!_normalImage) return;
    if (_disabledImage) _disabledImage->setVisible(false);
    if (_selectedImage) {
        _normalImage->setVisible(false);
        _selectedImage->setVisible(true);
    } else {
        // With no selected picture the normal one stays up, so a pressed item does not vanish.
        _normalImage->setVisible(true);
    }
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // An unchanged value leaves the pictures alone, so repeating setEnabled(true) during a press
    // keeps the selected look.
    if (_enabled == enabled) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // A disabled item without a disabled picture goes on showing its normal one. The selected
    // picture is hidden in both cases; only selected() brings it up.
    const bool showDisabled = !_enabled && _disabledImage;
    if (_normalImage) _normalImage->setVisible(!showDisabled);
    if (_selectedImage) _selectedImage->setVisible(false);
    if (_disabledImage) _disabledImage->setVisible(showDisabled);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& callback) {
    Sprite* n = Sprite::create(normal);
    if (!n) return nullptr;
    // An empty name means no picture was asked for, so no load is tried.
    Sprite* s = selected.empty() ? nullptr : Sprite::create(selected);
    Sprite* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    auto* item = new MenuItemImage();
    if (!item->initWithNormalSprite(n, s, d, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const ccMenuCallback& callback) {
    return create(normal, selected, std::string(), callback);
}

}  // namespace engine
