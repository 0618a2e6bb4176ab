/*
 * Takes an audio file from the platform or from a drop on the window through to a playable song.
 * Both ways end in onSongExportFinish, which opens the confirmation, and its continue button calls
 * StartDIY. The import then runs as a routine over many frames: decode the clip, have a chart
 * made, store the record, start the song. A failure before the record is stored goes through
 * EndWithoutSong, which clears the windows away.
 */
#include "diy/import/song_import.hpp"

#include "content/sound_asset_manager.hpp"
#include "diy/chart/basic_controller.hpp"
#include "diy/chart/diy_notes_writer.hpp"
#include "diy/import/diy_search_wnd.hpp"
#include "diy/import/diy_song_cofirm_wnd.hpp"
#include "engine/audio/audio_clip_load.hpp"
#include "engine/device/device.hpp"
#include "engine/device/input.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/scene/scene.hpp"
#include "framework/game_log.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/tables/diy_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "screens/loading/loading_wnd.hpp"
#include "screens/notices/ad_wating_wnd.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

constexpr char kObjectName[] = "SongImportBehaviour";

/// What the platform sends when the shared file is no audio at all.
constexpr char kNotAudio[] = "not_mp3";

/// An imported song runs at this speed, and its beat is taken as this.
constexpr int kImportedSpeed = 20;

/// Between storing the song and starting it.
constexpr double kSettleSeconds = 0.15;

// The component in use. It is set in OnCreate or, for an object already placed in the scene, in
// Initialize.
Handle<SongImport> instance;
// The latest import, kept so that StartDIY can stop it before it starts another.
RoutineHandle runningImport;

/// Without a chart nothing is stored, and the player is free to pick another file.
void EndWithoutSong(std::string_view textKey) {
    // An empty key means that the player has already been told, so the windows close without a
    // hint.
    if (!textKey.empty()) HintBoxWnd::Show(UILocalization::Name(std::string(textKey)));
    LoadingWnd::CloseIfOpen();
    AdWatingWnd::SetClose();
    DIYSongCofirmWnd::CloseIfOpen();
}

}  // namespace

REGISTER_COMPONENT(SongImport);

SongImport* SongImport::Instance() { return instance.Get(); }

void SongImport::Initialize() {
    if (instance) return;
    if (SceneObject* placed = FindObject(kObjectName); placed && placed->Get<SongImport>()) {
        instance = placed->Get<SongImport>();
        return;
    }
    // Nothing was placed, so an object is made. Its component enters itself as the instance in
    // OnCreate.
    SceneObject& object = SceneObject::Create(kObjectName);
    KeepAcrossScenes(object);
    object.Add<SongImport>();
}

void SongImport::OnCreate() {
    if (!instance) instance = this;
}

void SongImport::OnDestroy() {
    // Another component of this type may go away without clearing the handle of the one in use.
    if (instance.Get() == this) instance = nullptr;
}

void SongImport::Update(float) {
    for (const std::string& path : Input::TakeDroppedFiles()) {
        // A dropped file that is no audio is replaced by the platform's own marker, so both ways
        // in share the same rejection.
        onSongExportFinish(Device::IsAudioFile(path) ? path : kNotAudio);
    }
}

void SongImport::Handlers(HandlerList& handlers) {
    handlers("onSongExportFinish", this, &SongImport::onSongExportFinish);
}

void SongImport::onSongExportFinish(const std::string& filePath) {
    GameLog::Error("On Export Finish {0}", filePath);
    if (filePath.empty() || filePath == kNotAudio) return;
    DIYSongCofirmWnd::AskToImport(filePath);
}

void GlobalFunc::StartDIY(std::string path) {
    // Without this, two imports could each store a song and make it the current one.
    runningImport.Stop();
    runningImport = UIRoot::Instance().Start(loadSong(std::move(path)));
}

// The path is taken by value because the routine outlives the call that made it, and a reference
// could dangle after the first wait.
Routine GlobalFunc::loadSong(std::string path) {
    GameLog::Debug("path:{0}", path);
    // The file is read and decoded on a thread of its own.
    const AudioClipLoad load("file://" + path);
    while (!load.Done()) co_await NextFrame{};
    const AudioClipPtr clip = load.Clip();
    // Asked before the clip is checked, so that a file that is too long gets its own message even
    // if it yields no clip.
    if (load.TooLong()) {
        GameLog::Error("{0} is longer than a song may be", path);
        co_return EndWithoutSong("over_30_minutes");
    }
    if (!clip) {
        GameLog::Error("{0} cannot be read as audio", path);
        co_return EndWithoutSong("unable_to_find_mp3_file");
    }

    // The state is polled once a frame until it is settled. Sharing its ownership keeps it valid
    // between frames.
    const std::shared_ptr<const ChartState> chart = BasicController::Instance().SetAudioClip(clip);
    while (AwaitsChart(*chart)) co_await NextFrame{};
    // The generator has told the player of a clip that is too short itself.
    if (*chart == ChartState::TooShort) co_return EndWithoutSong({});
    if (*chart != ChartState::Written) co_return EndWithoutSong(FailureTextKey(*chart));

    const DIYData record{
        .songName = clip->Name(),
        .songId = GetDIYSongId(clip->Name()),
        .audioPath = "file://" + path,
        .noteName = clip->Name(),
        .speed = kImportedSpeed,
    };
    DIYNotesWriter::isWriting = true;
    const SongPtr song = SongDataManager::CreatOneDIYData(record);
    record.WriteToPresis();
    // Hands over the decoded clip under the same path that the record holds.
    SoundAssetManager::Instance().SetDIYAudio(clip, record.audioPath);
    co_await Seconds{kSettleSeconds};

    // The same two settings that DIYSongCard makes when it starts an imported song, made before
    // the song becomes the current one.
    song->SetIsDIY(true);
    song->BPM = kImportedBPM;
    GameManager::Instance().InitCurrentSongData(song);
    DIYSongCofirmWnd::CloseIfOpen();
    DIYSearchWnd::CloseIfOpen();
    AdWatingWnd::SetClose();
}

}  // namespace game
