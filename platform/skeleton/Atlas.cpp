/*
 * Parses atlas text into pages and their regions, from memory or from a file. Both create calls
 * split the text into lines and hand them to parseAtlas, which keeps the open page and region and
 * sends every "key: value" line to the innermost one. A region's texture coordinates are computed
 * when it closes, once its properties have been read. On failure the half-built atlas is freed and
 * the reason stays in a per-thread text; on success the atlas is recorded and ownership passes to
 * the caller, who gives it back through spAtlas_dispose.
 */
#include "platform/skeleton/Atlas.h"

#include <cerrno>
#include <cstdlib>

#include "platform/skeleton/SkeletonFiles.h"
#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {

// One text per thread, so a failure on one thread does not overwrite the reason another is about
// to read.
thread_local std::string lastError;

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A last line without a newline still counts, and blank lines are kept because they separate
// pages. A carriage return stays on the line until trim removes it.
std::vector<std::string> splitLines(const char* data, int length) {
    std::vector<std::string> lines;
    std::string current;
    for (int i = 0; i < length; ++i) {
        if (data[i] == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += data[i];
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// Empty parts are kept: "1,,2" gives three parts and an empty value gives one. That lets readInts
// reject a missing number by its count or by its empty text.
std::vector<std::string> splitValues(const std::string& value) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = value.find(',', start);
        parts.push_back(trim(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// The whole text must be a decimal number from -1000000 to 1000000, so "12px" fails and out keeps
// its value. The range is checked on the long, before the narrowing cast.
bool toInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not reset it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

// "key: a, b, ..." with exactly `count` integers.
bool readInts(const std::string& value, size_t count, int* out) {
    std::vector<std::string> parts = splitValues(value);
    if (parts.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!toInt(parts[i], out[i])) return false;
    return true;
}

// The value lists the repeating axes: "x" repeats u and clamps v, "xy" repeats both.
spAtlasWrap wrapFor(const std::string& repeat, char axis) {
    return repeat.find(axis) != std::string::npos ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
}

bool applyPageProperty(spAtlasPage& page, const std::string& key, const std::string& value) {
    if (key == "size") {
        int v[2];
        if (!readInts(value, 2, v)) return false;
        page.width = v[0];
        page.height = v[1];
    } else if (key == "format") {
        page.format = value;
    } else if (key == "filter") {
        std::vector<std::string> parts = splitValues(value);
        if (parts.size() != 2) return false;
        page.minFilter = parts[0];
        page.magFilter = parts[1];
    } else if (key == "repeat") {
        page.uWrap = value == "none" ? SP_ATLAS_CLAMPTOEDGE : wrapFor(value, 'x');
        page.vWrap = value == "none" ? SP_ATLAS_CLAMPTOEDGE : wrapFor(value, 'y');
    } else if (key == "pma") {
        page.pma = value == "true";
    } else if (key == "scale") {
        page.scale = std::strtof(value.c_str(), nullptr);
    }
    return true;  // keys of later packer versions are ignored
}

// Position and size come either as "xy" and "size" or together as "bounds"; in the same way
// "offsets" joins "offset" and "orig", in that order. Unknown keys are accepted, while a known key
// with bad numbers fails the whole atlas.
bool applyRegionProperty(spAtlasRegion& region, const std::string& key, const std::string& value) {
    int v[4];
    if (key == "xy") {
        if (!readInts(value, 2, v)) return false;
        region.x = v[0]; region.y = v[1];
    } else if (key == "size") {
        if (!readInts(value, 2, v)) return false;
        region.width = v[0]; region.height = v[1];
    } else if (key == "bounds") {
        if (!readInts(value, 4, v)) return false;
        region.x = v[0]; region.y = v[1]; region.width = v[2]; region.height = v[3];
    } else if (key == "orig") {
        if (!readInts(value, 2, v)) return false;
        region.originalWidth = v[0]; region.originalHeight = v[1];
    } else if (key == "offset") {
        if (!readInts(value, 2, v)) return false;
        region.offsetX = v[0]; region.offsetY = v[1];
    } else if (key == "offsets") {
        if (!readInts(value, 4, v)) return false;
        region.offsetX = v[0]; region.offsetY = v[1];
        region.originalWidth = v[2]; region.originalHeight = v[3];
    } else if (key == "rotate") {
        // Besides true and false, the rotation may be written as a number of degrees.
        if (value == "true") region.degrees = 90;
        else if (value == "false") region.degrees = 0;
        else if (!toInt(value, region.degrees)) return false;
    } else if (key == "index") {
        if (!toInt(value, region.index)) return false;
    }
    return true;
}

// Must run after the region's last property, because it reads the size, rotation and original
// size. A region without an original size was not trimmed, so its packed size stands in for it.
void finishRegion(spAtlasRegion& region) {
    if (region.originalWidth == 0 && region.originalHeight == 0) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
    }
    const spAtlasPage& page = *region.page;
    // Without a page size there is nothing to divide by, and the coordinates stay at 0.
    if (page.width <= 0 || page.height <= 0) return;
    // A region turned by 90 degrees takes up its height across the page and its width down it.
    // With width 64 and height 32 at (64, 32) on a 128 by 128 page, u is 0.5, v is 0.25, and u2
    // and v2 are both 0.75.
    bool turned = region.degrees == 90;
    float w = static_cast<float>(turned ? region.height : region.width);
    float h = static_cast<float>(turned ? region.width : region.height);
    region.u = region.x / static_cast<float>(page.width);
    region.v = region.y / static_cast<float>(page.height);
    region.u2 = (region.x + w) / static_cast<float>(page.width);
    region.v2 = (region.y + h) / static_cast<float>(page.height);
}

// A line with a colon is a property and any other line is a name: the first name after the start
// or a blank line opens a page, later ones open regions of that page. Once a region is open,
// properties no longer reach the page, so page properties must come before its first region. A
// property with no page open is an error.
bool parseAtlas(spAtlas& atlas, const std::vector<std::string>& lines, const std::string& dir) {
    spAtlasPage* page = nullptr;
    spAtlasRegion* region = nullptr;
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string line = trim(lines[n]);
        if (line.empty()) {  // a blank line ends the page; the next name opens one
            if (region) finishRegion(*region);
            page = nullptr;
            region = nullptr;
            continue;
        }
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string key = trim(line.substr(0, colon));
            std::string value = trim(line.substr(colon + 1));
            bool ok = region ? applyRegionProperty(*region, key, value)
                     : page  ? applyPageProperty(*page, key, value)
                             : false;
            if (!ok) {
                lastError = "bad atlas line " + std::to_string(n + 1) + ": " + line;
                return false;
            }
            continue;
        }
        if (region) finishRegion(*region);
        region = nullptr;
        if (!page) {
            atlas.pages.push_back(std::make_unique<spAtlasPage>());
            // The pointer stays valid while the vector grows, since the vector holds owning
            // pointers and not the pages themselves. Regions depend on this through their page
            // field.
            page = atlas.pages.back().get();
            page->atlas = &atlas;
            page->name = line;
            page->texturePath = dir + line;
        } else {
            atlas.regions.push_back(std::make_unique<spAtlasRegion>());
            region = atlas.regions.back().get();
            region->page = page;
            region->name = line;
        }
    }
    // The last region has no following name or blank line to close it.
    if (region) finishRegion(*region);
    if (atlas.pages.empty()) {
        lastError = "atlas has no page";
        return false;
    }
    return true;
}

}  // namespace

spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject) {
    lastError.clear();
    if (!data || length <= 0) {
        lastError = "atlas text is empty";
        return nullptr;
    }
    auto atlas = std::make_unique<spAtlas>();
    atlas->rendererObject = rendererObject;
    // The folder is joined to the texture name as it is, so it must bring its own trailing slash.
    if (!parseAtlas(*atlas, splitLines(data, length), dir ? dir : "")) return nullptr;
    // Recorded after parsing succeeds, so a failed create leaves no record that lacks a matching
    // dispose.
    SkeletonRecorder::recordCreate(SkeletonObject::Atlas, atlas.get(), "");
    return atlas.release();
}

spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject) {
    lastError.clear();
    std::string text;
    if (!path || !engine::SkeletonFiles::read(path, text)) {
        lastError = std::string("cannot read atlas file: ") + (path ? path : "");
        return nullptr;
    }
    std::string dir = engine::SkeletonFiles::directoryOf(path);
    auto atlas = std::make_unique<spAtlas>();
    atlas->rendererObject = rendererObject;
    atlas->path = path;
    if (text.empty()) {
        lastError = std::string("atlas file is empty: ") + path;
        return nullptr;
    }
    if (!parseAtlas(*atlas, splitLines(text.data(), static_cast<int>(text.size())), dir)) return nullptr;
    SkeletonRecorder::recordCreate(SkeletonObject::Atlas, atlas.get(), path);
    return atlas.release();
}

// Names are compared exactly, in file order; when several regions share a name, the first is
// returned.
spAtlasRegion* spAtlas_findRegion(const spAtlas* atlas, const char* name) {
    if (!atlas || !name) return nullptr;
    for (const auto& region : atlas->regions)
        if (region->name == name) return region.get();
    return nullptr;
}

void spAtlas_dispose(spAtlas* atlas) {
    if (!atlas) return;
    SkeletonRecorder::recordDispose(SkeletonObject::Atlas, atlas);
    delete atlas;
}

// The pointer refers to the thread's own text and is good until the next create call on that
// thread.
const char* spAtlas_getLastError() { return lastError.c_str(); }
