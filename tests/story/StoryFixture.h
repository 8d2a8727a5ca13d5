#pragma once
// What every story page's tests share: the frame's pictures, the sentence
// colours, and the rest pose of a page's picture parts.
#include <string>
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

// One object's animation started by a tap: its hotspot is busy for
// `length` seconds, and each sound starts at its times (from the first
// sound's start).
struct ObjectSound {
    const char* name;
    std::vector<double> at;
};
struct ObjectRun {
    engine::Vec2 tap;
    int hotspot;
    double length;
    std::vector<ObjectSound> sounds;
};

class StoryPageTest : public screentest::ScreenTest {
protected:
    // Times of the effect's starts, relative to `since`.
    std::vector<double> timesOf(const std::string& name, double since) const;
    // Taps the object, then checks its busy window and its sounds' times.
    void expectObjectRun(const std::vector<bool>& animReady, const ObjectRun& run);
    // The frame's buttons, toggle and text panel, at plausible sizes.
    void writeFramePictures() const;
    // Label `red` (0-based; -1 none) red, every other black.
    static void expectOnlyRed(const std::vector<engine::Label*>& labels, int red);
    static std::vector<PartPose> snapshot(const std::vector<engine::Sprite*>& parts);
    static void expectAtRest(const std::vector<engine::Sprite*>& parts, const std::vector<PartPose>& rest);
};
