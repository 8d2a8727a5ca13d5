#include "platform/engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/TransitionPainter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"

namespace engine {
namespace {

// A texel bound as an int. Bounds far outside any texture (frames of huge
// or broken sheets) only need to stay outside it.
int texelBound(float v) {
    constexpr float kLimit = 1 << 30;
    if (!(v > -kLimit)) return -(1 << 30);  // also NaN
    if (v > kLimit) return 1 << 30;
    return static_cast<int>(v);
}

}  // namespace

Renderer::Renderer(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _canvas(_width, _height), _target(&_canvas) {
    _canvas.clear(Color4B::BLACK);
}

Renderer::~Renderer() = default;

const std::vector<uint8_t>& Renderer::frame() const { return _canvas.pixels(); }

Image Renderer::frameImage() const {
    Image img;
    img.initWithRawData(_canvas.pixels().data(), _width, _height);
    return img;
}

bool Renderer::writePng(const std::string& path) const { return frameImage().saveToPng(path); }

void Renderer::clear(const Color4B& color) { _canvas.clear(color); }

Canvas::DrawStats Renderer::getFrameStats() const {
    Canvas::DrawStats stats = _canvas.getDrawStats();
    if (_second) {
        stats.polygons += _second->getDrawStats().polygons;
        stats.pixels += _second->getDrawStats().pixels;
    }
    return stats;
}

void Renderer::render(Director* director) {
    _canvas.clear(Color4B::BLACK);
    if (_second) _second->resetDrawStats();
    if (!director) return;
    _designSize = director->getWinSize();
    if (_designSize.width <= 0.f || _designSize.height <= 0.f) _designSize = Size(1024, 768);
    Scene* scene = director->getSceneToDraw();
    if (!scene) return;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        TransitionPainter::paint(*this, *transition);
        return;
    }
    renderNode(scene);
}

void Renderer::renderNode(Node* root) {
    if (root) visit(root);
}

void Renderer::renderInto(Canvas* canvas, Node* root) {
    Canvas* previous = _target;
    _target = canvas ? canvas : &_canvas;
    renderNode(root);
    _target = previous;
}

Canvas& Renderer::scratch() {
    if (!_second) _second.reset(new Canvas(_width, _height));
    return *_second;
}

void Renderer::visit(Node* node) {
    if (!node->isVisible()) return;
    // Copy: a draw hook must not be able to invalidate the list we walk.
    const std::vector<Node*> children = node->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
    drawNodeItself(node);
    for (; i < children.size(); ++i) visit(children[i]);
}

void Renderer::drawNodeItself(Node* node) {
    if (auto* layer = dynamic_cast<LayerColor*>(node)) {
        const Size& s = layer->getContentSize();
        fillRect(Rect(0, 0, s.width, s.height), layer->getNodeToWorldTransform(), layer->getDisplayedColor4B());
        return;
    }
    node->draw(*this, node->getNodeToWorldTransform());
}

AffineTransform Renderer::toPixels(const AffineTransform& nodeToWorld) const {
    AffineTransform designToPixel;
    designToPixel.a = _width / _designSize.width;
    designToPixel.d = -_height / _designSize.height;
    designToPixel.ty = static_cast<float>(_height);
    return designToPixel.concat(nodeToWorld);
}

Color4B Renderer::withGlobalAlpha(const Color4B& c) const {
    if (_globalAlpha == 255) return c;
    return Color4B(c.r, c.g, c.b, static_cast<uint8_t>((c.a * _globalAlpha + 127) / 255));
}

void Renderer::drawTexturedPolygon(const Image& texture, const Vec2* localPoints, int count,
                                   const AffineTransform& nodeToWorld, const AffineTransform& localToTexel,
                                   const Rect& texelClamp, const Color4B& tint, BlendMode mode) {
    if (count < 3 || count > Canvas::kMaxPolygonPoints) return;
    const AffineTransform localToPixel = toPixels(nodeToWorld);
    const float det = localToPixel.a * localToPixel.d - localToPixel.b * localToPixel.c;
    if (!(std::fabs(det) > 1e-12f)) return;  // zero scale: nothing to see
    Vec2 pts[Canvas::kMaxPolygonPoints];
    for (int i = 0; i < count; ++i) pts[i] = localToPixel.apply(localPoints[i]);
    TexelMapping map;
    map.pixelToTexel = localToTexel.concat(localToPixel.inverse());
    map.x0 = texelBound(std::floor(texelClamp.getMinX()));
    map.y0 = texelBound(std::floor(texelClamp.getMinY()));
    map.x1 = texelBound(std::ceil(texelClamp.getMaxX()));
    map.y1 = texelBound(std::ceil(texelClamp.getMaxY()));
    target().drawTexturedPolygon(pts, count, texture, map, withGlobalAlpha(tint), mode);
}

void Renderer::fillPolygon(const Vec2* localPoints, int count, const AffineTransform& nodeToWorld,
                           const Color4B& color, BlendMode mode) {
    if (count < 3 || count > Canvas::kMaxPolygonPoints) return;
    const AffineTransform localToPixel = toPixels(nodeToWorld);
    Vec2 pts[Canvas::kMaxPolygonPoints];
    for (int i = 0; i < count; ++i) pts[i] = localToPixel.apply(localPoints[i]);
    target().fillPolygon(pts, count, withGlobalAlpha(color), mode);
}

void Renderer::fillRect(const Rect& r, const AffineTransform& nodeToWorld, const Color4B& color, BlendMode mode) {
    const Vec2 pts[4] = {{r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY()},
                         {r.getMaxX(), r.getMaxY()}, {r.getMinX(), r.getMaxY()}};
    fillPolygon(pts, 4, nodeToWorld, color, mode);
}

}  // namespace engine
