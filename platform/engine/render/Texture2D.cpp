/*
 * Creates textures from decoded images, taking over the pixels by move.
 */
#include "platform/engine/render/Texture2D.h"

#include <utility>

namespace engine {

Texture2D* Texture2D::createWithImage(Image image, const std::string& path) {
    auto* tex = new Texture2D();
    if (!tex->initWithImage(std::move(image), path)) {
        delete tex;
        return nullptr;
    }
    tex->autorelease();
    return tex;
}

bool Texture2D::initWithImage(Image image, const std::string& path) {
    // An empty image is refused before any member changes, so a failed re-initialisation keeps the
    // old picture and path.
    if (image.isEmpty()) return false;
    _image = std::move(image);
    _path = path;
    return true;
}

}  // namespace engine
