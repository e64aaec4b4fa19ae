#pragma once

#include "controls/twips.h"

namespace about {

/// Where the railcar of the About window is. It runs on far out of sight before it turns back.
class Train {
public:
    void step() {
        left_ += static_cast<float>(ScrollDirection) * unitsPerStep;
        if (left_ <= leftTurn || left_ >= rightTurn) {
            ScrollDirection = -ScrollDirection;
        }
    }

    int leftInPixels() const { return controls::pixels(left_ * twipsPerUnit); }

private:
    // The window's own scale, in which the step and the turning points are given.
    static constexpr float twipsPerUnit = 1.064904F;
    static constexpr float unitsPerStep = 40;
    static constexpr float leftTurn = -23600;
    static constexpr float rightTurn = 6000;

    float left_ = 5580 / twipsPerUnit;
    int ScrollDirection = -1;
};

} // namespace about
