/*
 * Opens a clip in a background job, whose result the getters withhold until it is done.
 */
#include "engine/audio/audio_clip_load.hpp"

#include "engine/net/http_request.hpp"

namespace engine {

// `m_opening` is declared before the job that writes it, and so outlives it.
AudioClipLoad::AudioClipLoad(const std::string& path)
    : m_job([this, file = PathOfFileUrl(path).value_or(path)](const auto&) { m_opening = AudioClip::OpenFile(file); }) {
}

}  // namespace engine
