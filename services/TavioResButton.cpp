// Menu-item buttons of TavioRes: three pictures of the button with a
// pressed look (grey, 0.9 of the size, placed by a position type).
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "services/TavioRes.h"

using namespace engine;

namespace {

const Color3B kPressedGrey(166, 166, 166);
const float kPressedScale = 0.9f;

// Where the shrunken picture's lower-left corner goes, as fractions of the
// picture's width and height.
struct ButtonOffset {
    float w;
    float h;
};
const ButtonOffset kButtonOffsets[] = {
    {0.05f, 0.05f},  // 0 centred
    {0.05f, 0.1f},   // 1 at the top
    {0.1f, 0.1f},    // 2 at the top right
    {0.1f, 0.05f},   // 3 at the right
    {0.1f, 0.f},     // 4 at the bottom right
    {0.05f, 0.f},    // 5 at the bottom
    {0.f, 0.f},      // 6 at the bottom left
    {0.f, 0.05f},    // 7 at the left
};
const ButtonOffset kOtherOffset = {0.f, 0.1f};  // any other: at the top left
const int kOffsetCount = static_cast<int>(sizeof kButtonOffsets / sizeof kButtonOffsets[0]);

void doNothing(Ref*) {}

void applyPressedLook(Sprite* picture, int positionType) {
    if (!picture) return;
    picture->setColor(kPressedGrey);
    picture->setScale(kPressedScale);
    picture->setPosition(TavioRes::getButtonPosition(picture, positionType));
}

struct ButtonPictures {
    Sprite* normal;
    Sprite* selected;
    Sprite* disabled;
};

// Every picture is asked for, so each missing one is reported.
ButtonPictures makePictures(const std::string& normal, const std::string& selected, const std::string& disabled,
                            bool rawPath) {
    return {TavioRes::createSprite(normal, rawPath), TavioRes::createSprite(selected, rawPath),
            TavioRes::createSprite(disabled, rawPath)};
}

// invert false: the selected picture pressed, the disabled one grey (unless
// told otherwise); invert true: the normal picture pressed.
void applyLook(const ButtonPictures& p, int positionType, bool invert, bool greyDisabled) {
    if (invert) {
        applyPressedLook(p.normal, positionType);
        return;
    }
    applyPressedLook(p.selected, positionType);
    if (greyDisabled && p.disabled) p.disabled->setColor(kPressedGrey);
}

}  // namespace

Vec2 TavioRes::getButtonPosition(Sprite* picture, int positionType) {
    if (!picture) return Vec2::ZERO;
    const Size size = picture->getContentSize();
    const ButtonOffset& o =
        positionType >= 0 && positionType < kOffsetCount ? kButtonOffsets[positionType] : kOtherOffset;
    return Vec2(o.w * size.width, o.h * size.height);
}

MenuItemSprite* TavioRes::createButton(std::string name, const ButtonCallback& callback, int positionType,
                                       int rawPath) {
    return createButton(name, name, callback, positionType, rawPath != 0, false);
}

MenuItemSprite* TavioRes::createButton(std::string name, int positionType, int rawPath) {
    return createButton(name, ButtonCallback(doNothing), positionType, rawPath);
}

MenuItemSprite* TavioRes::createButton(std::string name1, std::string name2, const ButtonCallback& callback,
                                       int positionType, bool rawPath, bool invert) {
    ButtonPictures p = makePictures(name1, name1, name2, rawPath);
    applyLook(p, positionType, invert, true);
    // Without its normal picture there is no button (the engine would have none to show).
    if (!p.normal) return nullptr;
    return MenuItemSprite::create(p.normal, p.selected, p.disabled, callback);
}

MenuItemSprite* TavioRes::createButton(std::string name1, std::string name2, std::string name3,
                                       const ButtonCallback& callback, int /*positionType*/, bool rawPath) {
    ButtonPictures p = makePictures(name1, name2, name3, rawPath);
    if (!p.normal) return nullptr;
    return MenuItemSprite::create(p.normal, p.selected, p.disabled, callback);
}

void TavioRes::initButton(MenuItemSprite* button, std::string name, const ButtonCallback& callback,
                          int positionType, bool rawPath) {
    ButtonPictures p = makePictures(name, name, name, rawPath);
    applyLook(p, positionType, false, false);
    if (button && p.normal) button->initWithNormalSprite(p.normal, p.selected, p.disabled, callback);
}

void TavioRes::initButton(MenuItemSprite* button, std::string name1, std::string name2,
                          const ButtonCallback& callback, int positionType, bool rawPath, bool invert) {
    ButtonPictures p = makePictures(name1, name1, name2, rawPath);
    applyLook(p, positionType, invert, true);
    if (button && p.normal) button->initWithNormalSprite(p.normal, p.selected, p.disabled, callback);
}
