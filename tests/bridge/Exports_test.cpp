// The shared library exports exactly what the Java part and the system's
// callers need: the call-outs under their plain names, the native callbacks
// and the engine glue's natives under the JNI naming rule, and the library's
// load and unload hooks. Everything else of ours stays hidden. Read from the
// dynamic symbol table with nm -D.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "tests/bridge/CallOutTable.h"

namespace {

// Defined dynamic symbols: name -> nm type letter.
std::map<std::string, char> dynamicSymbols(const std::string& library) {
    std::map<std::string, char> symbols;
    // The option --defined-only leaves out what the library merely imports. The quotes keep a path
    // with spaces in one piece for the shell, and nm's own complaints are dropped, so a failed run
    // shows up only as an empty map.
    const std::string command = "nm -D --defined-only '" + library + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return symbols;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        // A line such as "0000000000001130 T JNI_OnLoad" gives three fields; a line with fewer is
        // skipped. A successful read leaves at least one character in type, so type[0] exists.
        if (fields >> address >> type >> name) symbols[name] = type[0];
    }
    pclose(pipe);
    return symbols;
}

// These names follow the JNI rule Java_ + class path with underscores + method, which is how a JVM
// finds a native method that was not registered by hand. Renaming a package, class or method on
// the Java side breaks the link until the export is renamed too.
const char* const kCallbacks[] = {
    "Java_com_taviolab_wrapper_CreativeWrapper_onCopyFileToSDSuccess",
    "Java_com_taviolab_wrapper_CreativeWrapper_onAppPaused",
    "Java_com_taviolab_wrapper_CreativeWrapper_onAppResumed",
    "Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown",
    "Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialShown",
    "Java_com_taviolab_library_ChartboostWrapper_onInterstitialShown",
    "Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialShown",
    "Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed",
    "Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialDismissed",
    "Java_com_taviolab_library_ChartboostWrapper_onInterstitialDismissed",
    "Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialDismissed",
    "Java_com_taviolab_library_AdMobBannerWrapper_onBannerLoaded",
    "Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerLoaded",
    "Java_com_taviolab_library_KidozBannerWrapper_onBannerLoaded",
    "Java_com_taviolab_library_AdMobBannerWrapper_onBannerNotLoaded",
    "Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerNotLoaded",
    "Java_com_taviolab_library_KidozBannerWrapper_onBannerNotLoaded",
};

// The engine's Android glue: the natives of its Java side's glue class.
const char* const kGlue[] = {
    "Java_com_taviolab_stub_EngineGlue_nativeSetPaths",     "Java_com_taviolab_stub_EngineGlue_nativeSetTrace",
    "Java_com_taviolab_stub_EngineGlue_nativeSetOffline",   "Java_com_taviolab_stub_EngineGlue_nativeSetSeed",
    "Java_com_taviolab_stub_EngineGlue_nativeInit",         "Java_com_taviolab_stub_EngineGlue_nativeRender",
    "Java_com_taviolab_stub_EngineGlue_nativeTouchesBegin", "Java_com_taviolab_stub_EngineGlue_nativeTouchesMove",
    "Java_com_taviolab_stub_EngineGlue_nativeTouchesEnd",   "Java_com_taviolab_stub_EngineGlue_nativeTouchesCancel",
    "Java_com_taviolab_stub_EngineGlue_nativeKeyEvent",     "Java_com_taviolab_stub_EngineGlue_nativeOnPause",
    "Java_com_taviolab_stub_EngineGlue_nativeOnResume",     "Java_com_taviolab_stub_EngineGlue_nativeScreenshot",
    "Java_com_taviolab_stub_EngineGlue_nativeIsEnded",
};

// The call-outs come from the table shared with the other bridge tests, so a row added there is
// expected here without further work. Being a set, it drops duplicates, and a name listed twice
// does not show up in its size.
std::set<std::string> expectedExports() {
    std::set<std::string> names{"JNI_OnLoad", "JNI_OnUnload"};
    for (const char* name : kGlue) names.insert(name);
    for (const CallOutCase& c : callOutTable()) names.insert(c.callOut);
    for (const char* name : kCallbacks) names.insert(name);
    return names;
}

// The first name of a mangled C++ symbol ("engine" for engine::Foo::bar),
// or "" when it lies in the standard library.
std::string outerName(const std::string& mangled) {
    // The name must start with "_Z", as it does for both callers. The steps below skip the
    // optional prefixes of the Itanium C++ mangling in the order in which they can occur, so their
    // order matters.
    size_t p = 2;  // after "_Z"
    // Two-letter codes for vtables, type information, thread-local helpers and guard variables
    // stand before the name they belong to: "_ZTV9SceneMenu" moves on from "TV" to "9SceneMenu".
    // At most one is skipped.
    for (const char* special : {"TV", "TI", "TS", "TH", "TW", "GV"})
        if (mangled.compare(p, 2, special) == 0) { p += 2; break; }
    // An entity inside a function has the function's own name first. For
    // "_ZZN9GlobalVar4initEvE1x" this skips the second Z, the next step skips the N, and the name
    // read is GlobalVar, the owner of the function.
    if (p < mangled.size() && mangled[p] == 'Z') ++p;  // local entity
    // N opens a nested name and may be followed by qualifiers of a member function, as the K for
    // const in "_ZNK6engine16JniReportCapture5countEv".
    if (p < mangled.size() && mangled[p] == 'N') ++p;
    while (p < mangled.size() && (mangled[p] == 'K' || mangled[p] == 'V' || mangled[p] == 'r')) ++p;
    // Each component is written as its length in decimal and then its text, so
    // "16JniReportCapture" reads 1, then 1 * 10 + 6 = 16. The cast to unsigned char is needed
    // because isdigit is undefined for negative values.
    size_t length = 0;
    while (p < mangled.size() && isdigit(static_cast<unsigned char>(mangled[p])))
        length = length * 10 + static_cast<size_t>(mangled[p++] - '0');
    // Standard library names begin with an abbreviation such as St instead of a digit, so the
    // length stays 0 and the answer is "".
    return length ? mangled.substr(p, length) : "";
}

