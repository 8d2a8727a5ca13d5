// Random numbers of GlobalVar: shuffling with the C library's rand(), and
// draws from the engine's shared generator.
#include <algorithm>
#include <cstdlib>

#include "platform/engine/base/Random.h"
#include "services/GlobalVar.h"

namespace {
const char* const kHuruf[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
const int kLastHuruf = 25;
}  // namespace

void GlobalVar::shuffle(int* array, unsigned count) {
    if (!array || count <= 1) return;
    for (unsigned i = 0; i + 1 < count; ++i) {
        // j stays within [i, count - 1]: rand() <= RAND_MAX and the divisor rounds up.
        unsigned span = count - i;
        unsigned j = i + static_cast<unsigned>(std::rand()) / (2147483647u / span + 1u);
        std::swap(array[i], array[j]);
    }
}

int GlobalVar::getRandom(int min, int max) {
    // Ends out of order are taken as the same range, not as undefined draws.
    return engine::RandomEngine::randomInt(std::min(min, max), std::max(min, max));
}

std::string GlobalVar::getRandomHuruf(int from, int to) {
    // Both ends are kept inside the letter table, whatever the caller passes.
    int lower = std::clamp(from, 0, kLastHuruf);
    int upper = std::clamp(to, 0, kLastHuruf);
    if (lower > upper) std::swap(lower, upper);
    return kHuruf[engine::RandomEngine::randomInt(lower, upper)];
}
