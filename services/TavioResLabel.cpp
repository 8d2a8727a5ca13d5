// Label factories of TavioRes: the engine's labels with the resources root
// in front of the font.
#include "platform/engine/render/Label.h"
#include "services/TavioRes.h"

using namespace engine;

// Uses the root as it stands in respath, without the reload from the store that getResourcesPath
// may do, so the root must be set before labels are made.
Label* TavioRes::createLabelTTF(std::string text, std::string fontFile, float fontSize, const Size& dimensions,
                                TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return Label::createWithTTF(text, respath + fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* TavioRes::createLabelTTF(const TTFConfig& config, std::string text, TextHAlignment hAlignment,
                                int maxLineWidth) {
    // The root goes into a copy, so a caller can use one config for many labels without the root
    // piling up in front of its font path.
    TTFConfig rooted = config;
    rooted.fontFilePath = respath + config.fontFilePath;
    return Label::createWithTTF(rooted, text, hAlignment, maxLineWidth);
}

// The font name gets the root too; with an empty root it reaches the engine unchanged.
Label* TavioRes::createLabelSystemFont(std::string text, std::string fontName, float fontSize,
                                       const Size& dimensions, TextHAlignment hAlignment,
                                       TextVAlignment vAlignment) {
    return Label::createWithSystemFont(text, respath + fontName, fontSize, dimensions, hAlignment, vAlignment);
}
