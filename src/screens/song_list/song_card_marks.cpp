/*
 * Draws a card's stars and heart, and keeps the hearts of a song's several cards in step. A tap
 * changes the favourite flag on the shared song and then fires one signal, on which each attached
 * heart reads its own song again.
 */
#include "screens/song_list/song_card_marks.hpp"

#include "engine/core/signal.hpp"
#include "engine/scene/handlers.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

/// A song can have several cards at once: in the list, and twice in a search.
Signal<> g_favouritesChanged;

}  // namespace

REGISTER_COMPONENT(SongCardStarPanel);
REGISTER_COMPONENT(SongCardLikeState);

// Star indexes start at 0, so a count of 2 lights stars 0 and 1 and turns the rest off.
void SongCardStarPanel::SetStarNum(int count) {
    for (int star = 0; star < std::ssize(m_starEnableArr); ++star) m_starEnableArr[star]->SetActive(star < count);
}

void SongCardLikeState::Handlers(HandlerList& handlers) { handlers("OnClick", this, &SongCardLikeState::OnClick); }

void SongCardLikeState::OnAttach() {
    g_favouritesChanged.Connect(*this, [this] { Refresh(); });
}

void SongCardLikeState::SetLikeState(SongPtr song) {
    m_songData = std::move(song);
    Refresh();
}

void SongCardLikeState::OnClick() {
    if (!m_songData) return GameLog::Error("SongData is null!");
    m_songData->SetFevorite(!m_songData->Fevorite());
    // Must follow the change of the flag, since the listeners read it from the song.
    g_favouritesChanged();
}

void SongCardLikeState::Refresh() {
    const bool liked = m_songData && m_songData->Fevorite();
    m_enable->SetActive(liked);
    m_disable->SetActive(!liked);
}

}  // namespace game
