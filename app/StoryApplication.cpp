/*
 * Launching readies the view and frame loop, then the sound stream limit, the user data and the
 * shared page state, and runs the splash scene last, so the first scene finds them all set. Going
 * to the background stops the director's animation and pauses the sound; coming back restarts
 * both. One flag links those two steps: music that was not playing beforehand is not resumed on
 * return.
 */
#include "app/StoryApplication.h"

#include "platform/engine/app/GLView.h"
#include "platform/engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/TavioAudio.h"
#include "services/TavioUserData.h"

#include "shell/SceneSplash.h"

using namespace engine;

namespace {

const Size designResolutionSize(1024.0f, 768.0f);
const float kFrameInterval = 1.0f / 60.0f;
const int kMaxSoundStreams = 12;

void frameLoopDefaults(Director* director) {
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
}

}  // namespace

StoryApplication::StoryApplication() = default;

// Only the base's work.
StoryApplication::~StoryApplication() = default;

void StoryApplication::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

bool StoryApplication::applicationDidFinishLaunching() {
    _wasMusicPlaying = false;
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) {
        view = GLView::create("Lumakisa");
        director->setOpenGLView(view);
    }
    frameLoopDefaults(director);

    // Fixed height first; a screen wider than the design space would then
    // show more than the pages are drawn for, so it gets side bands instead.
    view->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                  ResolutionPolicy::FIXED_HEIGHT);
    // With the height held at 768, the width follows the screen's shape: 1920 x 1080 gives about
    // 1365, over 1024, so SHOW_ALL takes over, while 1600 x 1200 gives exactly 1024 and keeps
    // FIXED_HEIGHT.
    if (director->getWinSize().width > designResolutionSize.width) {
        view->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                      ResolutionPolicy::SHOW_ALL);
    }
    frameLoopDefaults(director);

    TavioAudio::setMaxStream(kMaxSoundStreams);
    TavioUserData::init();
    CustomVar::dyNextPrev = 0.0f;
    director->runWithScene(SceneSplash::scene());
    return true;
}

void StoryApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    TavioAudio::pauseAllEffects();
    // Read ahead of the pause below, so the flag records what was playing before this method
    // touched the music.
    _wasMusicPlaying = TavioAudio::isBackgroundMusicPlaying();
    if (_wasMusicPlaying) TavioAudio::pauseBackgroundMusic();
}

void StoryApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    TavioAudio::resumeAllEffects();
    if (_wasMusicPlaying) TavioAudio::resumeBackgroundMusic();
}
