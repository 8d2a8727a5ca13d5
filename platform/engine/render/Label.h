#pragma once
// Text labels drawn from FreeType glyphs: TrueType labels (a font file) and
// system-font labels (a font name; the system font of FontSettings when the
// name is no font file). The content size is the real size of the text, or
// the box when one is given.
#include <memory>
#include <string>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/TextLayout.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class FontFace;

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    TTFConfig() = default;
    TTFConfig(const std::string& path, float size) : fontFilePath(path), fontSize(size) {}
};

class Label : public Node {
public:
    enum class Overflow {
        NONE,           // the box (if any) is the content size; text may run past it
        CLAMP,          // text outside the box is cut off
        SHRINK,         // the font shrinks until the text fits the box
        RESIZE_HEIGHT,  // the height follows the text; the width wraps
    };

    // A label with no font: it keeps its text and draws nothing.
    static Label* create();
    // Null when the font file is missing or unreadable (no label).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    int getStringNumLines() const { return static_cast<int>(_layout.lines.size()); }

    // Multiplies with the node colour and opacity.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(_hAlign, v); }
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    TextVAlignment getVerticalAlignment() const { return _vAlign; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    float getWidth() const { return _dimensions.width; }
    float getHeight() const { return _dimensions.height; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }

    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }

    // False (and nothing changes) when the font cannot be opened.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _config; }
    bool isSystemFont() const { return _systemFont; }
    const std::string& getSystemFontName() const { return _systemFontName; }
    void setSystemFontName(const std::string& font);
    float getSystemFontSize() const { return _config.fontSize; }
    void setSystemFontSize(float size);
    float getLineHeight() const;
    // The size used to draw after SHRINK (the configured size otherwise).
    float getRenderedFontSize() const { return _renderedSize; }

    const TextLayout& getLayout() const { return _layout; }
    const Image& getTextImage() const { return _image; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label() = default;
    static Label* finish(Label* label, std::shared_ptr<FontFace> face, const std::string& text);
    bool initWithFace(std::shared_ptr<FontFace> face, const std::string& text);
    void relayout();
    TextLayoutRequest request() const;

    std::shared_ptr<FontFace> _face;      // the configured size
    std::shared_ptr<FontFace> _drawFace;  // the size drawn (differs after SHRINK)
    TTFConfig _config;
    bool _systemFont = false;
    std::string _systemFontName;
    std::string _text;
    Color4B _textColor = Color4B::WHITE;
    TextHAlignment _hAlign = TextHAlignment::LEFT;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    Size _dimensions;
    float _maxLineWidth = 0.f;
    Overflow _overflow = Overflow::NONE;
    float _renderedSize = 0.f;
    TextLayout _layout;
    Image _image;
};

}  // namespace engine
