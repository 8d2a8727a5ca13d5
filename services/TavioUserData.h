#pragma once
// Typed values kept in the engine's stored settings in scrambled form: the
// entry's key and its value are written as runs of decimal numbers and
// letters derived from a scrambling key built once at start-up from two key
// files among the assets (a built-in key takes its place when that fails).
// Entries left by the earlier plain form are moved into the scrambled form
// when read. Static members only; main (GL) thread only.
#include <string>

class TavioUserData {
public:
    TavioUserData() = delete;

    // Builds the scrambling key. Run once at start-up, before any save or load.
    static void init();

    // Saves and loads before init() log a warning and throw
    // std::invalid_argument("Belum di init") (the key is built then, so the
    // next call works).
    static void SaveStringData(const std::string& key, const std::string& value);
    static void SaveIntData(const std::string& key, int value);
    static void SaveBoolData(const std::string& key, bool value);
    static void SaveFloatData(const std::string& key, float value);

    static std::string LoadStringData(const std::string& key, const std::string& fallback);
    static int LoadIntData(const std::string& key, int fallback);
    static bool LoadBoolData(const std::string& key, bool fallback);
    static float LoadFloatData(const std::string& key, float fallback);

    // The key form under which `key` is stored in the engine's settings.
    static std::string storedKeyFor(const std::string& key);
    // True when the run-time key (from the key files) is in use.
    static bool usingRuntimeKey();
    // Forget the key (as before init()).
    static void resetForTests();

    // Asset names of the key files and the archive written from them.
    static const char* const kKeyFileFirst;   // "internal/data/aadt.tavio"
    static const char* const kKeyFileSecond;  // "internal/data/abdt.tavio"
    static const char* const kKeyArchive;     // "tbbt.zip"

private:
    static bool _setSuperKey();
    static void _setKey();
    static void _checkSuperKey();

    static std::string _EncryptString(const std::string& text, bool keyForm);
    static std::string _EncryptInt(int value);
    static std::string _EncryptFloat(float value);
    static std::string _EncryptBool(bool value);
    static std::string _DecryptString(const std::string& text);
    static int _DecryptInt(const std::string& text);
    static float _DecryptFloat(const std::string& text);
    static bool _DecryptBool(const std::string& text);

    static char _randomLetter();
    // The unscrambled stored text of `key`, when the stored entry differs
    // from the fallback text.
    static bool _readStored(const std::string& key, const std::string& fallbackText, std::string& text);

    static std::string _raw;        // the scrambling key
    static std::string _alphabets;  // private 52-letter alphabet (first 41 drawn from)
    static bool _runtimeKey;
};
