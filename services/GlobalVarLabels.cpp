// GlobalVar's number labels: zero-padded values and minute:second timers.
#include <cstdio>

#include "platform/engine/render/Label.h"
#include "services/GlobalVar.h"

using namespace engine;

namespace {

// Zeros in front, by how many digits the value falls short of `digits`.
const char* const kPaddedFormats[] = {"%d", "0%d", "00%d", "000%d", "0000%d", "00000%d"};
const int kMaxDigits = 6;

// The width a value counts for: 1 up to 9 (also 0 and negatives), then one
// more for every power of ten, 6 from 100,000 on.
struct WidthStep {
    int below;
    int width;
};
const WidthStep kWidths[] = {{10, 1}, {100, 2}, {1000, 3}, {10000, 4}, {100000, 5}};

int valueWidth(int value) {
    for (const WidthStep& step : kWidths)
        if (value < step.below) return step.width;
    return kMaxDigits;
}

// Minutes first; each part gets one zero in front when it is 9 or less.
const char* timerFormat(bool padMinutes, bool padSeconds) {
    if (padMinutes) return padSeconds ? "0%d:0%d" : "0%d:%d";
    return padSeconds ? "%d:0%d" : "%d:%d";
}

}  // namespace

void GlobalVar::setLabelWithValue(Label* label, int value, int digits) {
    if (digits < 1 || digits > kMaxDigits) return;
    int zeros = digits - valueWidth(value);
    if (zeros < 0) zeros = 0;
    char text[32];
    std::snprintf(text, sizeof text, kPaddedFormats[zeros], value);
    label->setString(text);
}

void GlobalVar::setLabelTimer(Label* label, int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds - 60 * minutes;
    char text[32];
    std::snprintf(text, sizeof text, timerFormat(minutes <= 9, rest <= 9), minutes, rest);
    label->setString(text);
}
