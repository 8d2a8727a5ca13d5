#include "platform/engine/base/Random.h"

#include <cmath>
#include <utility>

namespace engine {

std::mt19937& RandomEngine::getEngine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

void RandomEngine::seed(uint32_t value) { getEngine().seed(value); }

uint32_t RandomEngine::uniformBelowOrEqual(uint32_t range) {
    std::mt19937& engine = getEngine();
    if (range == UINT32_MAX) return static_cast<uint32_t>(engine());
    const uint64_t span = uint64_t(range) + 1;
    // Accept only draws below the largest multiple of the span, so every
    // result is equally likely.
    const uint64_t limit = (uint64_t(1) << 32) / span * span;
    uint64_t draw;
    do {
        draw = static_cast<uint32_t>(engine());
    } while (draw >= limit);
    return static_cast<uint32_t>(draw % span);
}

int RandomEngine::randomInt(int min, int max) {
    if (min > max) std::swap(min, max);
    const uint32_t range = static_cast<uint32_t>(int64_t(max) - int64_t(min));
    return static_cast<int>(int64_t(min) + int64_t(uniformBelowOrEqual(range)));
}

float RandomEngine::random0To1() {
    // 24 random bits: exactly representable, never 1.0.
    return static_cast<float>(static_cast<uint32_t>(getEngine()()) >> 8) * (1.0f / 16777216.0f);
}

float RandomEngine::randomFloat(float min, float max) {
    if (!(max > min)) return min;
    float value = min + random0To1() * (max - min);
    // Rounding may land on max; keep the range half-open.
    if (value >= max) value = std::nextafter(max, min);
    return value;
}

}  // namespace engine
