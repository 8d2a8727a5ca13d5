#pragma once
// The scene of the golden picture: a colour layer, a turned, scaled, flipped
// and tinted picture, a label and additive particles, stepped to a fixed
// moment. Shared by the golden test and the tool that wrote the golden file.
#include <string>

#include "platform/engine/render/Image.h"

namespace goldenscene {

constexpr int kWidth = 256;
constexpr int kHeight = 192;

// Builds the scene on a reset director, renders it at kWidth x kHeight and
// answers the frame. The caller resets the engine afterwards.
engine::Image render(const std::string& fixtureDir);

}  // namespace goldenscene
