#pragma once
// Bits of the GL surface the platform is asked for when a view is created.
namespace engine {

struct GLContextAttrs {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
    int multisamplingCount = 0;
};

}  // namespace engine
