#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "framework/global_func.hpp"

namespace game {

/// The platform's way in: an app that shares an audio file with the game calls `onSongExportFinish` with its path, by
/// name, on the object "SongImportBehaviour". On a desktop, sharing a file is dropping it on the window.
class SongImport final : public Component {
public:
    static SongImport* Instance();

    /// Finds the object, or makes it, and keeps it across scene loads.
    static void Initialize();
    static void Import() { Initialize(); }

    void Handlers(HandlerList& handlers) override;

    /// Asks the player to confirm the import of the file.
    void onSongExportFinish(const std::string& filePath);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update(float dt) override;
};

}  // namespace game

namespace game::GlobalFunc {

/// An imported song's beat, whatever it really is, set each time it is started.
inline constexpr float kImportedBPM = 200;

/// Imports the audio file at a path of this machine and starts it as the current song. It runs on the UI root, and a
/// newer import ends an older one that is still under way.
void StartDIY(std::string path);

/// The import, not yet started.
Routine loadSong(std::string path);

}  // namespace game::GlobalFunc
