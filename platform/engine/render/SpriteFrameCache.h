#pragma once
// Named sprite frames, mostly from packed sheets (property-list files in the
// formats 0 to 3 that sheet packers write). Frames are retained by the cache
// until removed.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/render/SpriteFrame.h"

namespace engine {

struct PlistValue;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The texture is `texturePath` when given, else the sheet's own texture
    // name (beside the sheet), else the sheet's name with ".png". A missing
    // or malformed sheet or texture adds nothing. A sheet already loaded is
    // not read again.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    size_t getSpriteFrameCount() const { return _frames.size(); }
    void resetForTests() { removeSpriteFrames(); }

private:
    SpriteFrameCache() = default;
    std::string keyFor(const std::string& plist) const;
    bool addFrames(const PlistValue& root, Texture2D* texture, std::vector<std::string>* names);

    std::map<std::string, SpriteFrame*> _frames;
    std::map<std::string, std::vector<std::string>> _sheets;  // sheet path -> its frame names
};

}  // namespace engine
