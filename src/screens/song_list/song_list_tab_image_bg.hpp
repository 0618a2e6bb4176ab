#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Image;
}

namespace game {

/// A glow that takes another colour at each note of the song being previewed.
class SongListTabImageBg final : public Component {
public:
    /// Takes the note times of `GameManager::SongNoteAsset`. Without a chart, the last one's stay.
    void ParseNotes();

    /// Puts its clock where the music starts.
    void Seek(float seconds);

    void ChangeColor();
    void SetImageEnable(bool enabled);

    void Fields(FieldList& fields) override;

    bool CanUpdate = false;

private:
    void FixedUpdate(float dt) override;

    std::vector<Color> m_changeColors;
    Handle<Image> m_image;
    RandomSource m_random{1};
    int m_lastColorIndex = 0;

    /// Seconds.
    std::vector<float> m_startTimeList;
    float m_timing = 0;
    size_t m_index = 0;
};

}  // namespace game
