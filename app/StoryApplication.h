#pragma once
// The application object: the one object through which the engine drives
// the life of the system. It gives the GL context attributes, launches (view,
// design resolution, sound streams, user-data store, first scene) and pauses
// and resumes the frame loop and the sound around the background.
#include "platform/engine/app/Application.h"
#include "platform/engine/base/Types.h"

class StoryApplication : private engine::Application {
public:
    StoryApplication();
    ~StoryApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
    // The screens stay laid out for the design space of the launch: a screen
    // of another size (a desktop window resized) shows all of it, with bands
    // where the shapes differ, instead of cutting it or leaving it off-centre.
    void applicationScreenSizeChanged(int newWidth, int newHeight) override;

private:
    // Whether music was playing when the application last went to the
    // background.
    bool _wasMusicPlaying = false;
    // The design space the launch settled on.
    engine::Size _laidOut;
};
