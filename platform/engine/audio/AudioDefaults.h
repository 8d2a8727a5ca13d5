#pragma once
// What the audio engine uses when its settings name nothing else: the
// director's clock and the engine's file utilities.
#include <functional>

#include "platform/engine/audio/SoundLibrary.h"

namespace engine {

class AudioDefaults {
public:
    static std::function<double()> clock();
    static SoundReader reader();
};

}  // namespace engine
