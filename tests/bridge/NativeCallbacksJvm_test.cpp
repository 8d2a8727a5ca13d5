// The shared library loaded as the Java part loads it (System.load from a
// Java class), so the JVM itself resolves the native methods to its exports.
//
// The library keeps its own copy of the bridge, hidden from this test
// executable (which drives its own, statically linked copy elsewhere). Its
// state is reached here only through what it exports.
#include <dlfcn.h>

#include "tests/platform/jni/JvmTest.h"

namespace {

struct NativeMethod {
    const char* className;
    const char* method;
};

const NativeMethod kAdCallbacks[] = {
    {"com/taviolab/library/AmazonInterstitialAdsWrapper", "onAmazonInterstitialShown"},
    {"com/taviolab/library/AdMobInterstitialAdsWrapper", "onInterstitialShown"},
    {"com/taviolab/library/VmaxInterstitialWrapper", "onInterstitialShown"},
    {"com/taviolab/library/ChartboostWrapper", "onInterstitialShown"},
    {"com/taviolab/library/InmobiInterstitialAdsWrapper", "onInterstitialShown"},
    {"com/taviolab/library/KidozInterstitialAdsWrapper", "onInterstitialShown"},
    {"com/taviolab/library/AmazonInterstitialAdsWrapper", "onAmazonInterstitialDismissed"},
    {"com/taviolab/library/AdMobInterstitialAdsWrapper", "onInterstitialDismissed"},
    {"com/taviolab/library/VmaxInterstitialWrapper", "onInterstitialDismissed"},
    {"com/taviolab/library/ChartboostWrapper", "onInterstitialDismissed"},
    {"com/taviolab/library/InmobiInterstitialAdsWrapper", "onInterstitialDismissed"},
    {"com/taviolab/library/KidozInterstitialAdsWrapper", "onInterstitialDismissed"},
    {"com/taviolab/library/AdMobBannerWrapper", "onBannerLoaded"},
    {"com/taviolab/library/InmobiBannerAdsWrapper", "onBannerLoaded"},
    {"com/taviolab/library/KidozBannerWrapper", "onBannerLoaded"},
    {"com/taviolab/library/AdMobBannerWrapper", "onBannerNotLoaded"},
    {"com/taviolab/library/InmobiBannerAdsWrapper", "onBannerNotLoaded"},
    {"com/taviolab/library/KidozBannerWrapper", "onBannerNotLoaded"},
};

class LoadedLibrary : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        ASSERT_TRUE(standIn.loadLibrary(LK_TEST_LIBRARY)) << standIn.lastError();
    }
};

TEST_F(LoadedLibrary, LoadHookHandsTheJvmToTheLibrarysBridge) {
    void* library = dlopen(LK_TEST_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the JVM did not load the library";
    using PackageName = std::string (*)();
    auto packageName = reinterpret_cast<PackageName>(dlsym(library, "getPackageName"));
    ASSERT_NE(packageName, nullptr);
    standIn.setString("com/taviolab/wrapper/CreativeWrapper.getPackageName", u"com.taviolab.lumakisa");
    EXPECT_EQ(packageName(), "com.taviolab.lumakisa");
    dlclose(library);
}

TEST_F(LoadedLibrary, LoadingAgainIsHarmless) { EXPECT_TRUE(standIn.loadLibrary(LK_TEST_LIBRARY)) << standIn.lastError(); }

TEST_F(LoadedLibrary, EveryAdCallbackLinksAndChangesNothingBeforeTheFirstHide) {
    // A fresh library has not hidden the banner yet, so even banner reports
    // leave the Java part alone.
    for (const NativeMethod& m : kAdCallbacks) {
        EXPECT_TRUE(standIn.callStaticVoid(m.className, m.method)) << m.className << "." << m.method << ": "
                                                                    << standIn.lastError();
    }
    EXPECT_TRUE(standIn.calls().empty());
}

}  // namespace
