#pragma once
// A picture node: a rectangle of a texture, drawn with the node's full
// transform, anchor, flips, colour and opacity. Its content size is the
// rectangle's (untrimmed) size in pixels, 1 pixel = 1 design unit.
#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/render/Canvas.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // All autoreleased; null when the file, texture or frame is missing.
    static Sprite* create();  // an empty picture: no texture, size zero
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    // Re-initialising keeps position, scale, anchor, rotation, flips, colour,
    // parent, tag and running actions; only the picture changes. On failure
    // (missing file, frame or texture) the old picture stays and the answer
    // is false.
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // An empty picture takes the whole texture; otherwise the rectangle stays.
    virtual void setTexture(Texture2D* texture);
    // The whole picture of the file; a missing file changes nothing.
    virtual void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }

    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual void setSpriteFrame(const std::string& name);
    // A new (autoreleased) frame describing what the picture shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Where the (trimmed) rectangle sits inside the content, lower-left corner.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    BlendMode getBlendMode() const { return _blendMode; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // Draws the part of the picture inside a convex local polygon (progress
    // bars clip the picture this way), tinted by `tint`.
    void drawClipped(Renderer& renderer, const AffineTransform& nodeToWorld, const Vec2* localPolygon,
                     int count, const Color4B& tint) const;
    // The picture's quad in local coordinates (the flips applied).
    Rect getQuadRect() const;

protected:
    Sprite() = default;
    AffineTransform localToTexel() const;

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffset;  // the frame's offset from the centre
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendMode _blendMode = BlendMode::NORMAL;
};

}  // namespace engine
