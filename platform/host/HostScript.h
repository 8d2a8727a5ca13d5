#pragma once
// The host's input script: one step a line, "T what ...", with T in engine
// seconds and positions in design units. Blank lines and lines starting with
// '#' are skipped.
//   T tap X Y        a press and release at once (touch id 0)
//   T down ID X Y    T move ID X Y    T up ID X Y
//   T key back       the back key pressed and released
//   T pause          T resume
#include <string>
#include <vector>

struct ScriptStep {
    enum class Kind { Tap, Down, Move, Up, KeyBack, Pause, Resume };
    double at = 0.0;
    Kind kind = Kind::Tap;
    int id = 0;
    float x = 0.f;
    float y = 0.f;
    int line = 0;  // 1-based, for messages
};

class HostScript {
public:
    // Steps in time order (lines of one time keep their order). Answers an
    // error naming the first bad line ("" when all are sound).
    static std::string parse(const std::string& text, std::vector<ScriptStep>& steps);
    static std::string load(const std::string& path, std::vector<ScriptStep>& steps);
};
