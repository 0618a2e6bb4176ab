/*
 * Drives one request from the frame loop: the constructor starts it, repeated Update calls watch
 * it until an outcome is stored, and Finish hands that outcome out. Local files skip the network
 * and are read at once or on a background job. A plain request keeps its body in memory, while a
 * download flows through a DownloadTaskHandler into a partial file, which is hashed in the
 * background and renamed in Finish. Early silence or an unusable partial file leads back to
 * WebRequest, which replaces both the request and the handler.
 */
#include "content/downloads/down_task_runner.hpp"

#include <utility>

#include "content/downloads/download_task_handler.hpp"
#include "engine/net/http_request.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

constexpr double kFirstByteSeconds = 5;
// Counts requests, not repeats: 5 silent seconds bring a second and then a third, and silence on
// the third ends the task after about 15 seconds.
constexpr int kFirstByteTries = 3;
constexpr double kStallSeconds = 30;
constexpr uint64_t kLargestReadInFrameBytes = 256 << 10;

/// The server refused the file itself. A timeout (408) or too many requests at once (429) says nothing of the file,
/// and the next try may get it.
bool IsClientError(int status) { return status >= 400 && status < 500 && status != 408 && status != 429; }

}  // namespace

DownTaskRunner::DownTaskRunner(std::shared_ptr<DownTask> request, std::string savePath)
    : task(std::move(request)), m_savePath(std::move(savePath)) {
    task->IsLocal() ? ReadLocalFile() : WebRequest();
}

DownTaskRunner::~DownTaskRunner() = default;

void DownTaskRunner::ReadLocalFile() {
    const auto read = [this] { m_localBytes = ReadFile(task->url); };
    // A missing file counts as 0 bytes, so it is tried here and leaves m_localBytes empty for
    // Update to report.
    if (FileSize(task->url).value_or(0) <= kLargestReadInFrameBytes) return read();
    m_localRead = std::make_unique<BackgroundJob>([read](const auto&) { read(); });
}

void DownTaskRunner::WebRequest() {
    Abort();
    m_silentSeconds = 0;
    m_bytesSeen = 0;
    www = std::make_unique<HttpRequest>(task->url);
    // Must come before Send, because the handler sets the Range header and hooks the response
    // callbacks.
    if (task->download) handler = std::make_unique<DownloadTaskHandler>(m_savePath, *www, task->listedHash);
    GameLog::Debug("下载：sendWebRequest:{}", task->url);
    www->Send();
}

void DownTaskRunner::Abort() {
    // The handler holds a reference to the request, so it goes first.
    handler.reset();
    www.reset();
}

bool DownTaskRunner::Update(double deltaTime) {
    if (m_outcome) return true;
    if (task->IsLocal()) {
        if (m_localRead && !m_localRead->Done()) return false;
        End(m_localBytes ? Failure() : "Cannot read the file");
        m_outcome->body = std::move(m_localBytes).value_or("");
    } else if (!www->IsDone()) {
        WatchForSilence(deltaTime);
    } else if (handler) {
        CheckDownload();
    } else {
        End(www->Failed() ? Failure(www->Error()) : std::nullopt);
        m_outcome->notServed = www->Failed() && IsClientError(www->Status());
        m_outcome->body = www->TakeBody();
    }
    return m_outcome.has_value();
}

void DownTaskRunner::WatchForSilence(double deltaTime) {
    const bool heard = std::exchange(m_bytesSeen, www->ReceivedBytes()) != www->ReceivedBytes();
    m_silentSeconds = heard ? 0 : m_silentSeconds + deltaTime;

    const bool begun = m_bytesSeen > 0;
    if (m_silentSeconds <= (begun ? kStallSeconds : kFirstByteSeconds)) return;
    if (!begun && ++m_silentTries < kFirstByteTries) return WebRequest();
    Abort();
    End(begun ? "The transfer stalled" : "The server did not answer");
}

void DownTaskRunner::CheckDownload() {
    // With no bytes held, a new request would ask for the same range again, so such a refusal
    // falls through and ends as a failure.
    if (handler->IsRangeRefused() && handler->IsResumed()) return StartOver();
    if (Failure error = handler->CompleteContent()) {
        End(std::move(error));
        m_outcome->notServed = IsClientError(www->Status()) || (www->Succeeded() && handler->HeldSize() == 0);
        return;
    }
    // Until the hash is ready there is no outcome, so Update comes back here in later frames.
    if (!handler->Digest()) return;

    // The held bytes may be the start of an older version of the file.
    if (handler->IsResumed() && !task->listedHash.empty() && handler->Hash() != task->listedHash) return StartOver();
    End(std::nullopt);
}

void DownTaskRunner::StartOver() {
    handler->CleanTemp();
    // A second pass means that the new handler still found old bytes after CleanTemp, so the task
    // ends instead of looping.
    if (std::exchange(m_startedOver, true)) return End("The partial file cannot be discarded");
    WebRequest();
}

void DownTaskRunner::End(Failure error) { m_outcome = Response{task->url, std::move(error)}; }

Response DownTaskRunner::Finish() {
    Response response = std::move(m_outcome.value());
    if (handler && !response.error) {
        response.error = handler->Commit();
        response.hash = handler->Hash();
        response.size = static_cast<int>(handler->HeldSize());
    }
    if (response.error) GameLog::Error("Download Error {},url{}", *response.error, response.url);
    return response;
}

float DownTaskRunner::Progress() const {
    if (m_outcome && !m_outcome->error) return 1;
    if (handler) return handler->GetProgress();
    return www ? www->Progress() : 0;
}

}  // namespace game
