#pragma once
// A layer filled with one RGBA colour: colour in getColor/getDisplayedColor,
// alpha in getOpacity/getDisplayedOpacity.
#include "platform/engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();  // transparent black over the window
    static LayerColor* create(const Color4B& color);  // over the window
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    virtual bool initWithColor(const Color4B& color);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    // The colour with the displayed opacity as alpha, for drawing.
    Color4B getDisplayedColor4B() const;

protected:
    LayerColor() = default;
};

}  // namespace engine
