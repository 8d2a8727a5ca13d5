#pragma once
// What every story page's tests share: the frame's pictures, the sentence
// colours, and the rest pose of a page's picture parts.
#include <vector>

#include "platform/engine/base/Types.h"
#include "tests/screens/ScreenWorld.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct PartPose {
    engine::Vec2 position;
    float rotation;
    float scaleX;
    float scaleY;
    uint8_t opacity;
    bool visible;
};

class StoryPageTest : public screentest::ScreenTest {
protected:
    // The frame's buttons, toggle and text panel, at plausible sizes.
    void writeFramePictures() const;
    // Label `red` (0-based; -1 none) red, every other black.
    static void expectOnlyRed(const std::vector<engine::Label*>& labels, int red);
    static std::vector<PartPose> snapshot(const std::vector<engine::Sprite*>& parts);
    static void expectAtRest(const std::vector<engine::Sprite*>& parts, const std::vector<PartPose>& rest);
};