// Takes the result of outerName, not a mangled name. The empty string matches neither the prefixes
// nor the exact names, which is how instantiations of standard templates pass.
bool isOurs(const std::string& name) {
    static const std::set<std::string> exact{"engine",    "lumakisa",         "GlobalVar",
                                             "CustomVar", "StoryApplication", "CreativeWrapperListener",
                                             "PlayEffect"};
    // rfind with position 0 can match only at the start, so this is a prefix test: TavioAds and
    // SceneMenu match, while a name with Scene in its middle does not.
    for (const char* prefix : {"Tavio", "Scene", "Jni"})
        if (name.rfind(prefix, 0) == 0) return true;
    return exact.count(name) > 0;
}

class LibraryExports : public ::testing::Test {
protected:
    // Runs nm afresh for each test of the fixture. The assertion matters most to the test that
    // walks over the symbols found, since with an empty map its loop would have nothing to check
    // and it would pass.
    void SetUp() override {
        symbols = dynamicSymbols(LK_TEST_LIBRARY);
        ASSERT_FALSE(symbols.empty()) << "nm could not read " << LK_TEST_LIBRARY;
    }
    std::map<std::string, char> symbols;
};

// The other tests only walk over the lists, so a name dropped from both a list and the library
// would go unnoticed without these counts. A deliberate change to a list has to change its number
// here.
TEST_F(LibraryExports, ListsHoldEveryCallOutAndCallback) {
    EXPECT_EQ(callOutTable().size(), 55u);
    // 3 of CreativeWrapper, 6 for interstitials shown, 6 for dismissed, 3 for banners loaded and 3
    // for not loaded make 21.
    EXPECT_EQ(sizeof kCallbacks / sizeof kCallbacks[0], 21u);
    EXPECT_EQ(sizeof kGlue / sizeof kGlue[0], 15u);
}

TEST_F(LibraryExports, EveryNamedExportIsAFunctionOfTheLibrary) {
    for (const std::string& name : expectedExports()) {
        const auto found = symbols.find(name);
        // This has to be an ASSERT because the next line dereferences the iterator. The test
        // therefore stops at the first missing name, while a wrong type lets it go on.
        ASSERT_NE(found, symbols.end()) << name << " is not exported";
        // T is nm's letter for a global symbol in the code section. A weak function (W) or a data
        // object (D) under the right name fails here.
        EXPECT_EQ(found->second, 'T') << name;
    }
}

TEST_F(LibraryExports, NothingElseOfOursIsExported) {
    const std::set<std::string> expected = expectedExports();
    // Names that the linker and the C runtime's start files can add to a shared library by
    // themselves. They are tolerated, not required.
    const std::set<std::string> toolchain{"_init", "_fini", "_edata", "_end", "__bss_start"};
    for (const auto& [name, type] : symbols) {
        // Mangled names are judged by their owner, because template instantiations from the
        // standard library may legitimately appear among them. Plain C names have no such excuse
        // and must be on one of the two lists.
        if (name.rfind("_Z", 0) == 0) {
            EXPECT_FALSE(isOurs(outerName(name))) << name << " (" << type << ") leaks out of the library";
        } else {
            const bool allowed = expected.count(name) || toolchain.count(name);
            EXPECT_TRUE(allowed) << name << " (" << type << ") is exported but not named";
        }
    }
}

// Checks the parser without the library, with rows for a nested name, a const member, a vtable, a
// local entity and two standard library names. A parser that answered "" too often would make the
// leak test above pass for the wrong reason.
TEST(MangledNames, OuterNameFindsTheFirstComponent) {
    const struct {
        const char* mangled;
        const char* outer;
    } cases[] = {
        {"_ZN6engine9JniHelper6getEnvEv", "engine"},
        {"_ZNK6engine16JniReportCapture5countEv", "engine"},
        {"_ZN8TavioAds10hideBannerEv", "TavioAds"},
        {"_ZTV9SceneMenu", "SceneMenu"},
        {"_ZZN9GlobalVar4initEvE1x", "GlobalVar"},
        {"_ZNSt6vectorIiSaIiEE17_M_realloc_insertEv", ""},
        {"_ZSt4cout", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(outerName(c.mangled), c.outer) << c.mangled;
}

}  // namespace
