// The sound-length query, answered by the Java part through the real JVM.
#include "services/TavioAudio.h"
#include "tests/platform/jni/JvmTest.h"

namespace {

class TavioAudioOnJvm : public JvmTest {};

TEST_F(TavioAudioOnJvm, DurationAsksTheJavaPartWithTheOggName) {
    const float answers[] = {2.5f, 0.0f, 1e-3f};
    for (float answer : answers) {
        standIn.reset();
        standIn.setFloat("com/taviolab/wrapper/CreativeWrapper.getSoundDuration", answer);
        EXPECT_FLOAT_EQ(TavioAudio::getDuration("sfx/vid01a", 99.0f), answer);
        EXPECT_EQ(standIn.calls(),
                  std::vector<std::string>{"com/taviolab/wrapper/CreativeWrapper.getSoundDuration(\"sfx/vid01a.ogg\")"});
    }
    EXPECT_EQ(reports.count(), 0u);
}

}  // namespace
