/*
 * Shows the current song on the song list's disc: cover, name, author and whether it can be
 * played. SetSongData does all of this at once and hides the disc when there is no song, while the
 * particles are switched separately.
 */
#include "screens/song_list/song_cd.hpp"

#include "content/sprite_manager.hpp"
#include "engine/gui/image.hpp"
#include "engine/gui/text.hpp"
#include "framework/utils.hpp"

namespace game {
namespace {

constexpr Vec3 kTabletScale{0.73f, 0.73f, 1};

}  // namespace

REGISTER_COMPONENT(SongCD);

void SongCD::Fields(FieldList& fields) {
    fields("m_songImg", m_songImg)("m_songName", m_songName)("m_songAuthor", m_songAuthor);
    fields("m_playMark", m_playMark)("m_lockMark", m_lockMark)("m_particleSystemGos", m_particleSystemGos);
}

void SongCD::OnFirstFrame() {
    // Only tablets are scaled, to 73% in width and height.
    if (Utils::IsPad()) Object().SetLocalScale(kTabletScale);
}

void SongCD::SetSongData(const SongData* song) {
    // Comes before the null check, so that a disc hidden for want of a song returns with the next
    // one.
    Object().SetActive(song != nullptr);
    if (!song) return;

    // An imported song is named by the player's file.
    if (song->IsDIY()) {
        m_songName->SetPlayerText(song->Name);
        m_songAuthor->SetPlayerText(song->Author);
    } else {
        m_songName->SetText(song->Name);
        m_songAuthor->SetText(song->Author);
    }
    m_songName->Box().SetAnchoredPosition({});
    SpriteManager::Instance().SetCoverImage(*m_songImg, song->Cover);
    // The two marks exclude each other, both following the lock.
    m_playMark->SetActive(song->IsUnLock());
    m_lockMark->SetActive(!song->IsUnLock());
}

void SongCD::SetParticleActive(bool active) {
    for (SceneObject* particles : m_particleSystemGos) particles->SetActive(active);
}

}  // namespace game
