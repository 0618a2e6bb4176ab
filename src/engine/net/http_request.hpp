#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.hpp"

namespace engine {

class Transfer;

namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int PartialContent = 206;
inline constexpr int BadRequest = 400;
inline constexpr int NotFound = 404;
inline constexpr int RangeNotSatisfiable = 416;
}  // namespace HttpStatus

enum class HttpResult {
    InProgress,
    Success,
    /// No answer, or one that was cut short; also a file that cannot be read, and an aborted request.
    ConnectionError,
    /// A status of 400 or more.
    ProtocolError,
};

/// A GET that never blocks. It moves on at the start of each step, and its hooks run there, on the main thread; they
/// may abort or destroy the request. Destroying it aborts it. There is no time-out but that of a dead connection.
///
/// The address is "http://", "https://", or "file://" followed by a literal path.
class HttpRequest : public Owner {
public:
    explicit HttpRequest(std::string url);
    ~HttpRequest();

    /// Once, when `Status` and `ContentLength` are known, before any of the body.
    Callback<void()> OnResponse;

    /// Takes the body piece by piece in place of `Body`, whatever the status. False ends the request with an error.
    Callback<bool(std::string_view)> OnChunk;

    /// Once, on success or failure, but not on `Abort`.
    Callback<void()> OnDone;

    void SetHeader(std::string_view name, std::string_view value);
    void Send();
    void Abort();

    const std::string& Url() const { return m_url; }
    HttpResult Result() const { return m_result; }
    bool IsDone() const { return m_result != HttpResult::InProgress; }
    bool Succeeded() const { return m_result == HttpResult::Success; }
    bool Failed() const { return IsDone() && !Succeeded(); }

    /// Empty unless it failed. A protocol error reads like "HTTP/1.1 416 Range Not Satisfiable".
    const std::string& Error() const { return m_error; }

    /// 0 until the answer begins. A readable file answers 200.
    int Status() const { return m_status; }
    std::optional<uint64_t> ContentLength() const { return m_contentLength; }
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    uint64_t ReceivedBytes() const { return m_receivedBytes; }

    /// 0 before the first byte of the body, 1 on success; 0.5 in between if the length is unknown.
    float Progress() const;

    const std::string& Body() const { return m_body; }
    std::string TakeBody() { return std::move(m_body); }

    /// Moves every request on. The frame loop does so; a test without one can.
    static void PumpAll();

private:
    void Pump();
    void End(HttpResult result, std::string error);

    std::string m_url;
    std::vector<std::string> m_headers;
    std::unique_ptr<Transfer> m_transfer;
    HttpResult m_result = HttpResult::InProgress;
    std::string m_error;
    int m_status = 0;
    std::optional<uint64_t> m_contentLength;
    std::vector<std::string> m_responseHeaders;
    uint64_t m_receivedBytes = 0;
    std::string m_body;
};

/// The path of a "file://" address, or nothing for any other.
std::optional<std::string> PathOfFileUrl(std::string_view url);

}  // namespace engine
