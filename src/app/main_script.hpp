#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The one script that lives from start-up to the end: the daily reset, the ad layer's windows, the social kit, and
/// silence in the background.
class MainScript final : public Component {
public:
    /// Made from the template "MainScript" on first use. Null, after an error in the log, if that fails.
    static MainScript* Instance();

    /// The class, 1 to 6, of a memory size in megabytes. 0 for a size on the border of two.
    static int calcMemorySize(int size);

    /// Runs the daily reset if this is the first start of the day. Only the first call of a process counts.
    void Initialize();
    void OnFinishLoadTables();

    /// Mute all sound or bring it back; the second only if the template sets `usePauseOverride`.
    void PauseOverride(bool pause);
    void OnPauseCallback(bool isPaused);

    void Fields(FieldList& fields) override { fields("usePauseOverride", m_usePauseOverride); }

private:
    static void Create();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;

    void ConnectAdWindows();
    void StartSocial();

    bool m_isInit = false;
    bool m_usePauseOverride = false;
    bool m_isPaused = false;
};

}  // namespace game
