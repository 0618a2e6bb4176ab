#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "content/downloads/down_task.hpp"

namespace game {

class DownTaskRunner;

/// Requests and frame tasks, since the start or the last `ClearTaskState`.
struct TaskState {
    int taskcount = 0;
    int downloadcount = 0;

    float per() const { return taskcount == 0 ? 1 : static_cast<float>(downloadcount) / static_cast<float>(taskcount); }
    std::string ToString() const { return std::to_string(downloadcount) + "/" + std::to_string(taskcount); }
};

/// Fetches files from the content server and from the device, a few at a time. Callbacks run inside `Update`, at most
/// one to a frame, except that a request which is refused is answered at once.
class RequestQueue {
public:
    RequestQueue();
    ~RequestQueue();

    /// An address is fetched once however often it is asked for meanwhile, and only the latest caller is called back.
    void Load(DownTask request);

    /// Addresses the request's `path` on the content server.
    void LoadFromRemote(DownTask request);

    void LoadFromStreamingAssets(const std::string& path, Callback<void(Response)> onLoad);
    void LoadFromStreamingAssetsCache(const std::string& path, Callback<void(Response)> onLoad);

    /// Paths are relative to the cache folder.
    std::optional<std::string> LoadFromCacheDirect(const std::string& path) const;
    bool SaveToCache(const std::string& path, std::string_view bytes) const;
    void SetCacheUrl(std::string folder) { cacheurl = std::move(folder); }

    /// Call it once in every frame.
    void Update();

    /// Calls back once, after the first `Update` that leaves nothing queued or running.
    void WaitForTaskFinish(const Owner& owner, std::function<void()> finish);

    /// Drops the queued requests and the running downloads, without calling back.
    void ClearTask();
    void ClearTaskState() { taskState = {taskCount() + runnerCount(), runnerCount()}; }

    int taskCount() const { return static_cast<int>(task.size()); }
    int runnerCount() const { return static_cast<int>(runners.size()); }
    bool taskFinished() const { return taskList.empty(); }
    std::string ToString() const;

    /// The built-in data folder and the cache folder.
    std::string localurl;
    std::string cacheurl;

    /// The server's address, with "{0}" for a path. Empty when there is no server.
    std::string remoteurl;

    /// How many requests may be on the network at once. Nothing starts while it is 0.
    int taskMaxCount = 0;
    TaskState taskState;

protected:
    /// Work that gets a frame to itself, in its turn.
    void AddFrameTask(std::function<void()> work);

private:
    void StartWaitingRequests();
    void RunRequests();
    void Complete(const std::shared_ptr<DownTaskRunner>& runner);
    void RunFrameTask();

    std::deque<std::shared_ptr<DownTask>> task;
    std::vector<std::shared_ptr<DownTaskRunner>> runners;

    /// Every queued or running request, by address.
    std::map<std::string, std::shared_ptr<DownTask>> taskList;
    std::deque<std::function<void()>> frametask;
    std::vector<Callback<>> TaskFinish;
};

}  // namespace game
