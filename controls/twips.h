#pragma once

#include <QRect>

namespace controls {

/// Layouts are given in twips, 15 to a pixel.
constexpr int pixels(double twips) {
    return qRound(twips / 15);
}

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect inPixels() const {
        return {pixels(left), pixels(top), pixels(width), pixels(height)};
    }
};

} // namespace controls
