/*
 * Passes each factory result through a null check that swaps in an empty node; picture() and
 * direct() differ only in the loader they try first.
 */
#include "services/StandIn.h"

#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"

using namespace engine;

Sprite* StandIn::sprite(Sprite* made) { return made ? made : Sprite::create(); }

MenuItemSprite* StandIn::button(MenuItemSprite* made, const TavioRes::ButtonCallback& callback) {
    if (made) return made;
    // The callback goes to the substitute only; a button that was made keeps its own. The
    // substitute has no disabled image.
    return MenuItemSprite::create(Sprite::create(), Sprite::create(), nullptr, callback);
}

Label* StandIn::label(Label* made) { return made ? made : Label::create(); }

Sprite* StandIn::picture(const std::string& name, bool rawPath) {
    return sprite(TavioRes::createSprite(name, rawPath));
}

Sprite* StandIn::direct(const std::string& path) { return sprite(Sprite::create(path)); }
