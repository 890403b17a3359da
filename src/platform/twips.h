#pragma once

#include <cmath>

namespace zepha {

// Window sizes and places are given in twips; the screen has 15 twips to a pixel.
constexpr int Twips_Per_Pixel = 15;

constexpr double pixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * Twips_Per_Pixel;
}

// Rounds to the nearest pixel, halves away from zero, so that a computed size like
// Width / 1.48 lands on the pixel it is closest to.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / Twips_Per_Pixel));
}

} // namespace zepha
