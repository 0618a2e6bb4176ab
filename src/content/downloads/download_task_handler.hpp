#pragma once

#include <cstdio>
#include <memory>

#include "content/downloads/down_task.hpp"
#include "content/manifests/manifest_text.hpp"
#include "engine/core/background_job.hpp"
#include "engine/core/signal.hpp"

namespace engine {
class HttpRequest;
}

namespace game {

/// Streams one answer into the partial file beside its target, after what an earlier attempt left there.
/// The target is touched only by `Commit`.
class DownloadTaskHandler final : public Owner {
public:
    /// Call it before the request is sent. The request must outlive the handler. `listedHash` is what the manifest
    /// gives, or empty: an answer of no bytes is a failure, unless the manifest lists the file as empty.
    DownloadTaskHandler(std::string path, HttpRequest& request, std::string_view listedHash = {});

    /// Once the request is done: closes the file, and answers why it is not the whole of what was asked for.
    Failure CompleteContent();

    /// Hashes the complete file away from the frame. False until `Hash` can be read.
    bool Digest();
    const std::string& Hash() const { return m_hash; }

    /// Moves the partial file over the target.
    Failure Commit();
    void CleanTemp();

    /// The file begins with bytes of an earlier attempt.
    bool IsResumed() const { return mLocalFileSize > 0; }

    /// The server cannot continue from the bytes that are held.
    bool IsRangeRefused() const { return m_rangeRefused; }

    float GetProgress() const;
    uint64_t FileSize() const { return TotalFileSize; }
    uint64_t HeldSize() const { return CurFileSize; }

    /// In kilobytes a second, cut to two decimals.
    float Speed() const;

    Signal<> StartDownloadEvent;

private:
    void ReceiveHeaders();
    bool ReceiveData(std::string_view bytes);
    void SampleSpeed();
    std::string TempPath() const { return mPath + std::string(manifest::kPartialExtension); }

    std::string mPath;
    HttpRequest& www;
    std::unique_ptr<FILE, int (*)(FILE*)> mFileStream{nullptr, std::fclose};
    Failure m_failure;
    bool m_rangeRefused = false;
    bool m_listedEmpty;

    uint64_t mLocalFileSize;
    uint64_t CurFileSize;

    /// 0 while it is not known.
    uint64_t TotalFileSize = 0;

    double LastTime = 0;
    uint64_t LastDataSize = 0;
    double DownloadSpeed = 0;

    std::string m_hash;
    std::optional<BackgroundJob> m_digest;
};

}  // namespace game
