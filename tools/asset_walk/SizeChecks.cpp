/*
 * Collects how far the frames cut from each texture reach, and which story pictures outgrow the
 * hotspot they stand in. lookAt and checkHotspots feed a map of sheets and a set of problem texts,
 * records writes that state as lines, and takeRecord merges such lines from another walk. A
 * sheet's coverage is judged only in problems, since it is a maximum over the frames seen so far;
 * ask for it after the last look or merge.
 */
#include "tools/asset_walk/SizeChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

using namespace engine;

namespace {

// Design units are whole numbers in the tables; anything within this is equal.
constexpr float kSlack = 0.51f;
constexpr float kDesignWidth = 1024.f, kDesignHeight = 768.f;

// Equal rectangles give equal text, which lets the problem set fold repeats. A rectangle at 10,
// 20.5 of 150 by 63 reads "(10, 20.5, 150 x 63)".
std::string describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g x %g)", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

// The slack applies to each edge by itself: a left edge at 99.5 still counts as inside one at 100,
// because the limit is 99.49.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMinY() >= outer.getMinY() - kSlack &&
           inner.getMaxX() <= outer.getMaxX() + kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// False without a texture, so a caller that got true may use getTexture() unchecked.
bool isWhole(const Sprite* s) {
    const Texture2D* t = s->getTexture();
    const Rect& r = s->getTextureRect();
    return t && std::fabs(r.origin.x) < kSlack && std::fabs(r.origin.y) < kSlack &&
           std::fabs(r.size.width - t->getContentSize().width) < kSlack &&
           std::fabs(r.size.height - t->getContentSize().height) < kSlack;
}

// The room a picture anchored at `a` (0..1) at `p` has inside [low, low + length].
float room(float p, float a, float low, float length) {
    // A share `a` of the picture lies before `p` and the rest after it, so each side bounds the
    // length by division. An anchor on the edge skips its side, which also avoids dividing by
    // zero. With p = 30, a = 0.5, low = 0 and length = 100 the sides allow 60 and 140, so the room
    // is 60.
    float limit = std::numeric_limits<float>::max();
    if (a > 0.f) limit = std::min(limit, (p - low) / a);
    if (a < 1.f) limit = std::min(limit, (low + length - p) / (1.f - a));
    return std::min(limit, length);
}

// The point must lie in the hotspot before room is asked. At 5 units from the left edge, a centred
// anchor leaves 5 / 0.5 = 10, less than kRoom, so that hotspot is passed over.
bool hasRoom(const Vec2& at, const Vec2& anchor, const Rect& h) {
    return h.size.width > 0.f && h.size.height > 0.f && h.containsPoint(at) &&
           room(at.x, anchor.x, h.getMinX(), h.size.width) >= SizeChecks::kRoom &&
           room(at.y, anchor.y, h.getMinY(), h.size.height) >= SizeChecks::kRoom;
}

}  // namespace

// A plain prefix test: the folder must end in a slash, or the result starts with one. Paths
// outside the folder come back whole.
std::string SizeChecks::relative(const std::string& path) const {
    if (!_assets.empty() && path.compare(0, _assets.size(), _assets) == 0) return path.substr(_assets.size());
    return path;
}

// Walks the tree depth first and does not ask whether a node is visible, so hidden sprites count
// too. Repeated calls are harmless to the result: extents only grow and problems are a set.
void SizeChecks::lookAt(const Node* root) {
    if (!root) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(root)) {
        const Texture2D* texture = sprite->getTexture();
        if (texture && !texture->getPath().empty()) {
            const std::string path = relative(texture->getPath());
            Sheet& sheet = _sheets[path];
            sheet.width = texture->getContentSize().width;
            sheet.height = texture->getContentSize().height;
            const Rect& r = sprite->getTextureRect();
            // Keeps the furthest right and lower edges over all calls: frames ending at 64 and 128
            // leave 128.
            sheet.usedWidth = std::max(sheet.usedWidth, r.getMaxX());
            sheet.usedHeight = std::max(sheet.usedHeight, r.getMaxY());
            if (!isWhole(sprite)) sheet.cut = true;
            if (r.getMinX() < -kSlack || r.getMinY() < -kSlack || r.getMaxX() > sheet.width + kSlack ||
                r.getMaxY() > sheet.height + kSlack)
                _problems.insert("frame " + describe(r) + " lies outside " + path);
        }
    }
    for (const Node* child : root->getChildren()) lookAt(child);
}

