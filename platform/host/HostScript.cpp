#include "platform/host/HostScript.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/host/HostOptions.h"

namespace {

bool number(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && errno == 0 && *end == '\0' && std::isfinite(out);
}

bool coordinate(const std::string& text, float& out) {
    double value = 0.0;
    // Far outside any screen is a typing error, not a place.
    if (!number(text, value) || std::fabs(value) > 1e6) return false;
    out = static_cast<float>(value);
    return true;
}

bool touchId(const std::string& text, int& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != '\0' || value < 0 || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseLine(const std::vector<std::string>& words, ScriptStep& step) {
    if (words.size() < 2 || !number(words[0], step.at)) return false;
    if (step.at < 0.0 || step.at > HostOptionsParser::kMaxSeconds) return false;
    const std::string& what = words[1];
    if (what == "tap" && words.size() == 4) {
        step.kind = ScriptStep::Kind::Tap;
        return coordinate(words[2], step.x) && coordinate(words[3], step.y);
    }
    if ((what == "down" || what == "move" || what == "up") && words.size() == 5) {
        step.kind = what == "down" ? ScriptStep::Kind::Down
                    : what == "move" ? ScriptStep::Kind::Move
                                     : ScriptStep::Kind::Up;
        return touchId(words[2], step.id) && coordinate(words[3], step.x) && coordinate(words[4], step.y);
    }
    if (what == "key" && words.size() == 3 && words[2] == "back") {
        step.kind = ScriptStep::Kind::KeyBack;
        return true;
    }
    if ((what == "pause" || what == "resume") && words.size() == 2) {
        step.kind = what == "pause" ? ScriptStep::Kind::Pause : ScriptStep::Kind::Resume;
        return true;
    }
    return false;
}

}  // namespace

std::string HostScript::parse(const std::string& text, std::vector<ScriptStep>& steps) {
    steps.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty() || words[0][0] == '#') continue;
        ScriptStep step;
        step.line = number;
        if (!parseLine(words, step)) {
            steps.clear();
            return "script line " + std::to_string(number) + " not understood: " + line;
        }
        steps.push_back(step);
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
    return {};
}

std::string HostScript::load(const std::string& path, std::vector<ScriptStep>& steps) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "script " + path + " cannot be read";
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), steps);
}
