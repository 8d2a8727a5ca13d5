#pragma once
// The story mode handed from the main menu to the story pages, and two
// layout numbers. Data only; never instantiated.

class CustomVar {
public:
    CustomVar() = delete;

    static bool autoPlay;     // the story runs by itself (auto-play mode)
    static bool playVoice;    // narration is heard
    static int numScene;      // story pages offered by the page chooser
    static float dyNextPrev;  // free height below Prev and Next (their y is this + 50)
};
