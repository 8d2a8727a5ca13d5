#pragma once
// The engine's shared 32-bit Mersenne Twister. The integer mapping is our
// own (rejection sampling, no modulo bias), so sequences from a seed are the
// same on every standard library.
#include <cstdint>
#include <random>

namespace engine {

class RandomEngine {
public:
    static std::mt19937& getEngine();
    static void seed(uint32_t value);

    // Uniform in [min, max], both inclusive; the bounds may come in either order.
    static int randomInt(int min, int max);
    // Uniform in [min, max).
    static float randomFloat(float min, float max);
    // Uniform in [0, 1).
    static float random0To1();
    // Uniform integer in [0, range] from the shared engine.
    static uint32_t uniformBelowOrEqual(uint32_t range);
};

// The familiar name.
using RandomHelper = RandomEngine;

}  // namespace engine
