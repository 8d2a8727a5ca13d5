// The engine's Java bridge against a real JVM (checked JNI) and the
// stand-in's Probe class.
#include "platform/jni/JniCall.h"
#include "tests/platform/jni/JvmTest.h"
#include "tests/platform/jni/LocalRefs.h"

using namespace engine;

namespace {

constexpr const char* kProbe = "com/taviolab/stub/Probe";
// codeUnits spells a Java string as four-digit hex UTF-16 units with spaces between, and
// fromCodeUnits builds a string from such a list. Each lets one direction of the conversion be
// tested with plain ASCII on the other side, so that two matching errors cannot cancel out as they
// could with echo alone.
constexpr JniStaticMethod kCodeUnits{kProbe, "codeUnits", "(Ljava/lang/String;)Ljava/lang/String;"};
constexpr JniStaticMethod kFromCodeUnits{kProbe, "fromCodeUnits", "(Ljava/lang/String;)Ljava/lang/String;"};
constexpr JniStaticMethod kEcho{kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;"};

using JniCallOnJvm = JvmTest;

TEST_F(JniCallOnJvm, TextArgumentsReachJavaAsUtf16) {
    // U+1FA81 lies above U+FFFF and needs a surrogate pair: less 0x10000 it is 0xFA81, whose top
    // ten bits 0x3E give d83e and whose low ten bits 0x281 give de81. The explicit length 3 keeps
    // the zero byte inside the text. Malformed input becomes U+FFFD: one for the cut-off C3, and
    // one for each of the three bytes that would encode the surrogate D800.
    const struct {
        std::string utf8;
        const char* units;
    } cases[] = {
        {"", ""},
        {"A", "0041"},
        {"\xC3\xA9", "00e9"},
        {"\xE2\x82\xAC", "20ac"},
        {"\xF0\x9F\xAA\x81", "d83e de81"},
        {std::string("a\0b", 3), "0061 0000 0062"},
        {"\xC3", "fffd"},
        {"\xED\xA0\x80", "fffd fffd fffd"},
    };
    for (const auto& c : cases) EXPECT_EQ(JniCall::call<std::string>(kCodeUnits, c.utf8), c.units) << c.units;
    EXPECT_EQ(reports.count(), 0u);
}

TEST_F(JniCallOnJvm, StringResultsComeBackAsUtf8) {
    // A surrogate without its partner, high or low, comes back as U+FFFD (EF BF BD), and the text
    // after it is kept. The last literal is in two pieces because the A is a hex digit and would
    // otherwise be read as part of the \xBD escape.
    const struct {
        const char* units;
        std::string utf8;
    } cases[] = {
        {"", ""},
        {"0041 0062", "Ab"},
        {"00e9", "\xC3\xA9"},
        {"d83e de81", "\xF0\x9F\xAA\x81"},
        {"0000", std::string("\0", 1)},
        {"d83e", "\xEF\xBF\xBD"},
        {"de81 0041", "\xEF\xBF\xBD" "A"},
    };
    for (const auto& c : cases) EXPECT_EQ(JniCall::call<std::string>(kFromCodeUnits, c.units), c.utf8) << c.units;
}

// A null result is a valid answer, not a failure: it gives the empty text with no report, so a
// caller cannot tell it from an empty Java string.
TEST_F(JniCallOnJvm, NullStringResultIsEmpty) {
    EXPECT_EQ(JniCall::call<std::string>(JniStaticMethod{kProbe, "none", "()Ljava/lang/String;"}), "");
    EXPECT_EQ(reports.count(), 0u);
}

TEST_F(JniCallOnJvm, NullTextArgumentIsPassedAsEmptyString) {
    const char* none = nullptr;
    EXPECT_EQ(JniCall::call<std::string>(kCodeUnits, none), "");  // "null" would mean a null String
}

TEST_F(JniCallOnJvm, LongTextRoundTrips) {
    std::string big;
    // Each round adds 10 bytes of UTF-8 but 8 UTF-16 units, so the text is 500,000 bytes and
    // 400,000 units long; a conversion that mixed up the two lengths, or relied on a small fixed
    // buffer, would show here.
    for (int i = 0; i < 50000; ++i) big += "Tito \xF0\x9F\xAA\x81 ";
    EXPECT_EQ(JniCall::call<std::string>(kEcho, big), big);
}

TEST_F(JniCallOnJvm, ScalarArgumentsAndResults) {
    EXPECT_FALSE(JniCall::call<bool>(JniStaticMethod{kProbe, "negate", "(Z)Z"}, true));
    EXPECT_TRUE(JniCall::call<bool>(JniStaticMethod{kProbe, "negate", "(Z)Z"}, false));
    EXPECT_EQ(JniCall::call<int>(JniStaticMethod{kProbe, "twice", "(I)I"}, -21), -42);
    EXPECT_EQ(JniCall::call<float>(JniStaticMethod{kProbe, "half", "(I)F"}, 3), 1.5f);
}

// The C++ types match the signature in each row, so these calls pass the signature check and fail
// at the lookup itself. JNI wants slashes in class paths, and a method is found by name and
// signature together: twice exists, but as (I)I. A failed JNI lookup raises a Java exception,
// which must be cleared before the thread makes further JNI calls.
TEST_F(JniCallOnJvm, FailedLookupsReportTheTripleOnceAndLeaveNothingPending) {
    const struct {
        const char* why;
        JniStaticMethod method;
    } cases[] = {
        {"class missing", {"com/taviolab/stub/Nowhere", "echo", "(Ljava/lang/String;)Ljava/lang/String;"}},
        {"dotted class path", {"com.taviolab.stub.Probe", "echo", "(Ljava/lang/String;)Ljava/lang/String;"}},
        {"method missing", {kProbe, "echoes", "(Ljava/lang/String;)Ljava/lang/String;"}},
        {"other signature", {kProbe, "twice", "(Ljava/lang/String;)Ljava/lang/String;"}},
        {"instance method of Object", {"java/lang/Object", "toString", "(Ljava/lang/String;)Ljava/lang/String;"}},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so that the size of 1 below counts this row's call alone.
        reports.clear();
        EXPECT_EQ(JniCall::call<std::string>(c.method, "x"), "") << c.why;
        EXPECT_FALSE(env->ExceptionCheck()) << c.why;
        const auto r = reports.reports();
        ASSERT_EQ(r.size(), 1u) << c.why;
        EXPECT_EQ(r[0].kind, JniReport::Kind::MethodNotFound) << c.why;
        EXPECT_EQ(r[0].className, c.method.className) << c.why;
        EXPECT_EQ(r[0].methodName, c.method.methodName) << c.why;
        EXPECT_EQ(r[0].signature, c.method.signature) << c.why;
    }
}

TEST_F(JniCallOnJvm, JavaExceptionIsDescribedClearedAndReported) {
    // A void call has no result to show the failure, so the report is the only sign of it; the
    // text call below also falls back to "".
    JniCall::call<void>(JniStaticMethod{kProbe, "fail", "()V"});
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JniCall::call<std::string>(JniStaticMethod{kProbe, "failWithText", "()Ljava/lang/String;"}), "");
    EXPECT_FALSE(env->ExceptionCheck());

    const auto r = reports.reports();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, JniReport::Kind::JavaException);
    EXPECT_EQ(r[0].methodName, "fail");
    EXPECT_EQ(r[1].methodName, "failWithText");
    // The bridge still works afterwards.
    EXPECT_EQ(JniCall::call<int>(JniStaticMethod{kProbe, "twice", "(I)I"}, 4), 8);
}

