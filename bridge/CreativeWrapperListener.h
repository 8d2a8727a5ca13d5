#pragma once
// Receives the events of the Java wrapper class CreativeWrapper: a copied
// file, and the application's own pause and resume reports. Static members
// only; never instantiated. Runs on the thread the Java part calls from,
// which is the engine's main thread.
#include <string>

class CreativeWrapperListener {
public:
    CreativeWrapperListener() = delete;

    // Shows the path in the engine's message box, titled "Screenshot Captured".
    static void onCopyFileToSDSuccess(std::string path);
    // Stops the frame loop, pauses the effects and any playing music; it
    // remembers nothing.
    static void onAppPaused();
    // Starts the frame loop, resumes the effects and, in every case, the music.
    static void onAppResumed();
};
