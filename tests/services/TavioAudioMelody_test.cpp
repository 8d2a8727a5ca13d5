// The button melody and the PlayEffect action.
#include "platform/engine/scene/ActionComposite.h"
#include "platform/engine/scene/ActionInstant.h"
#include "platform/engine/scene/ActionInterval.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "services/PlayEffect.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "tests/services/SoundTestEnv.h"
#include "tests/services/TavioAudioTestAccess.h"

using namespace engine;
using soundtest::SoundTestEnv;

namespace {

// Only the touch sound and notes 1 and 2 exist at the start; a test that uses another note relies
// on its absence or writes it.
class MelodyTest : public SoundTestEnv {
protected:
    void SetUp() override {
        SoundTestEnv::SetUp();
        writeOgg("sfx/touch.ogg", 0.2);
        writeOgg("sfx/melodi/1.ogg", 0.2);
        writeOgg("sfx/melodi/2.ogg", 0.2);
    }
    // Each call overwrites the same file, so a document has to be handed to the service before the
    // next one is written. The full path is returned because the service is given a file, not an
    // asset name.
    std::string melody(const std::string& text) {
        writeText("internal/data/melody.json", text);
        return dir.path() + "assets/internal/data/melody.json";
    }
};

// Three presses on two notes use entries 0, 1 and then 0 again.
TEST_F(MelodyTest, NotesPlayInTurnAndWrapAround) {
    TavioAudio::setButtonMelodyData(melody(R"({"song": [1, 2]})"));
    for (int i = 0; i < 3; ++i) TavioAudio::playButtonEffect();
    EXPECT_EQ(effectPaths(), (std::vector<std::string>{"sfx/melodi/1.ogg", "sfx/melodi/2.ogg", "sfx/melodi/1.ogg"}));
}

// A note without a file leaves the index at 0, so each press retries note 9 and plays the touch
// instead. Once the file exists, the third press plays it and only then does the melody move on to
// note 1.
TEST_F(MelodyTest, MissingNotePlaysTheTouchAndIsTriedAgain) {
    TavioAudio::setButtonMelodyData(melody(R"({"song": [9, 1]})"));
    TavioAudio::playButtonEffect();
    TavioAudio::playButtonEffect();
    EXPECT_EQ(TavioAudioTestAccess::melodyIndex(), 0);
    writeOgg("sfx/melodi/9.ogg", 0.2);
    TavioAudio::playButtonEffect();
    TavioAudio::playButtonEffect();
    EXPECT_EQ(effectPaths(), (std::vector<std::string>{"sfx/touch.ogg", "sfx/touch.ogg", "sfx/melodi/9.ogg",
                                                       "sfx/melodi/1.ogg"}));
}

TEST_F(MelodyTest, NoteInAnotherFormatCountsButOnlyTheOggPlays) {
    writeText("sfx/melodi/5.mp3", "mp3 data");
    TavioAudio::setButtonMelodyData(melody(R"({"song": [5, 1]})"));
    TavioAudio::playButtonEffect();  // present as .mp3: moves on, plays nothing
    TavioAudio::playButtonEffect();
    EXPECT_EQ(effectPaths(), std::vector<std::string>{"sfx/melodi/1.ogg"});
}

// After one press on a one-note list the index is 1, just past the end; it is wrapped on a later
// press, not at once. Appending 2 and 1 puts a note at that place, so the next press plays note 2
// rather than starting over.
TEST_F(MelodyTest, LaterDocumentsAppendWithoutResettingTheIndex) {
    TavioAudio::setButtonMelodyData(melody(R"({"song": [1]})"));
    TavioAudio::playButtonEffect();
    TavioAudio::setButtonMelodyData(melody(R"({"song": [2, 1], "tempo": 3})"));
    EXPECT_EQ(TavioAudioTestAccess::melody(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(TavioAudioTestAccess::melodyIndex(), 1);
    TavioAudio::playButtonEffect();
    EXPECT_EQ(effectPaths().back(), "sfx/melodi/2.ogg");
}

// One bad element rejects the whole list: the leading 1 of [1, "x", 2] is not kept. 3000000000 is
// a valid JSON number but exceeds the int maximum of 2147483647. As documents append, the list
// staying empty after each row shows that no earlier row left anything either.
TEST_F(MelodyTest, MalformedDocumentAddsNothing) {
    const char* documents[] = {
        "", "not json", "[1, 2]", R"({"song": 5})", R"({"song": [1, "x", 2]})", R"({"song": [1.5]})",
        R"({"tune": [1]})", R"({"song": [1, 2)", "null", R"({"song": [3000000000]})",
    };
    for (const char* text : documents) {
        TavioAudio::setButtonMelodyData(melody(text));
        EXPECT_TRUE(TavioAudioTestAccess::melody().empty()) << text;
    }
    TavioAudio::setButtonMelodyData(dir.path() + "assets/no/such.json");
    EXPECT_TRUE(TavioAudioTestAccess::melody().empty());
}

// Nesting deep enough to exhaust a recursive reader's stack adds nothing.
TEST_F(MelodyTest, DeeplyNestedDocumentAddsNothing) {
    const std::string deep = R"({"song": )" + std::string(1000000, '[');
    // The first text ends inside its brackets, the second closes them all and is well-formed, so
    // it cannot be turned away for its syntax alone.
    for (const std::string& text : {deep, deep + "1" + std::string(1000000, ']') + "}"}) {
        TavioAudio::setButtonMelodyData(melody(text));
        EXPECT_TRUE(TavioAudioTestAccess::melody().empty());
    }
}

TEST_F(MelodyTest, WithoutMelodyTheTouchPlays) {
    TavioAudio::playButtonEffect();
    EXPECT_EQ(effectPaths(), std::vector<std::string>{"sfx/touch.ogg"});
}

// The node hangs below the running scene, so that stepping the director advances the actions run
// on it.
class PlayEffectTest : public SoundTestEnv {
protected:
    void SetUp() override {
        SoundTestEnv::SetUp();
        writeOgg("sfx/Shared/01Tito.ogg", 0.5);
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        Director::getInstance()->runWithScene(scene);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(PlayEffectTest, PlaysWhenTheSequenceReachesIt) {
    node->runAction(Sequence::create(DelayTime::create(0.5f), PlayEffect::create("sfx/Shared/01Tito", false, false),
                                     DelayTime::create(0.5f)));
    // 0.25 s is still inside the first delay and 0.55 s is past it. The last three ticks run well
    // beyond the second delay and show that the sound is started once only.
    step(0.25f);
    EXPECT_TRUE(effectPaths().empty());
    step(0.3f);
    ASSERT_EQ(effectPaths(), std::vector<std::string>{"sfx/Shared/01Tito.ogg"});
    EXPECT_FALSE(audio->recordsOf(AudioEvent::EffectStart)[0].params.loop);
    step(0.5f, 3);
    EXPECT_EQ(effectPaths().size(), 1u);
}

// The original is created looping, so the loop flag in both records proves that more than the name
// was copied. The action takes no time, which lets the clone and the reverse both start within one
// short tick.
TEST_F(PlayEffectTest, CloneAndReverseCarryTheSameSound) {
    RefPtr<PlayEffect> action(PlayEffect::create("sfx/Shared/01Tito", true, false));
    RefPtr<PlayEffect> copy(action->clone());
    RefPtr<PlayEffect> back(action->reverse());
    EXPECT_NE(copy.get(), action.get());
    EXPECT_EQ(copy->getName(), "sfx/Shared/01Tito");
    EXPECT_EQ(back->getName(), "sfx/Shared/01Tito");
    EXPECT_EQ(copy->getDuration(), 0.0f);
    node->runAction(Sequence::create(copy.get(), back.get()));
    step(0.01f);
    auto starts = audio->recordsOf(AudioEvent::EffectStart);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(starts[0].params.loop);
    EXPECT_TRUE(starts[1].params.loop);
}

// The callback stands behind the missing sound and is reached only if that action still counts as
// finished.
TEST_F(PlayEffectTest, MissingSoundInASequenceDoesNotStopIt) {
    bool reachedEnd = false;
    node->runAction(Sequence::create(PlayEffect::create("sfx/none", false, false),
                                     CallFunc::create([&] { reachedEnd = true; })));
    step(0.01f);
    EXPECT_TRUE(reachedEnd);
    EXPECT_TRUE(effectPaths().empty());
}

// The free function returns the same ids as the service, including kNoSound for a missing file.
TEST_F(PlayEffectTest, FreeFunctionPlaysAtFullGain) {
    EXPECT_NE(playEffect("sfx/Shared/01Tito", false, false), TavioAudio::kNoSound);
    EXPECT_FLOAT_EQ(audio->recordsOf(AudioEvent::EffectStart)[0].params.gain, 1.0f);
    EXPECT_EQ(playEffect("sfx/none", false, false), TavioAudio::kNoSound);
}

}  // namespace
