/*
 * Keeps one process-wide list of create and dispose events behind a mutex and answers queries by
 * scanning it. Recording appends, so the list order is the order in which callers got the lock. No
 * running totals are kept: counts are worked out from the list on each call, and clear() therefore
 * resets them too.
 */
#include "platform/skeleton/SkeletonRecorder.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {
struct Store {
    std::mutex mutex;
    std::vector<SkeletonEvent> events;
};
// Built on first use, so recording also works from static initialisers in other source files.
Store& store() {
    static Store s;
    return s;
}
size_t countEvents(SkeletonObject kind, bool created) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<size_t>(std::count_if(s.events.begin(), s.events.end(), [&](const SkeletonEvent& e) {
        return e.kind == kind && e.created == created;
    }));
}
}  // namespace

void SkeletonRecorder::recordCreate(SkeletonObject kind, const void* object, const std::string& source) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.events.push_back({true, kind, object, source});
}

void SkeletonRecorder::recordDispose(SkeletonObject kind, const void* object) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.events.push_back({false, kind, object, ""});
}

std::vector<SkeletonEvent> SkeletonRecorder::events() {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The copy is made while the lock is still held; callers can then walk it freely.
    return s.events;
}

size_t SkeletonRecorder::liveCount(SkeletonObject kind) {
    size_t made = countEvents(kind, true);
    size_t gone = countEvents(kind, false);
    // Disposals can outnumber creations, for example when clear() ran while an object was alive: 0
    // made and 1 gone gives 0, not a wrapped size_t.
    return made > gone ? made - gone : 0;
}

size_t SkeletonRecorder::createdCount(SkeletonObject kind) { return countEvents(kind, true); }

void SkeletonRecorder::clear() {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.events.clear();
}

const char* skeletonObjectName(SkeletonObject kind) {
    switch (kind) {
        case SkeletonObject::Atlas: return "atlas";
        case SkeletonObject::AttachmentLoader: return "attachment loader";
        case SkeletonObject::SkeletonJson: return "skeleton json";
        case SkeletonObject::SkeletonData: return "skeleton data";
        case SkeletonObject::Skeleton: return "skeleton";
        case SkeletonObject::AnimationState: return "animation state";
    }
    return "?";
}

}  // namespace engine