// Looks at direct children only, and compares in the page's own coordinates, where both positions
// and hotspots are given.
void SizeChecks::checkHotspots(const std::string& screen, const Node* page, const std::vector<Rect>& hotspots) {
    if (!page) return;
    for (const Node* child : page->getChildren()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        // Frames of a sheet keep the sheet's sizes; scaled and turned
        // pictures are measured unscaled, as the table gives them.
        if (!sprite || !isWhole(sprite)) continue;
        const Size size = sprite->getContentSize();
        // Both sides must reach the design size to be skipped; a strip of 1024 by 100 is still
        // measured.
        if (size.width >= kDesignWidth && size.height >= kDesignHeight) continue;
        const Vec2 at = sprite->getPosition();
        const Vec2 anchor = sprite->getAnchorPoint();
        // Steps back from the anchor point to the corner: x = 200 with anchor 0.5 and width 150
        // starts at 125.
        const Rect box(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
        bool within = false, fits = false;
        for (const Rect& h : hotspots) {
            if (!hasRoom(at, anchor, h)) continue;
            within = true;
            // Hotspots may overlap, so one that holds the picture is enough, even if another with
            // room is too small.
            if (inside(box, h)) fits = true;
        }
        if (!within) continue;
        // Counts per call, so a page checked in five runs adds its pictures five times.
        ++_hotspotPictures;
        if (!fits)
            _problems.insert(screen + ": " + relative(sprite->getTexture()->getPath()) + " " + describe(box) +
                             " is larger than the hotspot its anchor lies in");
    }
}

// Sheets go out as raw extents, not as verdicts, so the receiver can join them with frames seen
// elsewhere before judging.
std::vector<std::string> SizeChecks::records() const {
    std::vector<std::string> out;
    char line[64];
    std::snprintf(line, sizeof line, "HOTSPOTS %zu", _hotspotPictures);
    out.push_back(line);
    for (const auto& [path, s] : _sheets) {
        char numbers[128];
        std::snprintf(numbers, sizeof numbers, "%g %g %g %g %d ", s.width, s.height, s.usedWidth, s.usedHeight,
                      s.cut ? 1 : 0);
        out.push_back(std::string("SHEET ") + numbers + path);
    }
    for (const std::string& p : _problems) out.push_back("PROBLEM " + p);
    return out;
}

// Returns false, with nothing changed, for an unknown prefix or a sheet line lacking its five
// numbers.
bool SizeChecks::takeRecord(const std::string& line) {
    if (line.rfind("HOTSPOTS ", 0) == 0) {
        _hotspotPictures += std::strtoul(line.c_str() + 9, nullptr, 10);
    } else if (line.rfind("SHEET ", 0) == 0) {
        Sheet s;
        int cut = 0, used = 0;
        // %n stores the characters consumed and is not counted in the result, hence the 5. The
        // blank before it skips the space, so the path starts at `used` and may hold spaces
        // itself. For "256 128 256 128 1 gfx/a.png" `used` is 18.
        if (std::sscanf(line.c_str() + 6, "%g %g %g %g %d %n", &s.width, &s.height, &s.usedWidth, &s.usedHeight,
                        &cut, &used) < 5)
            return false;
        Sheet& mine = _sheets[line.substr(6 + static_cast<size_t>(used))];
        mine.width = s.width;
        mine.height = s.height;
        mine.usedWidth = std::max(mine.usedWidth, s.usedWidth);
        mine.usedHeight = std::max(mine.usedHeight, s.usedHeight);
        mine.cut = mine.cut || cut != 0;
    } else if (line.rfind("PROBLEM ", 0) == 0) {
        _problems.insert(line.substr(8));
    } else {
        return false;
    }
    return true;
}

// Sheet findings are worked out anew and never stored, so one reported early disappears once later
// frames reach the edges.
std::vector<std::string> SizeChecks::problems() const {
    std::vector<std::string> out(_problems.begin(), _problems.end());
    for (const auto& [path, sheet] : _sheets) {
        if (!sheet.cut) continue;
        if (std::fabs(sheet.usedWidth - sheet.width) > kSlack || std::fabs(sheet.usedHeight - sheet.height) > kSlack) {
            char text[160];
            std::snprintf(text, sizeof text, " is %g x %g; its frames cover %g x %g", sheet.width, sheet.height,
                          sheet.usedWidth, sheet.usedHeight);
            out.push_back("sheet " + path + text);
        }
    }
    return out;
}

// Counts only textures shown in part; pictures always shown whole are in the map but not in this
// number.
size_t SizeChecks::sheetsSeen() const {
    size_t n = 0;
    for (const auto& entry : _sheets) n += entry.second.cut ? 1 : 0;
    return n;
}
