/*
 * Reads file contents through a replaceable reader, kept beside its mutex in one function-local
 * state, and falls back on the engine's file lookup when none is set.
 */
#include "platform/skeleton/SkeletonFiles.h"

#include <mutex>

#include "platform/engine/base/FileUtils.h"

namespace engine {
namespace {
bool readThroughEngine(const std::string& path, std::string& contents) {
    FileUtils* files = FileUtils::getInstance();
    if (path.empty() || !files->isFileExist(path)) return false;
    contents = files->getStringFromFile(path);
    return true;
}

struct State {
    std::mutex mutex;
    SkeletonFiles::Reader reader;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

bool SkeletonFiles::read(const std::string& path, std::string& contents) {
    Reader reader;
    {
        // The reader is copied under the lock but called outside it, so a slow read holds up no
        // other thread and a reader may itself call read or setReader.
        std::lock_guard<std::mutex> lock(state().mutex);
        reader = state().reader;
    }
    contents.clear();
    return reader ? reader(path, contents) : readThroughEngine(path, contents);
}

void SkeletonFiles::setReader(Reader reader) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().reader = std::move(reader);
}

std::string SkeletonFiles::directoryOf(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    // cut + 1 keeps the separator: "a/b.json" has cut 1 and gives "a/".
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace engine
