#pragma once
// A tiny assets folder for the road from the splash through the main menu to
// story page 1 and back: plain coloured pictures at plausible sizes for every
// picture those screens touch or hit-test, and short quiet sounds for their
// jingles, narration and clicks. Anything else stays missing (logged, and
// replaced by empty nodes), as with an incomplete pack.
#include <string>

class RoadAssets {
public:
    RoadAssets() = delete;
    // Writes the folder's files below `root` (made when missing); answers
    // false when one of them could not be written.
    static bool write(const std::string& root);
    // Seconds of each narration clip of page 1.
    static constexpr double kNarrationSeconds = 3.0;
};
