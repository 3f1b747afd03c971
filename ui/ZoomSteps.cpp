#include "ui/ZoomSteps.h"

#include <algorithm>
#include <array>

#include "ui/FieldLayout.h"

namespace {

// About an eighth apart, so a step is seen but never jumps a board off a screen; 56 and 112 are the actual size
// doubled and quadrupled, where the faces are the committed double-size pictures or whole multiples of them.
constexpr std::array<int, 16> kSteps{kCellPixels, 32, 36, 40, 44, 50, 56, 64, 72, 80, 90, 100, 112, 128, 160, 200};

}  // namespace

int Zoom_In_Cell(int cell) {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), cell);
    return next == kSteps.end() ? std::max(cell, kSteps.back()) : *next;
}

int Zoom_Out_Cell(int cell) {
    const auto at = std::lower_bound(kSteps.begin(), kSteps.end(), cell);
    return at == kSteps.begin() ? kCellPixels : *(at - 1);
}
