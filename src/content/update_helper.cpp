/*
 * Runs the start-up update and advances the resource queue each frame. `BeginUpdate` sets off two
 * things side by side: the initialisation, whose callback queues the changed files, and a routine
 * that waits for them. They share a flag that each co-owns, so either may finish first. The
 * routine raises the signal when the flag drops or the time limit passes.
 */
#include "content/update_helper.hpp"

#include "content/resmgr_native.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/settings.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

constexpr double kLongestWaitSeconds = 5;

const Setting<std::string> ContentServer{"content_server", ""};

}  // namespace

REGISTER_COMPONENT(UpdateHelper);

std::string UpdateHelper::ServerPattern() {
    // Trailing slashes are dropped so that the join below has exactly one. A setting made up of
    // slashes alone counts as no server.
    std::string base = ContentServer.Get();
    while (base.ends_with('/')) base.pop_back();
    return base.empty() ? "" : base + "/Public/{0}";
}

void UpdateHelper::BeginUpdate(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount,
                               bool checkUpdate) {
    const auto waiting = std::make_shared<bool>(true);
    // Worked out before `remoteUrl` is moved from in the call below.
    const bool checkRemote = checkUpdate && !remoteUrl.empty();
    // The failure is ignored on purpose of the flow: the records at hand are still compared, and
    // the wait can still end early.
    const auto onInit = [this, waiting](const Failure&) { DownloadChangedFiles(waiting); };
    ResmgrNative::Instance().BeginInit(std::move(remoteUrl), {*this, onInit}, std::move(resGroup), maxTaskCount,
                                       checkRemote);
    Start(AwaitUpdate(waiting));
}

void UpdateHelper::Update(float) { ResmgrNative::Instance().Update(); }

void UpdateHelper::DownloadChangedFiles(std::shared_ptr<bool> waiting) {
    const auto finish = [waiting] {
        *waiting = false;
        GameLog::Debug("(ResmgrNative)Finish Update ");
    };
    const auto logFailure = [](const Failure& error) {
        if (error) GameLog::Info("{}", *error);
    };

    ResmgrNative& resources = ResmgrNative::Instance();
    const auto changed = resources.GetNeedDownloadRes({std::string(Const::RES_GROUP)});

    // A version check that has outlasted its own limit is still in the queue, and is not worth waiting for.
    if (changed.empty()) return finish();
    // A failed download is logged and does not keep the others from being queued.
    for (const auto& file : changed) resources.Download(file->groupname, file->name, {*this, logFailure});
    resources.WaitForTaskFinish(*this, finish);
}

Routine UpdateHelper::AwaitUpdate(std::shared_ptr<bool> waiting) {
    const double deadline = Time::Now() + kLongestWaitSeconds;
    // Yielding before the first test keeps the signal out of the current frame even if the flag
    // has already dropped, so a caller can still connect after `BeginUpdate` returns.
    do {
        co_await NextFrame{};
    } while (*waiting && Time::Now() < deadline);
    DownLoadFinish();
}

}  // namespace game
