#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Places rectangles in a square, each as low as it will go: a tall picture leaves the room beside it to smaller ones,
/// so the square fills up about as far as its area allows. Rows are counted from the top.
class Skyline {
public:
    struct Spot {
        int left = 0, top = 0;
    };

    explicit Skyline(int side);

    /// Nothing if there is no room left for it.
    std::optional<Spot> Place(int width, int height);

private:
    /// A stretch of the filled outline: from `left`, `width` wide, filled down to `top`.
    struct Step {
        int left = 0, top = 0, width = 0;
    };

    /// How far down a rectangle of this width must sit when it starts at the step, or the side if it does not fit.
    int TopAt(size_t step, int width) const;

    void Raise(Spot spot, int width, int height);

    int m_side;
    std::vector<Step> m_steps;
};

}  // namespace engine
