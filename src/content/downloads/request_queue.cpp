/*
 * Queues requests by address, runs them and reports their results from the frame loop. Load puts a
 * task in the waiting list and in the address map; Update turns waiting tasks into runners,
 * advances these, completes at most one and then runs one frame task. The task object is shared by
 * queue, map and runner, so new callbacks reach a request that is already running. The map decides
 * whether the queue counts as finished, so it must change together with the waiting list and the
 * runners.
 */
#include "content/downloads/request_queue.hpp"

#include <algorithm>
#include <utility>

#include "content/cache_space.hpp"
#include "content/downloads/down_task_runner.hpp"
#include "content/manifests/manifest_reading.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"

namespace game {
namespace {

std::string PercentEncode(std::string_view path) {
    constexpr std::string_view kPlainMarks = "-._~/";
    std::string encoded;
    for (const char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           kPlainMarks.find(c) != std::string_view::npos;
        // Works byte by byte: a space becomes %20, and the two UTF-8 bytes of é become %C3%A9. The
        // cast keeps bytes above 127 from turning negative where char is signed.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

void Refuse(const DownTask& request, std::string reason) { request.onload({request.url, std::move(reason)}); }

}  // namespace

RequestQueue::RequestQueue()
    : localurl(Resources::ShareFolder() + "/content"), cacheurl(DataFolder::Path("vercache")) {}

RequestQueue::~RequestQueue() = default;

void RequestQueue::Load(DownTask request) {
    if (!manifest::AcceptName(request.path)) return Refuse(request, "The name is not safe");
    if (request.download && !HasCacheSpace("ResmgrNative")) return Refuse(request, "磁盘空间已满");

    // Only the callbacks are taken over; the new request's `download` and `listedHash` are
    // dropped, and the task is not counted again.
    if (const auto known = taskList.find(request.url); known != taskList.end()) {
        known->second->onload = std::move(request.onload);
        known->second->onProgress = std::move(request.onProgress);
        return GameLog::Debug("(ResmgrNative) 已经在下载队列{}", request.url);
    }
    GameLog::Debug("(ResmgrNative) 加入到下载队列{}", request.url);
    task.push_back(std::make_shared<DownTask>(std::move(request)));
    taskList.emplace(task.back()->url, task.back());
    ++taskState.taskcount;
}

void RequestQueue::LoadFromRemote(DownTask request) {
    if (remoteurl.empty()) return Refuse(request, "There is no content server");
    const std::string path = manifest::ServerPath(request.path);
    if (path.find("HotSongData") != std::string::npos) MyDataManager::SongListRedPoint.Set(true);
    // Only the address is encoded; request.path keeps its plain form, which names the file in the
    // cache.
    request.url = ReplaceAll(remoteurl, "{0}", PercentEncode(path));
    GameLog::Debug("(ResmgrNative)Request url {}", request.url);
    Load(std::move(request));
}

void RequestQueue::LoadFromStreamingAssets(const std::string& path, Callback<void(Response)> onLoad) {
    Load({localurl + "/" + path, path, std::move(onLoad)});
}

void RequestQueue::LoadFromStreamingAssetsCache(const std::string& path, Callback<void(Response)> onLoad) {
    Load({cacheurl + "/" + path, path, std::move(onLoad)});
}

std::optional<std::string> RequestQueue::LoadFromCacheDirect(const std::string& path) const {
    return manifest::AcceptName(path) ? ReadFile(cacheurl + "/" + path) : std::nullopt;
}

bool RequestQueue::SaveToCache(const std::string& path, std::string_view bytes) const {
    return manifest::AcceptName(path) && WriteFileAtomically(cacheurl + "/" + path, bytes);
}

void RequestQueue::Update() {
    StartWaitingRequests();
    RunRequests();
    RunFrameTask();
    if (!taskFinished()) return;
    // The list is emptied first, so a callback that starts waiting again is held for a later
    // Update.
    for (const Callback<>& finish : std::exchange(TaskFinish, {})) finish();
}

void RequestQueue::StartWaitingRequests() {
    if (taskMaxCount <= 0) return;

    // Reads from the device take no slot, or a silent server could keep the built-in tables from loading.
    auto slots = taskMaxCount - std::ranges::count_if(runners, [](const auto& r) { return !r->task->IsLocal(); });
    for (auto waiting = task.begin(); waiting != task.end();) {
        // With 4 allowed and 3 on the network, the first remote task takes the last slot and later
        // ones stay queued, while local ones behind them still start.
        if (!(*waiting)->IsLocal() && slots-- <= 0) {
            ++waiting;
            continue;
        }
        runners.push_back(std::make_shared<DownTaskRunner>(*waiting, cacheurl + "/" + (*waiting)->path));
        waiting = task.erase(waiting);
    }
}

void RequestQueue::RunRequests() {
    // onProgress may call ClearTask, which edits `runners`; the copy keeps both the loop and the
    // runner objects valid.
    for (const auto& runner : std::vector(runners)) {
        const bool ended = runner->Update(Time::Delta());
        runner->task->onProgress(runner->Progress());

        const bool dropped = std::ranges::count(runners, runner) == 0;
        if (ended && !dropped) return Complete(runner);
    }
}

void RequestQueue::Complete(const std::shared_ptr<DownTaskRunner>& runner) {
    const DownTask& request = *runner->task;
    // `runner` must refer to a pointer held outside `runners`, as this erases the entry there.
    // Both removals come before onload, so that the callback can load the same address afresh.
    std::erase(runners, runner);
    taskList.erase(request.url);
    ++taskState.downloadcount;
    if (request.download) GameLog::Debug("(GameLog)=> 下载完成 {} : {}", request.path, runner->Progress());
    request.onload(runner->Finish());
}

void RequestQueue::AddFrameTask(std::function<void()> work) {
    frametask.push_back(std::move(work));
    ++taskState.taskcount;
}

void RequestQueue::RunFrameTask() {
    if (frametask.empty()) return;
    const auto work = std::move(frametask.front());
    frametask.pop_front();
    ++taskState.downloadcount;
    work();
}

void RequestQueue::WaitForTaskFinish(const Owner& owner, std::function<void()> finish) {
    TaskFinish.emplace_back(owner, std::move(finish));
}

void RequestQueue::ClearTask() {
    task.clear();
    std::erase_if(runners, [](const auto& runner) { return runner->task->download; });
    taskList.clear();
    // An address left in the map without a runner would make Load swap callbacks on a task that
    // never runs, and taskFinished would stay false.
    for (const auto& runner : runners) taskList.emplace(runner->task->url, runner->task);
}

std::string RequestQueue::ToString() const {
    return fmt::format("[ResmgrNative loading status] running:{} - task:{} - frametask:{}", runnerCount(),
                       taskCount() + runnerCount(), frametask.size());
}

}  // namespace game
