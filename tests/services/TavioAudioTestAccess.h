#pragma once
// Test access to the sound service's private melody and id lists (befriended
// by the class), so tests can see what a call left behind.
#include <vector>

#include "services/TavioAudio.h"

struct TavioAudioTestAccess {
    static const std::vector<int>& melody() { return TavioAudio::_arrMelody; }
    static int melodyIndex() { return TavioAudio::_idxArrMelody; }
    static std::vector<int>& effectsId() { return TavioAudio::_EffectsID; }
};
