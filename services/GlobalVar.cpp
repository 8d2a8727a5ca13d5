// GlobalVar's hand-over statics and the stored voice language.
#include "services/GlobalVar.h"

#include "platform/engine/base/UserDefault.h"

namespace {
// Keeps the hand-over values in plain statics; only the language is also written to UserDefault,
// and `language` starts at 0 until getLanguage() loads the stored value.
const char* const kLanguageKey = "USER_LANG";
}

int GlobalVar::resultsGame = 0;
int GlobalVar::resultsStar = 0;
int GlobalVar::language = 0;

int GlobalVar::getLanguage() {
    language = engine::UserDefault::getInstance()->getIntegerForKey(kLanguageKey, 0);
    return language;
}

void GlobalVar::setLanguage(int value) {
    language = value;
    engine::UserDefault::getInstance()->setIntegerForKey(kLanguageKey, value);
}
