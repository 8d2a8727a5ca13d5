#pragma once
// The software renderer: draws the running scene, or the running transition,
// into an RGBA frame (rows top to bottom) and writes it as PNG. The same
// scene gives the same bytes on every run.
//
// Nodes draw themselves through the primitives below from Node::draw; the
// renderer walks the tree in draw order (children with z < 0, the node, the
// other children), skipping invisible subtrees.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Types.h"
#include "platform/engine/render/Canvas.h"

namespace engine {

class Director;
class Image;
class Node;

class Renderer {
public:
    explicit Renderer(int width = 1024, int height = 768);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to opaque black and draws what the director shows now. The
    // design space (the director's window size) is stretched over the frame.
    void render(Director* director);
    // Draws one tree over the current frame, without clearing.
    void renderNode(Node* root);
    void clear(const Color4B& color = Color4B::BLACK);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::vector<uint8_t>& frame() const;
    // What drawing the last frame covered (both scenes of a transition).
    Canvas::DrawStats getFrameStats() const;
    Image frameImage() const;
    bool writePng(const std::string& path) const;

    // --- primitives for nodes (local coordinates under `nodeToWorld`) ----
    // A textured convex polygon: `localToTexel` maps local points to texels,
    // samples stay inside `texelClamp` (texels, origin top left).
    void drawTexturedPolygon(const Image& texture, const Vec2* localPoints, int count,
                             const AffineTransform& nodeToWorld, const AffineTransform& localToTexel,
                             const Rect& texelClamp, const Color4B& tint, BlendMode mode);
    void fillPolygon(const Vec2* localPoints, int count, const AffineTransform& nodeToWorld,
                     const Color4B& color, BlendMode mode = BlendMode::NORMAL);
    void fillRect(const Rect& localRect, const AffineTransform& nodeToWorld, const Color4B& color,
                  BlendMode mode = BlendMode::NORMAL);

    // Multiplies every colour's alpha while set (transitions fade with it).
    void setGlobalAlpha(uint8_t alpha) { _globalAlpha = alpha; }
    uint8_t getGlobalAlpha() const { return _globalAlpha; }

    // For transition painting: draw a tree into another canvas of the
    // frame's size (null: the frame itself), and a spare such canvas.
    void renderInto(Canvas* canvas, Node* root);
    Canvas& scratch();
    Canvas& frameCanvas() { return _canvas; }

private:
    void visit(Node* node);
    void drawNodeItself(Node* node);
    Canvas& target() { return *_target; }
    AffineTransform toPixels(const AffineTransform& nodeToWorld) const;
    Color4B withGlobalAlpha(const Color4B& c) const;

    int _width;
    int _height;
    Size _designSize{1024, 768};
    Canvas _canvas;
    std::unique_ptr<Canvas> _second;  // the other scene of a transition
    Canvas* _target;
    uint8_t _globalAlpha = 255;
};

}  // namespace engine
