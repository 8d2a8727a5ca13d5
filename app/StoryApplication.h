#pragma once
// The application object: the one object through which the engine drives
// the life of the system. It gives the GL context attributes, launches (view,
// design resolution, sound streams, user-data store, first scene) and pauses
// and resumes the frame loop and the sound around the background.
#include "platform/engine/app/Application.h"

class StoryApplication : private engine::Application {
public:
    StoryApplication();
    ~StoryApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

private:
    // Whether music was playing when the application last went to the
    // background.
    bool _wasMusicPlaying = false;
};
