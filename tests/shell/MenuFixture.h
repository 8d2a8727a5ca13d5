#pragma once
// The main menu's pictures at plausible sizes, and the places to touch.
#include "tests/screens/ScreenWorld.h"

class SceneMenu;

class MenuTest : public screentest::ScreenTest {
protected:
    // Writes the menu's pictures and sounds, runs the menu and lets its
    // opening end (0.6 s) unless `settle` is false.
    SceneMenu* openMenu(bool settle = true);
    SceneMenu* menu() const;
    // A press released where it went down.
    void press(float x, float y) { tap(x, y); }

    // Where things are once the menu rests.
    static constexpr float kPlayX = 762, kPlayY = 260;
    static constexpr float kStoryX = 462, kStoryY = 260;
    static constexpr float kParentsX = 885, kParentsY = 725;
    static constexpr float kMoreX = 924, kMoreY = 110;
    static constexpr float kTitleX = 612, kTitleY = 600;
    static constexpr float kCharaX = 200, kCharaY = 140;
    static constexpr float kCloseX = 970, kCloseY = 714;
    static constexpr float kAutoX = 292, kAutoY = 60;
    static constexpr float kByMyselfX = 732, kByMyselfY = 60;
    static constexpr float kMusicX = 725, kMusicY = 725;
};
