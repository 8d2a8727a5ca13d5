/*
 * Keeps one application pointer and one settings object for the whole process, and gives the host
 * its start call and the answers about language, version and platform. Constructing an application
 * claims the pointer, so the newest one wins. Language and version are read from the settings at
 * each call, so a later setSettings shows at once.
 */
#include "platform/engine/app/Application.h"


#include "platform/engine/app/UrlOpener.h"
#include "platform/engine/scene/Director.h"

namespace engine {

namespace {

Application* sharedApplication = nullptr;

// Built on first use, so static initialisers in other files can call it.
ApplicationSettings& settings() {
    static ApplicationSettings value;
    return value;
}

struct LanguageCode {
    const char* code;
    LanguageType language;
};

const LanguageCode kLanguages[] = {
    {"en", LanguageType::ENGLISH},    {"id", LanguageType::INDONESIAN},
    {"in", LanguageType::INDONESIAN},  // Android's older code for Indonesian
    {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
    {"it", LanguageType::ITALIAN},    {"de", LanguageType::GERMAN},
    {"es", LanguageType::SPANISH},    {"nl", LanguageType::DUTCH},
    {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
    {"ja", LanguageType::JAPANESE},   {"pt", LanguageType::PORTUGUESE},
    {"ar", LanguageType::ARABIC},
};

}  // namespace

Application* Application::getInstance() { return sharedApplication; }
void Application::setSettings(const ApplicationSettings& value) { settings() = value; }
ApplicationSettings Application::getSettings() { return settings(); }

Application::Application() { sharedApplication = this; }

Application::~Application() {
    // A later application may have taken over; only our own slot is cleared.
    if (sharedApplication == this) sharedApplication = nullptr;
}

void Application::initGLContextAttrs() {}

void Application::setAnimationInterval(float interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

// Matches on the first two characters, case-sensitively: "pt-BR" becomes "pt" and gives
// PORTUGUESE, while "sv" is not in the table and falls back to ENGLISH.
LanguageType Application::getCurrentLanguage() {
    const std::string code = settings().languageCode.substr(0, 2);
    for (const auto& entry : kLanguages) {
        if (code == entry.code) return entry.language;
    }
    return LanguageType::ENGLISH;
}

// Gives the cut code even when the table lacks it, so "sv" stays "sv" here. The pointer holds only
// until the next call on this object or its destruction.
const char* Application::getCurrentLanguageCode() {
    _languageCode = settings().languageCode.substr(0, 2);
    return _languageCode.c_str();
}

Application::Platform Application::getTargetPlatform() { return Platform::OS_ANDROID; }

std::string Application::getVersion() { return settings().version; }

bool Application::openURL(const std::string& url) {
    std::shared_ptr<UrlOpener> opener = UrlOpener::current();
    return opener->openURL(url);
}

void Application::applicationScreenSizeChanged(int, int) {}

int Application::run() {
    initGLContextAttrs();
    return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