TEST_F(JniCallOnJvm, CallsLeaveNoLocalReferenceBehind) {
    // Every kind of call, answered or failed: class, argument and result
    // references must all be gone afterwards (the thread keeps any left over
    // until it ends; on the GL thread that is the whole run).
    const long before = LocalRefs::count(JvmHost::vm());
    // A negative count means the heap walk could not be done, and the comparison at the end would
    // then prove nothing.
    ASSERT_GE(before, 0) << "JVMTI heap walk not available";
    // Ten rounds make even one reference left by a single kind of call add up to ten, well clear
    // of the starting count.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(JniCall::call<std::string>(kEcho, "x"), "x");
        EXPECT_EQ(JniCall::call<std::string>(kCodeUnits, std::string("y")), "0079");
        EXPECT_EQ(JniCall::call<int>(JniStaticMethod{kProbe, "twice", "(I)I"}, i), 2 * i);
        JniCall::call<std::string>(JniStaticMethod{kProbe, "none", "()Ljava/lang/String;"});
        JniCall::call<std::string>(JniStaticMethod{kProbe, "missing", "()Ljava/lang/String;"});
        JniCall::call<std::string>(JniStaticMethod{"com/taviolab/stub/Nowhere", "x", "()Ljava/lang/String;"});
        JniCall::call<void>(JniStaticMethod{kProbe, "fail", "()V"});
        JniCall::call<std::string>(JniStaticMethod{kProbe, "failWithText", "()Ljava/lang/String;"});
    }
    EXPECT_EQ(LocalRefs::count(JvmHost::vm()), before);
}

}  // namespace
