#pragma once
// Scratch files of one fuzzing process: a folder of its own in memory-backed
// storage (/dev/shm when there is one), emptied between inputs by the
// targets and removed at exit. Folders left by processes that died (a crash
// ends the process without exit handlers) are removed at the next start.
#include <cstddef>
#include <cstdint>
#include <string>

namespace lkfuzz {

// The process's folder, with a trailing '/'. Made on first use; aborts when
// it cannot be made (a target without its folder would test nothing).
const std::string& scratch();

// Replaces the file with the bytes; aborts when it cannot be written.
void writeFile(const std::string& path, const uint8_t* data, size_t size);
void writeFile(const std::string& path, const std::string& text);

// Removes everything below `folder`; the folder itself stays.
void emptyFolder(const std::string& folder);

// Stops the process with a message (an invariant of the code under test
// failed); libFuzzer reports it as a crash and keeps the input.
[[noreturn]] void fail(const char* what);

}  // namespace lkfuzz
