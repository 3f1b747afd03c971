// The deck's face images and the ids the tables carry for them.
#pragma once

#include <cstdint>

inline constexpr int kFaceImageCount = 55;

// The id of face image j (1..55): its own number, nonzero and distinct.
constexpr std::int16_t Face_Id(int image) { return static_cast<std::int16_t>(image); }

// The image (1..55) showing face id face, or 0 when no image has that id.
constexpr int Face_Image(std::int16_t face) {
    return face >= 1 && face <= kFaceImageCount ? face : 0;
}
