/*
 * Loads each image file once and shares the resulting texture. The map holds raw pointers, each
 * standing for one reference owned by the cache, so every removal erases the entry and releases
 * that reference. Textures from files are keyed by full path, those made from an image by the
 * caller's key.
 */
#include "platform/engine/render/TextureCache.h"

#include "platform/engine/base/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();  // never destroyed: textures stay reachable at exit
    return instance;
}

std::string TextureCache::keyFor(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return nullptr;
    auto it = _textures.find(full);
    // The caller receives a pointer without a reference of its own and must retain the texture to
    // keep it after the cache drops it.
    if (it != _textures.end()) return it->second;
    const std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(full);
    Image image;
    // Undecodable data stores nothing, so a later call reads the file again.
    if (!image.initWithImageData(bytes.data(), bytes.size())) return nullptr;
    auto* tex = new Texture2D();
    if (!tex->initWithImage(std::move(image), full)) {
        delete tex;
        return nullptr;
    }
    _textures[full] = tex;  // the cache's own reference
    return tex;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    if (key.empty()) return nullptr;
    auto it = _textures.find(key);
    // An existing key wins: the new image is ignored until the old entry is removed.
    if (it != _textures.end()) return it->second;
    auto* tex = new Texture2D();
    if (!tex->initWithImage(image, key)) {
        delete tex;
        return nullptr;
    }
    _textures[key] = tex;
    return tex;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    // The text is tried as given first, which finds caller-chosen keys; only then is it resolved
    // to a full path.
    auto it = _textures.find(path);
    if (it == _textures.end()) it = _textures.find(keyFor(path));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _textures.erase(it);
            texture->release();
            // Returning at once matters, as the erase has invalidated the loop's iterator.
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto it = _textures.find(path);
    if (it == _textures.end()) it = _textures.find(keyFor(path));
    if (it == _textures.end()) return;
    Texture2D* tex = it->second;
    _textures.erase(it);
    tex->release();
}

void TextureCache::removeAllTextures() {
    // Emptying the member before releasing means no lookup can meet a texture already released.
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& entry : textures) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Only the cache's reference remains, so releasing it frees the texture; erase then
        // supplies the next valid iterator.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
