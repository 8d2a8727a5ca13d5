/*
 * Gives the skeleton tests scratch space on disk and a pair of texts that belong together. A test
 * makes a folder, writes files below it and removes the tree itself at the end. The skeleton's
 * attachments look up the regions "head" and "body" of the atlas text, so a renamed region has to
 * change in both.
 */
#pragma once
// A fresh temp folder per test, with small skeleton and atlas texts.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace skeleton_test {

inline std::string makeTempDir() {
    const char* base = std::getenv("LK_TEST_TMP");
    // An unset or empty variable falls back to /tmp. mkdtemp overwrites the six X characters in
    // place, so the pattern must end in them and be a writable string.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/skel-XXXXXX";
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : std::string();
}

inline void writeFile(const std::string& path, const std::string& text) {
    // The stream closes when the function returns, so the file is complete before the test reads
    // it.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline void removeTree(const std::string& dir) {
    std::error_code ignored;
    // The empty string is what makeTempDir returns on failure, and there is nothing to remove
    // then. The error code overload keeps a failed removal from throwing.
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}

// One page, two regions; the format the packer wrote for years.
inline const char* kAtlas =
    "\n"
    "hero.png\n"
    "size: 64,32\n"
    "format: RGBA8888\n"
    "filter: Linear,Linear\n"
    "repeat: none\n"
    "head\n"
    "  rotate: false\n"
    "  xy: 2, 4\n"
    "  size: 16, 8\n"
    "  orig: 20, 10\n"
    "  offset: 1, 1\n"
    "  index: -1\n"
    "body\n"
    "  rotate: true\n"
    "  xy: 20, 0\n"
    "  size: 10, 30\n"
    "  orig: 10, 30\n"
    "  offset: 0, 0\n"
    "  index: -1\n";

inline const char* kSkeleton = R"({
  "skeleton": {"hash": "h1", "spine": "3.8.99", "width": 40, "height": 60},
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "x": 10, "y": 20, "length": 5, "rotation": 90}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "body", "color": "ff000080"},
    {"name": "head", "bone": "hip", "attachment": "head"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"x": 1, "y": 2, "width": 10, "height": 30}},
      "head": {"head": {"width": 16, "height": 8}, "head2": {"path": "head", "width": 16, "height": 8}}
    }
  },
  "events": {"step": {"int": 3, "string": "left"}},
  "animations": {
    "walk": {
      "bones": {"hip": {"rotate": [{"time": 0, "angle": 0}, {"time": 1.5, "angle": 10}]}},
      "events": [{"time": 0.5, "name": "step"}]
    },
    "idle": {"slots": {"head": {"attachment": [{"time": 0.25, "name": "head2"}]}}}
  }
})";

}  // namespace skeleton_test
