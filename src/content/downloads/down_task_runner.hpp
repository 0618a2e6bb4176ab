#pragma once

#include <memory>

#include "content/downloads/down_task.hpp"

namespace engine {
class BackgroundJob;
class HttpRequest;
}  // namespace engine

namespace game {

class DownloadTaskHandler;

/// Carries out one request: sends it at once, sends it again if the server stays silent, and checks a download before
/// it replaces anything. Destroying it aborts the request and keeps the partial file.
class DownTaskRunner {
public:
    /// `savePath` is where a download goes.
    DownTaskRunner(std::shared_ptr<DownTask> request, std::string savePath);
    ~DownTaskRunner();

    /// True once the request has ended, one way or another.
    bool Update(double deltaTime);

    /// After that: moves a sound download into place, and hands over the outcome.
    Response Finish();

    float Progress() const;

    const std::shared_ptr<DownTask> task;

private:
    void ReadLocalFile();
    void WebRequest();
    void Abort();
    void WatchForSilence(double deltaTime);
    void CheckDownload();
    void StartOver();
    void End(Failure error);

    std::string m_savePath;
    std::unique_ptr<HttpRequest> www;
    std::unique_ptr<DownloadTaskHandler> handler;
    std::optional<std::string> m_localBytes;
    std::unique_ptr<BackgroundJob> m_localRead;
    std::optional<Response> m_outcome;

    double m_silentSeconds = 0;
    uint64_t m_bytesSeen = 0;
    int m_silentTries = 0;
    bool m_startedOver = false;
};

}  // namespace game
