#pragma once
// The engine's application base. The object registers itself as the shared
// application when it is constructed (and stops being it when destroyed);
// the host drives it: run() when the surface is ready, the background and
// foreground hooks when the activity pauses and resumes.
#include <string>

namespace engine {

enum class LanguageType {
    ENGLISH,
    INDONESIAN,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    PORTUGUESE,
    ARABIC,
};

struct ApplicationSettings {
    std::string languageCode = "en";  // ISO 639-1, as the device reports it
    std::string version = "1.0";      // the application's version text
};

class Application {
public:
    enum class Platform { OS_ANDROID, OS_LINUX };

    // The shared application, or null while none exists.
    static Application* getInstance();
    static void setSettings(const ApplicationSettings& settings);
    static ApplicationSettings getSettings();

    // Virtual slots in this order: destructor, launch, background,
    // foreground, GL context, then the inherited operations.
    virtual ~Application();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs();

    virtual void setAnimationInterval(float interval);
    virtual LanguageType getCurrentLanguage();
    virtual const char* getCurrentLanguageCode();
    virtual Platform getTargetPlatform();
    virtual std::string getVersion();
    // Opens the address in the system browser; false when it was refused.
    virtual bool openURL(const std::string& url);
    virtual void applicationScreenSizeChanged(int newWidth, int newHeight);

    // The host's start: context attributes first, then the launch. Answers
    // 0 when the launch succeeded.
    int run();

protected:
    Application();

private:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    std::string _languageCode;  // keeps getCurrentLanguageCode's text alive
};

}  // namespace engine
