#pragma once
// A decoded picture ready to draw. Its content size is its pixel size
// (1 pixel = 1 design unit).
#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/render/Image.h"

namespace engine {

class Texture2D : public Ref {
public:
    // Autoreleased; null for an empty image.
    static Texture2D* createWithImage(Image image, const std::string& path = "");

    bool initWithImage(Image image, const std::string& path = "");

    const Image& getImage() const { return _image; }
    int getPixelsWide() const { return _image.getWidth(); }
    int getPixelsHigh() const { return _image.getHeight(); }
    Size getContentSize() const {
        return Size(static_cast<float>(_image.getWidth()), static_cast<float>(_image.getHeight()));
    }
    // The full path it was loaded from ("" for made-up textures).
    const std::string& getPath() const { return _path; }

    Texture2D() = default;

private:
    Image _image;
    std::string _path;
};

}  // namespace engine
