/*
 * Checks how C++ types are spelled as a JNI method signature. The first template argument is the
 * result and goes after the brackets; the others are the parameters, in order. Plain, const and
 * reference string types share one code, so of<void, const char*, int> gives
 * (Ljava/lang/String;I)V.
 */
#include "platform/jni/JniSignature.h"

#include <gtest/gtest.h>

using engine::JniSignature;

TEST(JniSignature, FormsTheCodesInParameterOrder) {
    const struct {
        std::string formed;
        const char* expected;
    } cases[] = {
        {JniSignature::of<void>(), "()V"},
        {JniSignature::of<bool>(), "()Z"},
        {JniSignature::of<int>(), "()I"},
        {JniSignature::of<float>(), "()F"},
        {JniSignature::of<std::string>(), "()Ljava/lang/String;"},
        {JniSignature::of<void, bool>(), "(Z)V"},
        {JniSignature::of<void, const char*, int>(), "(Ljava/lang/String;I)V"},
        {JniSignature::of<void, int, const char*>(), "(ILjava/lang/String;)V"},
        {JniSignature::of<void, int, const char*, const char*>(), "(ILjava/lang/String;Ljava/lang/String;)V"},
        {JniSignature::of<std::string, std::string>(), "(Ljava/lang/String;)Ljava/lang/String;"},
        {JniSignature::of<void, const std::string&, int>(), "(Ljava/lang/String;I)V"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.formed, c.expected);
}
