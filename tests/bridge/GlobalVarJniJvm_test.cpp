// The GlobalVar wrappers that reach the Java part, against the real JVM and
// the full Java stand-in.
#include "PlatformPages.h"
#include "platform/engine/base/FileUtils.h"
#include "services/GlobalVar.h"
#include "tests/platform/jni/JvmTest.h"

namespace {

const std::string kCreative = "com/taviolab/wrapper/CreativeWrapper";

class GlobalVarOnJvm : public JvmTest {};

// A row holds a plain function pointer, so its lambda cannot capture anything and the arguments
// are written inside its body.
struct Forwarder {
    const char* name;
    void (*call)();
    const char* javaCall;  // as the stand-in records it
};

// The rows cover the calls without arguments, with text and with text and a number, and a null
// text, which must reach Java as an empty string.
TEST_F(GlobalVarOnJvm, ForwardersCallTheirJavaMethodOnce) {
    const Forwarder rows[] = {
        {"rate", [] { GlobalVar::jniShowRate(); }, "showRate()"},
        {"more", [] { GlobalVar::jniShowMore(); }, "showMore()"},
        {"mail", [] { GlobalVar::jniShowMail(); }, "showMail()"},
        {"package", [] { GlobalVar::jniGetPackageName(); }, "getPackageName()"},
        {"capability", [] { GlobalVar::jniGetDeviceCapabilityCode(); }, "getDeviceCapabilityCode()"},
        {"tablet", [] { GlobalVar::jniIsTablet(); }, "isTablet()"},
        {"internet", [] { GlobalVar::jniHasInternet(); }, "hasInternetAccess()"},
        {"uuid", [] { GlobalVar::jniGetUUID(); }, "getUUID()"},
        {"country", [] { GlobalVar::jniGetCountry(); }, "getCountry()"},
        {"sdk", [] { GlobalVar::jniGetSDKVersionInt(); }, "getVersionSDK()"},
        {"android sdk", [] { GlobalVar::jniGetAndroidSDKVersion(); }, "getVersionSDK()"},
        {"url text", [] { GlobalVar::jniGetStringFromURL("http://a.b/c"); }, "getStringFromURL(\"http://a.b/c\")"},
        {"other app", [] { GlobalVar::jniOpenOtherApps("com.x.y"); }, "openOtherApp(\"com.x.y\")"},
        {"toast", [] { GlobalVar::jniDisplayToast("Halo", 3); }, "showToast(\"Halo\",3)"},
        {"loading", [] { GlobalVar::jniShowLoadingDialog("T", "M"); }, "showLoadingDialog(\"T\",\"M\")"},
        {"loading off", [] { GlobalVar::jniHideLoadingDialog(); }, "hideLoadingDialog()"},
        {"null text", [] { GlobalVar::jniOpenOtherApps(nullptr); }, "openOtherApp(\"\")"},
    };
    for (const Forwarder& row : rows) {
        // Without the reset the calls of earlier rows would still be in the list and the
        // comparison with a single entry would fail from the second row on.
        standIn.reset();
        row.call();
        // Comparing the whole list, not searching it, also catches a forwarder that calls Java
        // twice or calls a second method.
        EXPECT_EQ(standIn.calls(), std::vector<std::string>{kCreative + "." + row.javaCall}) << row.name;
    }
    // Checked once after the loop, so it covers all rows: no forwarder may have had a failed Java
    // call reported.
    EXPECT_EQ(reports.count(), 0u);
}

// The answers differ from 0, false and empty, so a wrapper that fell back to a default instead of
// passing on Java's answer would be noticed.
TEST_F(GlobalVarOnJvm, ForwardersPassTheJavaAnswersThrough) {
    standIn.setInt(kCreative + ".getVersionSDK", 33);
    standIn.setInt(kCreative + ".getDeviceCapabilityCode", 1);
    standIn.setBoolean(kCreative + ".isTablet", true);
    standIn.setBoolean(kCreative + ".hasInternetAccess", true);
    standIn.setString(kCreative + ".getUUID", u"uuid-1");
    standIn.setString(kCreative + ".getCountry", u"ID");
    standIn.setString(kCreative + ".getStringFromURL", u"{\"ok\":1}");
    EXPECT_EQ(GlobalVar::jniGetSDKVersionInt(), 33);
    // Two wrappers share one Java method, getVersionSDK, so a single prepared answer of 33 must
    // come out of both.
    EXPECT_EQ(GlobalVar::jniGetAndroidSDKVersion(), GlobalVar::jniGetSDKVersionInt());
    EXPECT_EQ(GlobalVar::jniGetDeviceCapabilityCode(), 1);
    EXPECT_TRUE(GlobalVar::jniIsTablet());
    EXPECT_TRUE(GlobalVar::jniHasInternet());
    std::string uuid = GlobalVar::jniGetUUID();
    std::string country = GlobalVar::jniGetCountry();
    standIn.reset();  // the owned copies outlive the Java strings
    EXPECT_EQ(uuid, "uuid-1");
    EXPECT_EQ(country, "ID");
    // The reset has also removed the prepared answer for getStringFromURL, so the wrapper now
    // gives an empty text instead of the JSON set above.
    EXPECT_EQ(GlobalVar::jniGetStringFromURL("x"), "");
}

// The expected address is built from the same host macro, so a different store host in the build
// does not break the test. For package a.b the shared text ends in "details?id=a.b".
TEST_F(GlobalVarOnJvm, ShareTextIsTheStorePageOfThePackage) {
    const std::string prefix = std::string("http://") + LK_STORE_HOST + "/store/apps/details?id=";
    struct Row { const char16_t* package; std::string shared; };
    const Row rows[] = {
        {u"a.b", prefix + "a.b"},
        {u"com.taviolab.lumakisa", prefix + "com.taviolab.lumakisa"},
        {nullptr, prefix},  // the Java part knows no package name
    };
    for (const Row& row : rows) {
        standIn.reset();
        // For the null row no answer is prepared. The text must then end right after "id=", and
        // the share must still take place.
        if (row.package) standIn.setString(kCreative + ".getPackageName", row.package);
        GlobalVar::jniShareApp();
        // The order counts: the package name has to be fetched before the text that contains it
        // can be shared.
        EXPECT_EQ(standIn.calls(), (std::vector<std::string>{kCreative + ".getPackageName()",
                                                             kCreative + ".shareText(\"" + row.shared + "\")"}));
    }
}

// The expected class is CreativeWrapper under library, not the one under wrapper that kCreative
// names. The two differ only in the package, so the full text is written out here.
TEST_F(GlobalVarOnJvm, ShareUrlUsesTheLibraryClass) {
    GlobalVar::jniShareUrl("lihat ini");
    EXPECT_EQ(standIn.calls(),
              std::vector<std::string>{"com/taviolab/library/CreativeWrapper.shareText(\"lihat ini\")"});
}

// The folder and the name are joined with no separator between them, so the first argument for
// "shot.png" is the writable path directly followed by it. A null name counts as empty: Java gets
// the bare folder and an empty name.
TEST_F(GlobalVarOnJvm, ScreenshotPathIsTheWritableFolderAndTheName) {
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    GlobalVar::jniCopyScreenshot("shot.png");
    GlobalVar::jniCopyScreenshot(nullptr);
    EXPECT_EQ(standIn.calls(),
              (std::vector<std::string>{kCreative + ".copyFileToSD(\"" + writable + "shot.png\",\"shot.png\")",
                                        kCreative + ".copyFileToSD(\"" + writable + "\",\"\")"}));
}

}  // namespace
