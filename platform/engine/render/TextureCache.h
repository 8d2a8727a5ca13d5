#pragma once
// Textures by full path: the same file is decoded once and shared. The cache
// holds one reference of its own; removing an entry drops only that one, so
// a node still drawing the texture keeps it.
#include <map>
#include <string>

#include "platform/engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    // Asset names resolve through FileUtils; null when the file is missing
    // or cannot be decoded (nothing is cached then).
    Texture2D* addImage(const std::string& path);
    // Keeps an already decoded image under a key of the caller's choice.
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& path) const;

    void removeTexture(Texture2D* texture);  // null-safe
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    // Drops the textures that only the cache still holds.
    void removeUnusedTextures();

    size_t getTextureCount() const { return _textures.size(); }
    void resetForTests() { removeAllTextures(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;

    std::map<std::string, Texture2D*> _textures;
};

}  // namespace engine
