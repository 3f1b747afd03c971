#include "core/RandomSource.h"

#include <cmath>

int Round_Half_Even(float value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return static_cast<int>(std::nearbyintf(value));
}

int Draw_Cell(RandomSource& random, int cellCount) {
    const float product = static_cast<float>(cellCount) * random.Next();
    return Round_Half_Even(product);
}
