/*
 * Packs rectangles by keeping only the lower outline of the filled part, as steps from left to
 * right that together span the whole side. Place tries each step's left end through TopAt, and
 * Raise then rewrites the outline. Gaps covered by a rectangle are lost, and nothing can be taken
 * out again.
 */
#include "engine/gui/skyline.hpp"

#include <algorithm>

namespace engine {

Skyline::Skyline(int side) : m_side(side), m_steps{{0, 0, side}} {}

std::optional<Skyline::Spot> Skyline::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > m_side || height > m_side) return std::nullopt;
    std::optional<Spot> best;
    for (size_t step = 0; step < m_steps.size(); ++step) {
        const int top = TopAt(step, width);
        if (top + height > m_side) continue;
        // Strictly less, so the leftmost of equally high spots wins. In a square of 10 that holds
        // a 4 by 6 at the left, a 6 by 3 goes to left 4, top 0.
        if (!best || top < best->top) best = Spot{m_steps[step].left, top};
    }
    if (best) Raise(*best, width, height);
    return best;
}

int Skyline::TopAt(size_t step, int width) const {
    // Any height added to the side is too much, so Place passes over this step. The check also
    // keeps the loop below from running off the last step.
    if (m_steps[step].left + width > m_side) return m_side;
    int top = 0;
    for (int covered = 0; covered < width; covered += m_steps[step++].width) top = std::max(top, m_steps[step].top);
    return top;
}

void Skyline::Raise(Spot spot, int width, int height) {
    const int right = spot.left + width;
    std::vector<Step> steps;
    steps.reserve(m_steps.size() + 2);
    for (const Step& step : m_steps) {
        const int end = step.left + step.width;
        if (end <= spot.left || step.left >= right) {
            steps.push_back(step);
            continue;
        }
        if (step.left < spot.left) steps.push_back({step.left, step.top, spot.left - step.left});
        // Just one overlapped step starts at or before the spot, so the new step is added once.
        if (step.left <= spot.left) steps.push_back({spot.left, spot.top + height, width});
        if (end > right) steps.push_back({right, step.top, end - right});
    }
    // Neighbours at one height are one step, so that the outline stays short.
    m_steps.clear();
    for (const Step& step : steps) {
        if (!m_steps.empty() && m_steps.back().top == step.top)
            m_steps.back().width += step.width;
        else
            m_steps.push_back(step);
    }
}

}  // namespace engine
