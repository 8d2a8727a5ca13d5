#pragma once
// Which animation runs on each track and for how long: set, queue, advance.
// Timelines are not applied (the stand-in poses and draws nothing), but the
// times and the start, complete and end notices follow the runtime's rules.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

enum spEventType { SP_ANIMATION_START, SP_ANIMATION_INTERRUPT, SP_ANIMATION_END, SP_ANIMATION_COMPLETE };

struct spTrackEntry {
    int trackIndex = 0;
    spAnimation* animation = nullptr;
    bool loop = false;
    float delay = 0.f;      // queued entries: track time of the previous entry at which this one starts
    float trackTime = 0.f;
    float timeScale = 1.f;
    int completions = 0;    // times the animation reached its end
};

struct spAnimationState;
using spAnimationStateListener = std::function<void(spAnimationState*, spEventType, spTrackEntry*)>;

struct spAnimationState {
    spSkeletonData* data = nullptr;  // not owned
    float timeScale = 1.f;
    std::vector<std::unique_ptr<spTrackEntry>> tracks;             // current entry per track (may be empty)
    std::vector<std::deque<std::unique_ptr<spTrackEntry>>> queues;  // entries waiting per track
    spAnimationStateListener listener;
};

spAnimationState* spAnimationState_create(spSkeletonData* data);
void spAnimationState_dispose(spAnimationState* state);
// Answer nothing when the animation is unknown; the entry lives until it ends.
spTrackEntry* spAnimationState_setAnimationByName(spAnimationState* state, int trackIndex, const char* name, int loop);
spTrackEntry* spAnimationState_addAnimationByName(spAnimationState* state, int trackIndex, const char* name, int loop,
                                                  float delay);
spTrackEntry* spAnimationState_getCurrent(const spAnimationState* state, int trackIndex);
void spAnimationState_update(spAnimationState* state, float delta);
void spAnimationState_clearTrack(spAnimationState* state, int trackIndex);
void spAnimationState_clearTracks(spAnimationState* state);
