/*
 * Appends a server's answer to a partial file and judges whether the result is whole. The
 * constructor measures what is already held and asks for the rest with a Range header;
 * ReceiveHeaders then chooses between appending, starting from zero and failing, and ReceiveData
 * writes and counts the bytes. Once the request is done, the order is CompleteContent, Digest
 * until it returns true, then Commit. Problems met in the callbacks wait in m_failure until
 * CompleteContent reports them.
 */
#include "content/downloads/download_task_handler.hpp"

#include <cinttypes>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/net/http_request.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

constexpr double kSpeedSampleSeconds = 1;

struct ContentRange {
    uint64_t first = 0;
    uint64_t last = 0;

    /// 0 if the server does not know it.
    uint64_t total = 0;
};

std::optional<ContentRange> ParseContentRange(const std::string& header) {
    ContentRange range;
    const int read = std::sscanf(header.c_str(), "bytes %18" SCNu64 "-%18" SCNu64 "/%18" SCNu64, &range.first,
                                 &range.last, &range.total);
    return read >= 2 ? std::optional(range) : std::nullopt;
}

}  // namespace

DownloadTaskHandler::DownloadTaskHandler(std::string path, HttpRequest& request, std::string_view listedHash)
    : mPath(std::move(path)),
      www(request),
      m_listedEmpty(!listedHash.empty() && listedHash == Base64(Sha1(""))),
      mLocalFileSize(engine::FileSize(TempPath()).value_or(0)),
      CurFileSize(mLocalFileSize) {
    www.SetHeader("Range", fmt::format("bytes={}-", mLocalFileSize));
    www.OnResponse = {*this, [this] { ReceiveHeaders(); }};
    www.OnChunk = {*this, [this](std::string_view bytes) { return ReceiveData(bytes); }};
}

void DownloadTaskHandler::ReceiveHeaders() {
    const int status = www.Status();
    const auto range = ParseContentRange(www.ResponseHeader("Content-Range").value_or(""));
    if (status == HttpStatus::Ok) {
        // A server that ignores Range sends the whole file, so what we hold is no longer a prefix.
        mLocalFileSize = CurFileSize = 0;
        TotalFileSize = www.ContentLength().value_or(0);
    } else if (status == HttpStatus::PartialContent && range && range->first == mLocalFileSize) {
        // When the total is unknown, the end of this range serves as the size: a last byte of 199
        // gives 200.
        TotalFileSize = range->total > 0 ? range->total : range->last + 1;
    } else {
        // A 206 from another offset or a 416 rules out the held bytes. A 404 or 500 does not, and
        // the partial file remains for a later attempt.
        m_rangeRefused = status == HttpStatus::PartialContent || status == HttpStatus::RangeNotSatisfiable;
        m_failure = fmt::format("HTTP {} does not carry the file from byte {}", status, mLocalFileSize);
        return;
    }
    GameLog::Debug("(ResmgrNative)Total File Size  {}  {}", TotalFileSize, mLocalFileSize);

    CreateFolders(FolderOf(mPath));
    mFileStream.reset(std::fopen(TempPath().c_str(), IsResumed() ? "ab" : "wb"));
    if (!mFileStream) m_failure = "Cannot open " + TempPath();
    LastTime = Time::Now();
    // Bytes of an earlier attempt must not count towards the speed.
    LastDataSize = CurFileSize;
    StartDownloadEvent();
}

bool DownloadTaskHandler::ReceiveData(std::string_view bytes) {
    if (!mFileStream) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), mFileStream.get()) != bytes.size()) {
        m_failure = "Cannot write " + TempPath();
        return false;
    }
    CurFileSize += bytes.size();
    SampleSpeed();
    return true;
}

void DownloadTaskHandler::SampleSpeed() {
    const double elapsed = Time::Now() - LastTime;
    if (elapsed < kSpeedSampleSeconds) return;
    DownloadSpeed = static_cast<double>(CurFileSize - LastDataSize) / elapsed;
    LastTime = Time::Now();
    LastDataSize = CurFileSize;
}

Failure DownloadTaskHandler::CompleteContent() {
    DownloadSpeed = 0;
    // Buffered bytes may fail to reach the disk only now, so the result of fclose counts.
    // Releasing the stream makes a repeated call skip this step.
    if (mFileStream && std::fclose(mFileStream.release()) != 0) m_failure = "Cannot write " + TempPath();
    if (m_failure) return m_failure;
    if (www.Failed()) return www.Error();
    // A file published empty arrives whole; whoever reads it finds it of no use.
    if (CurFileSize == 0 && !m_listedEmpty) return "下载size==0" + www.Url();
    // A total of 0 means unknown and skips this check.
    if (TotalFileSize > 0 && CurFileSize != TotalFileSize) {
        return fmt::format("Got {} of {} bytes", CurFileSize, TotalFileSize);
    }
    return std::nullopt;
}

bool DownloadTaskHandler::Digest() {
    // The job fills m_hash, so that is to be read only after Done. m_digest is declared last and
    // is therefore destroyed before the members its job uses.
    if (!m_digest) m_digest.emplace([this](const auto&) { m_hash = Base64(Sha1(ReadFile(TempPath()).value_or(""))); });
    return m_digest->Done();
}

Failure DownloadTaskHandler::Commit() {
    if (RenameFile(TempPath(), mPath)) return std::nullopt;
    return "(DownTaskHandler) Download Failure " + TempPath();
}

void DownloadTaskHandler::CleanTemp() {
    mFileStream.reset();
    RemoveFile(TempPath());
}

float DownloadTaskHandler::GetProgress() const {
    return TotalFileSize == 0 ? 0 : static_cast<float>(CurFileSize) / static_cast<float>(TotalFileSize);
}

// For example, 1,000,000 bytes a second is 976.5625 KB, which becomes 976.56.
float DownloadTaskHandler::Speed() const { return static_cast<float>(std::trunc(DownloadSpeed / 1024 * 100) / 100); }

}  // namespace game
