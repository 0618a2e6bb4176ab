/*
 * Draws one share both as a bar's fill and as a rounded percentage, so 0.456 reads 46%.
 */
#include "screens/loading/load_bar.hpp"

#include <cmath>

#include "engine/gui/image.hpp"

namespace game {

void ShowLoadProgress(const View& window, float share) {
    window.Part<Image>("Fill").SetFillAmount(share);
    window.SetText("Percent", std::to_string(std::lround(share * 100)) + "%");
}

}  // namespace game
