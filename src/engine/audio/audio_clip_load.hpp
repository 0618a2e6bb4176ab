#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/background_job.hpp"

namespace engine {

/// Reads one of the player's audio files without holding up a frame:
///
///     AudioClipLoad load(path);
///     while (!load.Done()) co_await NextFrame{};
class AudioClipLoad {
public:
    /// Takes a path or a "file://" address.
    explicit AudioClipLoad(const std::string& path);

    bool Done() const { return m_job.Done(); }

    /// Null until it is done, and if the file is missing, cannot be decoded or is too long.
    AudioClipPtr Clip() const { return Done() ? m_opening.clip : nullptr; }

    /// Done, and the file is a sound, but longer than a clip may be.
    bool TooLong() const { return Done() && m_opening.tooLong; }

private:
    AudioClip::Opening m_opening;
    BackgroundJob m_job;
};

}  // namespace engine
