#pragma once
// What the pictures of a running screen must agree with: every frame cut
// from a texture lies inside it and, taken together, a sheet's frames cover
// it exactly; on a story page every whole picture whose anchor lies inside
// one of the page's hotspots, with room there for it (at least kRoom units
// each way the picture reaches from its anchor), fits inside such a hotspot.
// Backgrounds (the whole design space) are not measured against hotspots.
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/base/Types.h"

namespace engine {
class Node;
}

class SizeChecks {
public:
    static constexpr float kRoom = 12.f;

    // Paths are told relative to this folder.
    explicit SizeChecks(std::string assets = "") : _assets(std::move(assets)) {}

    // Looks at every picture below `root` (called as often as wanted while
    // screens run; animation frames are seen as they are shown).
    void lookAt(const engine::Node* root);
    // The page's own pictures (children of `page`) against its hotspots.
    void checkHotspots(const std::string& screen, const engine::Node* page, const std::vector<engine::Rect>& hotspots);

    // The findings as lines, and the lines of another walk taken in.
    std::vector<std::string> records() const;
    bool takeRecord(const std::string& line);

    // The problems found so far, sheets included.
    std::vector<std::string> problems() const;
    size_t sheetsSeen() const;
    size_t hotspotPicturesSeen() const { return _hotspotPictures; }

private:
    struct Sheet {
        float width = 0.f, height = 0.f;
        float usedWidth = 0.f, usedHeight = 0.f;
        bool cut = false;  // some frame is less than the whole texture
    };
    std::string relative(const std::string& path) const;

    std::string _assets;
    std::map<std::string, Sheet> _sheets;  // by the texture's path
    std::set<std::string> _problems;
    size_t _hotspotPictures = 0;
};
