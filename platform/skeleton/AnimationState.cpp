/*
 * Runs animations on numbered tracks, each with a current entry and a queue of waiting ones.
 * Setting an animation replaces the current entry at once; queueing gives the new entry a start
 * time on the clock of the entry before it. An update advances the clocks, reports completions and
 * then swaps in whatever has come due. The listener runs in the middle of these steps and may
 * change the same tracks, so code after a notice must not rely on an entry pointer fetched before
 * it.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>

#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {

// The upper bound also limits how far one call can grow the track vectors, which are sized by
// index.
bool validTrack(int trackIndex) { return trackIndex >= 0 && trackIndex < 1000; }

// Both vectors grow together, so an index checked against tracks is also valid for queues. They do
// not shrink; a cleared track stays as an empty slot.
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

// Listeners may start, clear or queue animations on the very track they
// hear about; every step below reads the track again after a notice.
void endCurrent(spAnimationState* state, int trackIndex, bool interrupted) {
    // Off the track before anyone hears of it, so a listener that starts
    // something here does not end this entry a second time.
    std::unique_ptr<spTrackEntry> ending = std::move(state->tracks[static_cast<size_t>(trackIndex)]);
    // The entry is destroyed when this function returns, so a listener may use its pointer during
    // the notices but must not keep it.
    if (!ending) return;
    if (interrupted) notify(state, SP_ANIMATION_INTERRUPT, ending.get());
    notify(state, SP_ANIMATION_END, ending.get());
}

// Notices go out as interrupt and end for the old entry, then start for the new one. An empty
// track gives the start notice alone.
void start(spAnimationState* state, std::unique_ptr<spTrackEntry> entry) {
    const auto track = static_cast<size_t>(entry->trackIndex);
    endCurrent(state, entry->trackIndex, true);
    state->tracks[track] = std::move(entry);
    notify(state, SP_ANIMATION_START, state->tracks[track].get());
}

// Completion notices for every end of the current animation passed so far;
// they stop when a listener puts another entry on the track.
void noteCompletions(spAnimationState* state, size_t track) {
    spTrackEntry* entry = state->tracks[track].get();
    while (entry) {
        const float duration = entry->animation->duration;
        // At trackTime 2.5 with a duration of 1, a looping entry has reached 2 ends, while one
        // that does not loop is held to 1. A duration of 0 or less counts as one end, which also
        // keeps it out of the division.
        int reached = duration <= 0.f ? 1 : static_cast<int>(std::floor(entry->trackTime / duration));
        if (!entry->loop) reached = reached > 0 ? 1 : 0;
        if (entry->completions >= reached) return;
        // Counted before the notice, so a listener that calls update itself does not hear the same
        // completion again.
        ++entry->completions;
        notify(state, SP_ANIMATION_COMPLETE, entry);
        if (state->tracks[track].get() != entry) return;
    }
}

// The delay is compared with the current entry's own clock, so queued entries wait for as long as
// that clock stands still. Without a current entry nothing is due.
bool nextIsDue(const spAnimationState* state, size_t track) {
    const auto& current = state->tracks[track];
    const auto& queue = state->queues[track];
    return current && !queue.empty() && current->trackTime >= queue.front()->delay;
}

void updateTrack(spAnimationState* state, size_t track, float delta) {
    spTrackEntry* entry = state->tracks[track].get();
    if (!entry) return;
    entry->trackTime += delta * entry->timeScale;
    // Completions are told before the swap, so an entry that finishes in this step reports
    // complete ahead of interrupt and end.
    noteCompletions(state, track);
    while (nextIsDue(state, track)) {
        // Time past the start point goes to the next entry: at trackTime 1.3 with a delay of 1.0
        // it begins at 0.3. If the entry after that has a delay of 0.2, the loop starts it too, at
        // 0.1.
        const float carried = state->tracks[track]->trackTime - state->queues[track].front()->delay;
        std::unique_ptr<spTrackEntry> next = std::move(state->queues[track].front());
        state->queues[track].pop_front();
        next->trackTime = carried;
        start(state, std::move(next));
        noteCompletions(state, track);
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
    // An unknown animation leaves here before anything is touched, so the track keeps its entry
    // and its queue.
    if (!entry) return nullptr;
    ensureTrack(state, trackIndex);
    // Emptied before the start, so an animation that a listener queues on the start notice is
    // kept.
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
    // The delay is measured on the last waiting entry, or on the current one when none waits.
    spTrackEntry* previous = queue.empty() ? state->tracks[static_cast<size_t>(trackIndex)].get() : queue.back().get();
    if (!previous) {  // an empty track starts it at once
        start(state, std::move(entry));
        return state->tracks[static_cast<size_t>(trackIndex)].get();
    }
    // A delay of 0 or less counts from the end of the previous animation.
    if (delay <= 0.f) delay += previous->animation->duration;
    // After an animation of 2 seconds, a delay of 0 gives 2 and -0.5 gives 1.5. A delay of -3
    // would give -1 and is held to 0, so the entry is due as soon as the one before it is playing.
    entry->delay = delay < 0.f ? 0.f : delay;
    queue.push_back(std::move(entry));
    return queue.back().get();
}

spTrackEntry* spAnimationState_getCurrent(const spAnimationState* state, int trackIndex) {
    if (!state || !validTrack(trackIndex) || static_cast<size_t>(trackIndex) >= state->tracks.size()) return nullptr;
    return state->tracks[static_cast<size_t>(trackIndex)].get();
}

void spAnimationState_update(spAnimationState* state, float delta) {
    // Written as a negated comparison so that a NaN delta is turned away along with zero and
    // negative ones.
    if (!state || !(delta > 0.f)) return;
    delta *= state->timeScale;
    for (size_t track = 0; track < state->tracks.size(); ++track) updateTrack(state, track, delta);
}

void spAnimationState_clearTrack(spAnimationState* state, int trackIndex) {
    if (!state || !validTrack(trackIndex) || static_cast<size_t>(trackIndex) >= state->tracks.size()) return;
    state->queues[static_cast<size_t>(trackIndex)].clear();
    // Ends without an interrupt notice, since no other entry takes over.
    endCurrent(state, trackIndex, false);
}

void spAnimationState_clearTracks(spAnimationState* state) {
    if (!state) return;
    for (size_t track = 0; track < state->tracks.size(); ++track)
        spAnimationState_clearTrack(state, static_cast<int>(track));
}
