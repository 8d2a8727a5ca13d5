#pragma once
// A rectangle of a texture that a picture can show. Rectangles are in
// texture pixels with the origin at the texture's top left.
#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The texture comes from the texture cache; null when the file is missing.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // A trimmed or turned frame of a packed sheet: `rotated` means stored
    // turned 90 degrees clockwise; `offset` and `originalSize` place the
    // trimmed rectangle inside the untrimmed picture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }

    SpriteFrame() = default;

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
