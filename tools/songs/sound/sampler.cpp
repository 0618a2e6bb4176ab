/*
 * Plays tracks through one FluidSynth synthesizer on a single channel. Play selects the
 * instrument, turns the notes into sorted key events, and renders the sound between one event and
 * the next. The synthesizer keeps its state between tracks, so each Play ends by clearing what
 * still sounds.
 */
#include "songs/sound/sampler.hpp"

#include <fluidsynth.h>

#include <algorithm>

#include "songs/text.hpp"

namespace songs {
namespace {

constexpr int kChannel = 0;
constexpr int kModulationWheel = 1;

struct KeyEvent {
    size_t frame = 0;
    int velocity = 0;  ///< 0 lets the key go, and sorts before a stroke at the same moment.
    int pitch = 0;

    // Compares the fields in the order they are declared, so moving them would change the order of
    // playing.
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Track& track) {
    const auto frameOf = [&](double seconds) { return Frames(std::max(0.0, seconds - track.part.earlyMs / 1000)); };
    std::vector<KeyEvent> events;
    for (const Note& note : track.notes) {
        // A key struck again is no longer held by the earlier note, whose release would cut the new one short.
        double end = note.end;
        // With a note from 0 to 2 s and the same pitch struck again at 1 s, the first is released
        // at 1 s, just before the new stroke.
        for (const Note& other : track.notes) {
            if (other.pitch == note.pitch && other.start > note.start) end = std::min(end, other.start);
        }
        events.push_back({frameOf(note.start), note.velocity, note.pitch});
        events.push_back({frameOf(end), 0, note.pitch});
    }
    std::ranges::sort(events);
    return events;
}

// Reverb and chorus are off because the room is added later, in the mix. Samples are loaded only
// when a preset that uses them is selected. The caller must delete the result.
fluid_settings_t* DrySettings() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", 1);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    return settings;
}

}  // namespace

// The synthesizer must not outlive its settings. Members are destroyed in reverse order, so
// m_settings has to stay declared before m_synth.
Sampler::Sampler()
    : m_settings(DrySettings(), delete_fluid_settings), m_synth(new_fluid_synth(m_settings.get()), delete_fluid_synth) {
    m_font = fluid_synth_sfload(m_synth.get(), SOUND_FONT, false);
    if (m_font == FLUID_FAILED) Fail("cannot load {}", SOUND_FONT);
}

Audio Sampler::Play(const Track& track, double seconds) {
    Select(track.part);
    Audio audio(Frames(seconds));
    size_t done = 0;
    const auto playUntil = [&](size_t frame) {
        frame = std::min(frame, audio.size());
        // Events on the same frame, such as the notes of a chord, need no sound rendered between
        // them.
        if (frame <= done) return;
        // Both channels go to the same buffer, left from offset 0 and right from offset 1 in steps
        // of 2, which matches the layout of Frame.
        fluid_synth_write_float(m_synth.get(), static_cast<int>(frame - done), &audio[done], 0, 2, &audio[done], 1, 2);
        done = frame;
    };
    for (const KeyEvent& event : KeyEvents(track)) {
        playUntil(event.frame);
        // A velocity of 0 makes this a release.
        fluid_synth_noteon(m_synth.get(), kChannel, event.pitch, event.velocity);
    }
    playUntil(audio.size());

    // What still rings must not open the next track.
    Audio leftOver(Frames(0.1));
    fluid_synth_all_sounds_off(m_synth.get(), kChannel);
    fluid_synth_write_float(m_synth.get(), static_cast<int>(leftOver.size()), leftOver.data(), 0, 2, leftOver.data(), 1,
                            2);
    return audio;
}

void Sampler::Select(const Part& part) {
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(m_synth.get(), m_font);
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
        if (fluid_preset_get_name(preset) != part.sound) continue;
        // Selecting a preset decodes its samples anew, and the drums of a song share one.
        if (preset != fluid_synth_get_channel_preset(m_synth.get(), kChannel)) {
            fluid_synth_program_select(m_synth.get(), kChannel, m_font, fluid_preset_get_banknum(preset),
                                       fluid_preset_get_num(preset));
        }
        // Set even when the preset stays, because the last track may have used another vibrato.
        // The wheel would otherwise carry over.
        fluid_synth_cc(m_synth.get(), kChannel, kModulationWheel, part.vibrato);
        return;
    }
    Fail("the sound font has no '{}'", part.sound);
}

}  // namespace songs
