#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sort_key.hpp"

namespace engine {

class GuiRect;

/// A rectangle on a canvas, with what it inherits from the canvases, groups and masks above it.
struct Surface {
    GuiRect* box = nullptr;

    /// Where the nearest rectangle above it is in the list, or -1.
    int outer = -1;
    SortKey key;
    Rect clip;
    float alpha = 1;
    bool blocksHits = true;
};

/// Those of all the active objects on all canvases, in hierarchy order, after the pending layout.
std::vector<Surface> CollectSurfaces();

/// It has no width or no height if they do not overlap.
Rect Intersection(Rect a, Rect b);

}  // namespace engine
