#include "platform/engine/render/Sprite.h"

#include <cmath>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"

namespace engine {
namespace {

template <class Init>
Sprite* make(Sprite* sprite, Init init) {
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

// Sprite's constructor is protected; the factories below reach it as members.
Sprite* Sprite::create() {
    return make(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return make(new Sprite(), [&](Sprite* s) { return s->init() && s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return make(new Sprite(), [&](Sprite* s) { return s->init() && s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make(new Sprite(), [&](Sprite* s) { return s->init() && s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return make(new Sprite(), [&](Sprite* s) { return s->init() && s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make(new Sprite(), [&](Sprite* s) { return s->init() && s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make(new Sprite(), [&](Sprite* s) { return s->init() && s->initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    return tex && initWithTexture(tex);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    return tex && initWithTexture(tex, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    _texture = texture;
    _unflippedOffset = Vec2::ZERO;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    const bool wasEmpty = !_texture || _rect.size.width <= 0.f || _rect.size.height <= 0.f;
    _texture = texture;
    if (texture && wasEmpty) setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return;
    _texture = tex;
    _unflippedOffset = Vec2::ZERO;
    setTextureRect(Rect(Vec2::ZERO, tex->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    _offsetPosition = Vec2((untrimmedSize.width - rect.size.width) / 2.f + _unflippedOffset.x,
                           (untrimmedSize.height - rect.size.height) / 2.f + _unflippedOffset.y);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    RefPtr<SpriteFrame> keep(frame);  // the frame may be the last holder of its texture
    _texture = frame->getTexture();
    _unflippedOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _unflippedOffset, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture.get() && frame->getRect().equals(_rect);
}

Rect Sprite::getQuadRect() const {
    const Size& cs = getContentSize();
    float x = _offsetPosition.x, y = _offsetPosition.y;
    if (_flippedX) x = cs.width - x - _rect.size.width;
    if (_flippedY) y = cs.height - y - _rect.size.height;
    return Rect(x, y, _rect.size.width, _rect.size.height);
}

AffineTransform Sprite::localToTexel() const {
    const Size& cs = getContentSize();
    // Undo the flips first: unflipped u = s * local + o.
    const float sx = _flippedX ? -1.f : 1.f, ox = _flippedX ? cs.width : 0.f;
    const float sy = _flippedY ? -1.f : 1.f, oy = _flippedY ? cs.height : 0.f;
    const float qx = _offsetPosition.x, qy = _offsetPosition.y;
    const float h = _rect.size.height;
    AffineTransform m;
    if (!_rectRotated) {
        // Texture rows run downwards from the rectangle's top.
        m.a = sx; m.c = 0.f; m.tx = ox - qx + _rect.origin.x;
        m.b = 0.f; m.d = -sy; m.ty = -oy + qy + h + _rect.origin.y;
    } else {
        // Stored turned a quarter clockwise: picture rows become texture columns.
        m.a = 0.f; m.c = sy; m.tx = oy - qy + _rect.origin.x;
        m.b = sx; m.d = 0.f; m.ty = ox - qx + _rect.origin.y;
    }
    return m;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Rect q = getQuadRect();
    const Vec2 quad[4] = {{q.getMinX(), q.getMinY()}, {q.getMaxX(), q.getMinY()},
                          {q.getMaxX(), q.getMaxY()}, {q.getMinX(), q.getMaxY()}};
    const Color3B& c = getDisplayedColor();
    drawClipped(renderer, nodeToWorld, quad, 4, Color4B(c.r, c.g, c.b, getDisplayedOpacity()));
}

void Sprite::drawClipped(Renderer& renderer, const AffineTransform& nodeToWorld, const Vec2* polygon,
                         int count, const Color4B& tint) const {
    if (!_texture || _rect.size.width <= 0.f || _rect.size.height <= 0.f) return;
    const float tw = _rectRotated ? _rect.size.height : _rect.size.width;
    const float th = _rectRotated ? _rect.size.width : _rect.size.height;
    const float x0 = std::floor(_rect.origin.x + 1e-3f), y0 = std::floor(_rect.origin.y + 1e-3f);
    const float x1 = std::ceil(_rect.origin.x + tw - 1e-3f), y1 = std::ceil(_rect.origin.y + th - 1e-3f);
    const Rect clamp(x0, y0, x1 - x0, y1 - y0);
    renderer.drawTexturedPolygon(_texture->getImage(), polygon, count, nodeToWorld, localToTexel(), clamp, tint,
                                 _blendMode);
}

}  // namespace engine
