/*
 * Prepares the main menu for tests: it registers the pictures and sounds, runs the scene,
 * optionally lets it settle, and returns the menu layer. The assets come first so that they are in
 * place when the scene is built. Tests then touch the header's fixed positions, which hold only
 * once the menu rests.
 */
#include "tests/shell/MenuFixture.h"

#include "platform/engine/scene/Scene.h"
#include "shell/SceneMenu.h"

using namespace screentest;

SceneMenu* MenuTest::openMenu(bool settle) {
    pictures({{"BackgroundMenu.jpg", 1024, 768},   {"Chara1.png", 200, 250},
              {"Title.png", 500, 200},             {"ButtonBermain.png", 200, 100},
              {"ButtonCerita.png", 200, 100},      {"LogoNilo.png", 100, 80},
              {"ButtonKhususOrangTua.png", 120, 80}, {"ButtonMusicOn.png", 100, 100},
              {"ButtonMusicOff.png", 100, 100},    {"BackgroundNotif.jpg", 1024, 768},
              {"PanelDialog.png", 800, 500},       {"PanelButtonSetting.png", 600, 100},
              {"TeksReview.png", 600, 100},        {"ButtonClose.png", 80, 80},
              {"ButtonReview.png", 200, 80},       {"ButtonKeluar.png", 150, 80},
              {"PanelPilihHalaman.png", 1000, 700}, {"TitlePilihPermainan.png", 400, 80},
              {"ButtonPermainan1.png", 250, 300},  {"ButtonPermainan2.png", 250, 300},
              {"ButtonPermainan3.png", 250, 300},  {"TitlePilihHalaman.png", 400, 80},
              {"GlowPreviewScene.png", 260, 200},  {"ButtonOtomatis.png", 300, 90},
              {"ButtonBacaSendiri.png", 300, 90},  {"SplashStar.png", 16, 16}});
    // File names count from 1, so this covers PreviewScene1.png to PreviewScene8.png, and the next
    // loop IconMore1.png to IconMore4.png.
    for (int i = 1; i <= 8; ++i) picture("PreviewScene" + std::to_string(i) + ".png", 240, 150);
    for (int i = 1; i <= 4; ++i) rawPicture("internal/MoreApps/IconMore" + std::to_string(i) + ".png", 120, 120);
    rawPicture("internal/MoreApps/ButtonMore.png", 150, 150);
    rawPicture("internal/AdColor.png", 40, 40);
    sounds({"sfx/touch", "sfx/title", "sfx/Shared/03Tito", "sfx/title_pilih_bermain"});
    sound("sfx/theme", 5.0);
    run(SceneMenu::scene());
    // Skipping this step returns the menu in the middle of its opening, where the resting
    // positions do not yet apply.
    if (settle) step(0.6);
    // Looked up only after the step, so the caller gets the layer that is on screen at that
    // moment.
    return menu();
}

SceneMenu* MenuTest::menu() const { return screenAs<SceneMenu>(); }
