/*
 * Shows a text as one picture rendered ahead of drawing. The factories that take a font look up
 * the face first, fill in the fields and go through finish to the first relayout; setters that
 * affect the layout store their value and call relayout again, which keeps layout, picture and
 * content size in step. _face is the face asked for, _drawFace the one the text was laid out with,
 * which is smaller after a shrink. Colour and opacity are applied only in draw, so changing them
 * needs no relayout.
 */
#include "platform/engine/render/Label.h"

#include <cmath>

#include "platform/engine/render/FontCache.h"
#include "platform/engine/render/FontFace.h"
#include "platform/engine/render/Renderer.h"

namespace engine {
namespace {

// Multiplies two 0..255 values as fractions of 255, rounded to the nearest: 255 leaves the other
// value as it is, and 128 by 128 gives 16511 / 255 = 64.
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

// The factories' last step: lay the text out, or give nothing.
Label* Label::finish(Label* label, std::shared_ptr<FontFace> face, const std::string& text) {
    if (!label->initWithFace(std::move(face), text)) {
        // The label is not in the autorelease pool yet, so it is deleted directly.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// Starts without a face: the text and layout setters store their values, but relayout returns
// early until a font setter finds a face.
Label* Label::create() {
    auto* label = new Label();
    return autoreleasedIfInit(label, label->Node::init());
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto face = FontCache::getInstance()->getFace(fontFile, fontSize);
    if (!face) return nullptr;
    auto* label = new Label();
    label->_config = TTFConfig(fontFile, fontSize);
    label->_dimensions = dimensions;
    label->_hAlign = h;
    label->_vAlign = v;
    return finish(label, face, text);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment h, int maxLineWidth) {
    auto face = FontCache::getInstance()->getFace(config.fontFilePath, config.fontSize);
    if (!face) return nullptr;
    auto* label = new Label();
    label->_config = config;
    label->_hAlign = h;
    label->_maxLineWidth = maxLineWidth > 0 ? static_cast<float>(maxLineWidth) : 0.f;
    return finish(label, face, text);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto face = FontCache::getInstance()->getSystemFace(font, fontSize);
    if (!face) return nullptr;
    auto* label = new Label();
    label->_systemFont = true;
    label->_systemFontName = font;
    // Stores the path of the face really found, which may be the fallback font, while
    // _systemFontName keeps the name asked for.
    label->_config = TTFConfig(face->getPath(), fontSize);
    label->_dimensions = dimensions;
    label->_hAlign = h;
    label->_vAlign = v;
    return finish(label, face, text);
}

bool Label::initWithFace(std::shared_ptr<FontFace> face, const std::string& text) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    _face = std::move(face);
    _text = text;
    relayout();
    return true;
}

TextLayoutRequest Label::request() const {
    TextLayoutRequest r;
    r.text = _text;
    r.maxLineWidth = _maxLineWidth;
    r.box = _dimensions;
    // The height is left out of the request only; _dimensions keeps it for a later change of
    // overflow mode.
    if (_overflow == Overflow::RESIZE_HEIGHT) r.box.height = 0;
    r.hAlign = _hAlign;
    r.vAlign = _vAlign;
    return r;
}

void Label::relayout() {
    if (!_face) return;
    // Each relayout starts from the full-size face, so a label that shrank for a long text grows
    // back for a short one.
    _drawFace = _face;
    const TextLayoutRequest req = request();
    _layout = TextLayout::make(*_drawFace, req);
    if (_overflow == Overflow::SHRINK && _dimensions.width > 0 && _dimensions.height > 0) {
        // One point at a time: few labels shrink, and only on a text change.
        float size = _config.fontSize;
        // From 12.5 the sizes tried are 11.5, 10.5 and so on to 1.5 and then 1, where the loop
        // ends even if the text still does not fit.
        while (size > 1.f && (_layout.textHeight > _dimensions.height || _layout.textWidth > _dimensions.width)) {
            size = std::max(1.f, size - 1.f);
            auto smaller = FontCache::getInstance()->getFace(_face->getPath(), size);
            // Leaving here keeps the last face and layout, which still belong together.
            if (!smaller) break;
            _drawFace = smaller;
            _layout = TextLayout::make(*_drawFace, req);
        }
    }
    _renderedSize = _drawFace->getSize();
    _image = _layout.rasterize(*_drawFace);
    setContentSize(_layout.size);
}

void Label::setString(const std::string& text) {
    // A relayout rasterises the whole text again, so an unchanged value returns early, as in the
    // other layout setters.
    if (text == _text) return;
    _text = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) { _textColor = color; }

void Label::setAlignment(TextHAlignment h) { setAlignment(h, _vAlign); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == _hAlign && v == _vAlign) return;
    _hAlign = h;
    _vAlign = v;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Negative sides become 0 before the comparison, so -5 on a side that is already 0 counts as
    // no change.
    const Size d(std::max(0.f, width), std::max(0.f, height));
    if (d == _dimensions) return;
    _dimensions = d;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    width = std::max(0.f, width);
    if (width == _maxLineWidth) return;
    _maxLineWidth = width;
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == _overflow) return;
    _overflow = overflow;
    relayout();
}

// When the font cannot be opened the label keeps its old face, settings and picture. Success ends
// system-font mode, so a later setSystemFontSize goes by the file path.
bool Label::setTTFConfig(const TTFConfig& config) {
    auto face = FontCache::getInstance()->getFace(config.fontFilePath, config.fontSize);
    if (!face) return false;
    _face = face;
    _config = config;
    _systemFont = false;
    relayout();
    return true;
}

void Label::setSystemFontName(const std::string& font) {
    auto face = FontCache::getInstance()->getSystemFace(font, _config.fontSize);
    if (!face) return;
    _systemFont = true;
    _systemFontName = font;
    _face = face;
    // getSystemFace may have fallen back to another file, so the path is taken from the face, not
    // from the name.
    _config.fontFilePath = face->getPath();
    relayout();
}

void Label::setSystemFontSize(float size) {
    // A system font is looked up again by the name asked for, so the fallback is decided anew;
    // otherwise the stored path is used.
    auto face = _systemFont ? FontCache::getInstance()->getSystemFace(_systemFontName, size)
                            : FontCache::getInstance()->getFace(_config.fontFilePath, size);
    if (!face) return;
    _face = face;
    _config.fontSize = size;
    relayout();
}

// Taken from the face in use, so after a shrink this is the line height of the smaller size.
float Label::getLineHeight() const { return _drawFace ? _drawFace->getLineHeight() : 0.f; }

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_image.isEmpty() || _layout.glyphs.empty()) return;
    const Color3B& c = getDisplayedColor();
    // The label's own colour and the node's displayed colour multiply channel by channel, and so
    // do the opacities: alpha 200 at opacity 128 gives 100.
    const Color4B tint(mul(_textColor.r, c.r), mul(_textColor.g, c.g), mul(_textColor.b, c.b),
                       mul(_textColor.a, getDisplayedOpacity()));
    const float w = static_cast<float>(_image.getWidth()), h = static_cast<float>(_image.getHeight());
    const float top = getContentSize().height;
    // The picture's top row sits at the content's top edge.
    const Vec2 quad[4] = {{0, top - h}, {w, top - h}, {w, top}, {0, top}};
    // Node y runs up while texel y runs down, so texel y is top minus node y. With a content
    // height of 30 and a picture 20 high, the quad spans y 10 to 30, and those edges map to texel
    // y 20 and 0.
    AffineTransform toTexel;
    toTexel.a = 1.f;
    toTexel.d = -1.f;
    toTexel.ty = top;
    renderer.drawTexturedPolygon(_image, quad, 4, nodeToWorld, toTexel, Rect(0, 0, w, h), tint, BlendMode::NORMAL);
}

}  // namespace engine
