#pragma once
// Stand-ins for nodes the resource factories could not make. A missing
// picture is logged by the factory; the screen then carries an empty node of
// the same kind in its place (no texture, size zero, never hit), so its
// scripts and timelines run unchanged and no member is ever null.
#include <string>

#include "services/TavioRes.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class StandIn {
public:
    StandIn() = delete;

    static engine::Sprite* sprite(engine::Sprite* made);
    static engine::MenuItemSprite* button(engine::MenuItemSprite* made,
                                          const TavioRes::ButtonCallback& callback = {});
    static engine::Label* label(engine::Label* made);

    // TavioRes::createSprite(name, rawPath) or its stand-in.
    static engine::Sprite* picture(const std::string& name, bool rawPath = false);
    // A picture loaded directly by the engine (no resources root, no "gfx/").
    static engine::Sprite* direct(const std::string& path);
};
