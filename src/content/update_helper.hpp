#pragma once

#include "engine/core/signal.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// Brings the resource records and the game's tables up to date at start-up, and keeps the request queue moving for
/// the rest of the run.
class UpdateHelper final : public MonoSingleton<UpdateHelper> {
public:
    /// The setting `content_server` followed by "/Public/{0}". Empty if no server is set.
    static std::string ServerPattern();

    /// Without `checkUpdate`, or with an empty `remoteUrl`, only the device's own records are read.
    void BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount, bool checkUpdate);
    void DownLoadFinish() const { OnDownLoadFinish(); }

    /// Once for each `BeginUpdate`: in a later frame, and after 5 s at most. Unfinished downloads go on.
    Signal<> OnDownLoadFinish;

private:
    void Update(float dt) override;

    void DownloadChangedFiles(std::shared_ptr<bool> waiting);
    Routine AwaitUpdate(std::shared_ptr<bool> waiting);
};

}  // namespace game
