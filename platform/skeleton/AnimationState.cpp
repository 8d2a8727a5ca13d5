#include "platform/skeleton/AnimationState.h"

#include <cmath>

#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {

bool validTrack(int trackIndex) { return trackIndex >= 0 && trackIndex < 1000; }

void ensureTrack(spAnimationState* state, int trackIndex) {
    size_t need = static_cast<size_t>(trackIndex) + 1;
    if (state->tracks.size() < need) state->tracks.resize(need);
    if (state->queues.size() < need) state->queues.resize(need);
}

void notify(spAnimationState* state, spEventType type, spTrackEntry* entry) {
    if (state->listener && entry) state->listener(state, type, entry);
}

std::unique_ptr<spTrackEntry> makeEntry(spAnimationState* state, int trackIndex, const char* name, int loop) {
    spAnimation* animation = spSkeletonData_findAnimation(state->data, name);
    if (!animation) return nullptr;
    auto entry = std::make_unique<spTrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animation = animation;
    entry->loop = loop != 0;
    return entry;
}

void endCurrent(spAnimationState* state, int trackIndex, bool interrupted) {
    auto& current = state->tracks[static_cast<size_t>(trackIndex)];
    if (!current) return;
    if (interrupted) notify(state, SP_ANIMATION_INTERRUPT, current.get());
    notify(state, SP_ANIMATION_END, current.get());
    current.reset();
}

void start(spAnimationState* state, std::unique_ptr<spTrackEntry> entry) {
    int track = entry->trackIndex;
    endCurrent(state, track, true);
    state->tracks[static_cast<size_t>(track)] = std::move(entry);
    notify(state, SP_ANIMATION_START, state->tracks[static_cast<size_t>(track)].get());
}

// Completion notices for every end of the animation passed during this step.
void noteCompletions(spAnimationState* state, spTrackEntry* entry) {
    float duration = entry->animation->duration;
    int reached = duration <= 0.f ? 1 : static_cast<int>(std::floor(entry->trackTime / duration));
    if (!entry->loop) reached = reached > 0 ? 1 : 0;
    while (entry->completions < reached) {
        ++entry->completions;
        notify(state, SP_ANIMATION_COMPLETE, entry);
    }
}

void updateTrack(spAnimationState* state, size_t track, float delta) {
    spTrackEntry* entry = state->tracks[track].get();
    if (!entry) return;
    entry->trackTime += delta * entry->timeScale;
    noteCompletions(state, entry);
    auto& queue = state->queues[track];
    while (!queue.empty() && state->tracks[track] && state->tracks[track]->trackTime >= queue.front()->delay) {
        float carried = state->tracks[track]->trackTime - queue.front()->delay;
        std::unique_ptr<spTrackEntry> next = std::move(queue.front());
        queue.pop_front();
        next->trackTime = carried;
        start(state, std::move(next));
        noteCompletions(state, state->tracks[track].get());
    }
}

}  // namespace

spAnimationState* spAnimationState_create(spSkeletonData* data) {
    if (!data) return nullptr;
    auto* state = new spAnimationState();
    state->data = data;
    SkeletonRecorder::recordCreate(SkeletonObject::AnimationState, state, data->source);
    return state;
}

void spAnimationState_dispose(spAnimationState* state) {
    if (!state) return;
    state->listener = nullptr;  // no notices from a state being torn down
    SkeletonRecorder::recordDispose(SkeletonObject::AnimationState, state);
    delete state;
}

spTrackEntry* spAnimationState_setAnimationByName(spAnimationState* state, int trackIndex, const char* name, int loop) {
    if (!state || !validTrack(trackIndex)) return nullptr;
    std::unique_ptr<spTrackEntry> entry = makeEntry(state, trackIndex, name, loop);
    if (!entry) return nullptr;
    ensureTrack(state, trackIndex);
    state->queues[static_cast<size_t>(trackIndex)].clear();
    start(state, std::move(entry));
    return state->tracks[static_cast<size_t>(trackIndex)].get();
}

spTrackEntry* spAnimationState_addAnimationByName(spAnimationState* state, int trackIndex, const char* name, int loop,
                                                  float delay) {
    if (!state || !validTrack(trackIndex)) return nullptr;
    std::unique_ptr<spTrackEntry> entry = makeEntry(state, trackIndex, name, loop);
    if (!entry) return nullptr;
    ensureTrack(state, trackIndex);
    auto& queue = state->queues[static_cast<size_t>(trackIndex)];
    spTrackEntry* previous = queue.empty() ? state->tracks[static_cast<size_t>(trackIndex)].get() : queue.back().get();
    if (!previous) {  // an empty track starts it at once
        start(state, std::move(entry));
        return state->tracks[static_cast<size_t>(trackIndex)].get();
    }
    // A delay of 0 or less counts from the end of the previous animation.
    if (delay <= 0.f) delay += previous->animation->duration;
    entry->delay = delay < 0.f ? 0.f : delay;
    queue.push_back(std::move(entry));
    return queue.back().get();
}

spTrackEntry* spAnimationState_getCurrent(const spAnimationState* state, int trackIndex) {
    if (!state || !validTrack(trackIndex) || static_cast<size_t>(trackIndex) >= state->tracks.size()) return nullptr;
    return state->tracks[static_cast<size_t>(trackIndex)].get();
}

void spAnimationState_update(spAnimationState* state, float delta) {
    if (!state || !(delta > 0.f)) return;
    delta *= state->timeScale;
    for (size_t track = 0; track < state->tracks.size(); ++track) updateTrack(state, track, delta);
}

void spAnimationState_clearTrack(spAnimationState* state, int trackIndex) {
    if (!state || !validTrack(trackIndex) || static_cast<size_t>(trackIndex) >= state->tracks.size()) return;
    state->queues[static_cast<size_t>(trackIndex)].clear();
    endCurrent(state, trackIndex, false);
}

void spAnimationState_clearTracks(spAnimationState* state) {
    if (!state) return;
    for (size_t track = 0; track < state->tracks.size(); ++track)
        spAnimationState_clearTrack(state, static_cast<int>(track));
}
