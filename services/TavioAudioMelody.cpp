// The button melody and the sound-length query to the Java part.
#include <rapidjson/document.h>

#include <cstdio>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/jni/JniCall.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"

using namespace engine;

namespace {

// The notes of a {"song": [..]} document; nothing unless every note is an int.
bool readSong(const std::string& text, std::vector<int>& notes) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());  // deep nesting stays off the stack
    // The object test has to come before FindMember, because RapidJSON allows member lookup on an
    // object only.
    if (doc.HasParseError() || !doc.IsObject()) return false;
    auto song = doc.FindMember("song");
    if (song == doc.MemberEnd() || !song->value.IsArray()) return false;
    for (const auto& note : song->value.GetArray()) {
        // A fraction such as 1.5, or a number outside the int range, fails here. Notes already
        // pushed stay in the vector, so the caller must ignore it when the answer is false.
        if (!note.IsInt()) return false;
        notes.push_back(note.GetInt());
    }
    return true;
}

// Looks for the note below the resources root under three extensions, and one hit is enough. The
// name comes in without an extension.
bool notePresent(const std::string& note) {
    static const char* const kExtensions[] = {".mp3", ".aac", ".ogg"};
    FileUtils* files = FileUtils::getInstance();
    std::string base = TavioRes::getResourcesPath() + note;
    for (const char* ext : kExtensions) {
        if (files->isFileExist(base + ext)) return true;
    }
    return false;
}

}  // namespace

// Appends to the melody already held, so two files set one after the other play as one longer
// tune. The song is read into a local vector first, so a rejected file leaves the current melody
// as it was.
void TavioAudio::setButtonMelodyData(std::string file) {
    std::string text = FileUtils::getInstance()->getStringFromFile(file);
    std::vector<int> notes;
    if (!readSong(text, notes)) {
        log("TavioAudio: no melody in %s", file.c_str());
        return;
    }
    _arrMelody.insert(_arrMelody.end(), notes.begin(), notes.end());
}

void TavioAudio::playButtonEffect() {
    // Without a melody there is no note to index; the plain touch plays.
    if (_arrMelody.empty()) {
        playEffect("sfx/touch", 1.0f, false, false);
        return;
    }
    // Wraps the melody: with three notes the index is 3 after the last one has played, and the
    // next press starts again at 0.
    if (_idxArrMelody < 0 || static_cast<size_t>(_idxArrMelody) >= _arrMelody.size()) _idxArrMelody = 0;
    char note[48];
    // The prefix takes 11 characters and an int at most 11 more, so 48 bytes hold every note name
    // with its terminator.
    std::snprintf(note, sizeof note, "sfx/melodi/%d", _arrMelody[static_cast<size_t>(_idxArrMelody)]);
    if (notePresent(note)) {
        playEffect(note, 1.0f, false, false);
        ++_idxArrMelody;
    } else {
        playEffect("sfx/touch", 1.0f, false, false);
    }
}

float TavioAudio::getDuration(std::string name, float) {
    // The JNI form of a method that takes one String and returns a float. The named local keeps
    // the text behind c_str() alive until the call has returned.
    const std::string signature = std::string("(") + "Ljava/lang/String;" + ")F";
    JniStaticMethod method{"com/taviolab/wrapper/CreativeWrapper", "getSoundDuration", signature.c_str()};
    return JniCall::call<float>(method, getFullPath(name));
}
