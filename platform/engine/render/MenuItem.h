#pragma once
// Menu items: a plain item with a callback, picture items (normal, selected
// and disabled pictures as children anchored at their lower-left corner; the
// item's size is the normal picture's), and two-or-more-state toggles.
// Callbacks get the item that was activated.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Node.h"

namespace engine {

using ccMenuCallback = std::function<void(Ref*)>;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    virtual bool initWithCallback(const ccMenuCallback& callback);

    // Calls the callback when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setCallback(const ccMenuCallback& callback) { _callback = callback; }

    // The item's area in its parent's space (before any turn or scale).
    Rect rect() const;

protected:
    MenuItem() = default;
    ccMenuCallback _callback;
    bool _selected = false;
    bool _enabled = true;
};

class MenuItemSprite : public MenuItem {
public:
    // Null without a normal picture. The pictures' own positions, scales and
    // colours are kept (a factory may have placed the selected one).
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  const ccMenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);

    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    void replaceImage(Node*& slot, Node* image, int z);
    void updateImagesVisibility();

    Node* _normalImage = nullptr;  // children of the item
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Pictures from files; null when the normal picture is missing (a missing
    // selected or disabled picture is simply left out).
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const ccMenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& callback = nullptr);

protected:
    MenuItemImage() = default;
};

// Shows one of its items at a time. Activation first advances the index
// (wrapping), then calls the callback; setting the index calls nothing.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, const std::vector<MenuItem*>& items);
    // Items (and a closing nullptr, as older code writes it) in order.
    template <class... More>
    static MenuItemToggle* createWithCallback(const ccMenuCallback& callback, MenuItem* item, More... more) {
        return createWithCallback(callback, std::vector<MenuItem*>{item, static_cast<MenuItem*>(more)...});
    }
    static MenuItemToggle* create(MenuItem* item);

    void addSubItem(MenuItem* item);  // null is ignored
    const std::vector<MenuItem*>& getSubItems() const { return _subItems; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _selectedIndex; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    ~MenuItemToggle() override;

protected:
    MenuItemToggle() = default;
    std::vector<MenuItem*> _subItems;  // retained; only the selected one is a child
    unsigned _selectedIndex = 0;
    bool _shown = false;
};

}  // namespace engine
