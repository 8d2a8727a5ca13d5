/*
 * Reads sheet files into sprite frames and hands them out by name. Loading settles on a texture,
 * walks the sheet's frames dictionary, reads each entry according to the sheet's format and stores
 * the result under the entry's name. Two maps carry the state: one from a name to a frame on which
 * the cache holds a reference, the other from a resolved sheet path to the names it supplied. The
 * second map stops a repeated load and lets a whole sheet be removed.
 */
#include "platform/engine/render/SpriteFrameCache.h"

#include <cmath>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Plist.h"
#include "platform/engine/render/TextureCache.h"

namespace engine {
namespace {

// Keeps the trailing slash so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// a path without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A dot counts as an extension only after the last slash. With ".png", "ui/a.plist" becomes
// "ui/a.png", while "v1.2/sheet" becomes "v1.2/sheet.png" and keeps its directory intact.
std::string withExtension(const std::string& path, const std::string& ext) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExt ? path.substr(0, dot) : path) + ext;
}

// A missing key reads as 0, so format 0 entries may leave fields out without being rejected.
float num(const PlistValue& dict, const char* key) {
    const PlistValue* v = dict.find(key);
    return v ? static_cast<float>(v->asNumber()) : 0.f;
}

std::string str(const PlistValue& dict, const char* key) {
    const PlistValue* v = dict.find(key);
    return v ? v->asString() : std::string();
}

bool finite(const Rect& r, const Vec2& offset, const Size& original) {
    for (float v : {r.origin.x, r.origin.y, r.size.width, r.size.height, offset.x, offset.y, original.width,
                    original.height})
        if (!std::isfinite(v)) return false;
    return true;
}

// One frame's rectangle, turn, offset and untrimmed size, by sheet format.
bool readFrameFields(const PlistValue& d, int format, Rect* rect, bool* rotated, Vec2* offset, Size* original) {
    *rotated = false;
    switch (format) {
        case 0:
            *rect = Rect(num(d, "x"), num(d, "y"), num(d, "width"), num(d, "height"));
            *offset = Vec2(num(d, "offsetX"), num(d, "offsetY"));
            *original = Size(std::fabs(num(d, "originalWidth")), std::fabs(num(d, "originalHeight")));
            return true;
        case 1:
        case 2: {
            if (!parsePlistRect(str(d, "frame"), rect)) return false;
            // The turn flag is read for format 2 only; a format 1 entry stays unturned even if it
            // has the key.
            if (format == 2) {
                const PlistValue* r = d.find("rotated");
                *rotated = r && r->asBool();
            }
            if (!parsePlistPoint(str(d, "offset"), offset)) *offset = Vec2::ZERO;
            // Without a readable source size the frame counts as untrimmed, so the rectangle's own
            // size is used. The rectangle must therefore be parsed first.
            if (!parsePlistSize(str(d, "sourceSize"), original)) *original = rect->size;
            return true;
        }
        case 3: {
            Size spriteSize;
            if (!parsePlistRect(str(d, "textureRect"), rect)) return false;
            // The origin comes from textureRect, but a readable spriteSize replaces its size. This
            // has to precede the spriteSourceSize fallback below, which copies the final rectangle
            // size.
            if (parsePlistSize(str(d, "spriteSize"), &spriteSize)) rect->size = spriteSize;
            const PlistValue* r = d.find("textureRotated");
            *rotated = r && r->asBool();
            if (!parsePlistPoint(str(d, "spriteOffset"), offset)) *offset = Vec2::ZERO;
            if (!parsePlistSize(str(d, "spriteSourceSize"), original)) *original = rect->size;
            return true;
        }
        default: return false;
    }
}

// Numbers beyond a float's range make the frame malformed.
bool readFrame(const PlistValue& d, int format, Rect* rect, bool* rotated, Vec2* offset, Size* original) {
    return readFrameFields(d, format, rect, rotated, offset, original) && finite(*rect, *offset, *original);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();  // frames stay reachable at exit
    return instance;
}

