#pragma once
// Every runtime object that the skeleton stand-in creates or disposes is
// recorded here, so tests can see what was made from which file and in what
// order things were released. The runtime draws nothing; this is its output.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class SkeletonObject { Atlas, AttachmentLoader, SkeletonJson, SkeletonData, Skeleton, AnimationState };

struct SkeletonEvent {
    bool created = false;    // false: disposed
    SkeletonObject kind = SkeletonObject::Atlas;
    const void* object = nullptr;
    std::string source;      // file an atlas or skeleton data was read from, if any
};

class SkeletonRecorder {
public:
    static void recordCreate(SkeletonObject kind, const void* object, const std::string& source = "");
    static void recordDispose(SkeletonObject kind, const void* object);

    static std::vector<SkeletonEvent> events();
    // Objects of a kind created and not yet disposed.
    static size_t liveCount(SkeletonObject kind);
    static size_t createdCount(SkeletonObject kind);
    static void clear();
};

const char* skeletonObjectName(SkeletonObject kind);

}  // namespace engine