// Resolving to the full path lets different spellings of one sheet share an entry. A name that
// resolves to nothing is its own key, which still works for sheets that cannot be found.
std::string SpriteFrameCache::keyFor(const std::string& plist) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _sheets.count(keyFor(plist)) != 0;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, std::string());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    PlistValue root;
    if (!PlistValue::parseFile(plist, &root)) {
        log("SpriteFrameCache: cannot read %s", plist.c_str());
        return;
    }
    std::string texPath = texturePath;
    if (texPath.empty()) {
        const PlistValue* meta = root.find("metadata");
        const std::string named = meta ? str(*meta, "textureFileName") : std::string();
        // Both choices start from the resolved sheet path. For "res/ui/a.plist", a named texture
        // "b.png" gives "res/ui/b.png", and no name gives "res/ui/a.png".
        texPath = named.empty() ? withExtension(keyFor(plist), ".png") : directoryOf(keyFor(plist)) + named;
    }
    Texture2D* tex = TextureCache::getInstance()->addImage(texPath);
    if (!tex) {
        log("SpriteFrameCache: no texture %s for %s", texPath.c_str(), plist.c_str());
        return;
    }
    std::vector<std::string> names;
    // The sheet is recorded only if it had a frames dictionary, so a sheet rejected for lacking
    // one can be tried again later.
    if (addFrames(root, tex, &names)) _sheets[keyFor(plist)] = std::move(names);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture || isSpriteFramesWithFileLoaded(plist)) return;
    PlistValue root;
    if (!PlistValue::parseFile(plist, &root)) return;
    std::vector<std::string> names;
    if (addFrames(root, texture, &names)) _sheets[keyFor(plist)] = std::move(names);
}

bool SpriteFrameCache::addFrames(const PlistValue& root, Texture2D* texture, std::vector<std::string>* names) {
    const PlistValue* frames = root.find("frames");
    if (!frames || frames->type != PlistValue::Type::DICT) return false;
    const PlistValue* meta = root.find("metadata");
    // A missing format counts as 0. The range is tested on the double before the cast because
    // converting a value outside int's range is undefined; NaN fails both comparisons and becomes
    // -1, which the format switch rejects.
    const double formatNumber = meta && meta->find("format") ? meta->find("format")->asNumber() : 0;
    // Formats are 0 to 3; any other number (of any size) reads no frame.
    const int format = formatNumber > -1 && formatNumber < 4 ? static_cast<int>(formatNumber) : -1;
    for (const auto& entry : frames->dict) {
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        // A bad entry costs only itself; the remaining frames are still read.
        if (entry.second.type != PlistValue::Type::DICT ||
            !readFrame(entry.second, format, &rect, &rotated, &offset, &original)) {
            log("SpriteFrameCache: skipping malformed frame %s", entry.first.c_str());
            continue;
        }
        addSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, offset, original), entry.first);
        // Only accepted frames are listed, since this list is what removal by sheet later works
        // through.
        names->push_back(entry.first);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // The new frame is retained before the old one is released. If the same frame is added again
    // under its name, releasing first could destroy it while it is still needed.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = _sheets.find(keyFor(plist));
    if (sheet == _sheets.end()) return;
    // Removing a frame changes only the frame map, so the sheet iterator and its name list stay
    // valid throughout the loop.
    for (const std::string& name : sheet->second) removeSpriteFrameByName(name);
    _sheets.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    SpriteFrame* frame = it->second;
    // The entry leaves the map before the release, so the map never holds a pointer to a frame
    // that is being destroyed.
    _frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means the cache's own reference is the only one left. The release comes
        // before the erase because the pointer is read through the iterator.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    // The entries move to a local map first, so the cache is already empty while the releases run.
    // The clear that follows is needed because a moved-from map is only guaranteed to be valid,
    // not empty.
    auto frames = std::move(_frames);
    _frames.clear();
    _sheets.clear();
    for (auto& entry : frames) entry.second->release();
}

}  // namespace engine
