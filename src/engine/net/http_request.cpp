/*
 * Carries out requests for web addresses and local files, a little in each network phase. Send
 * picks the kind of transfer and lists the request; PumpAll goes through the list, and Pump passes
 * the response, the data and the end to the hooks in that order. The list holds handles and owns
 * nothing, so a hook may abort or even destroy its request. After each hook Pump must therefore
 * check before it touches a member.
 */
#include "engine/net/http_request.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/handle.hpp"
#include "engine/core/text.hpp"
#include "engine/net/transfer.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

constinit std::vector<Handle<HttpRequest>> sentRequests;

const bool kRegistered = Frame::AddSystem(Phase::Network, HttpRequest::PumpAll);

/// Callers look for the words of a refused range, which servers spell in several ways and HTTP/2 leaves out.
std::string StatusLine(int status, std::string_view reason) {
    if (status == HttpStatus::RangeNotSatisfiable) reason = "Range Not Satisfiable";
    return fmt::format("HTTP/1.1 {} {}", status, reason);
}

}  // namespace

HttpRequest::HttpRequest(std::string url) : m_url(std::move(url)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    m_headers.push_back(fmt::format("{}: {}", name, value));
}

void HttpRequest::Send() {
    // A request runs once: sending it again, or after an abort, does nothing.
    if (m_transfer || IsDone()) return;
    const auto path = PathOfFileUrl(m_url);
    m_transfer = path ? StartFileTransfer(*path) : StartWebTransfer(m_url, m_headers);
    sentRequests.emplace_back(this);
}

void HttpRequest::Abort() {
    // Ends the request without calling OnDone.
    if (!IsDone()) End(HttpResult::ConnectionError, "Request aborted");
}

std::optional<std::string> HttpRequest::ResponseHeader(std::string_view name) const {
    for (const std::string_view line : m_responseHeaders) {
        const size_t colon = line.find(':');
        // The first header that matches wins. Only the first colon splits the line, so a value may
        // hold more of them.
        if (colon != std::string_view::npos && EqualsIgnoringCase(line.substr(0, colon), name)) {
            return std::string(Trim(line.substr(colon + 1)));
        }
    }
    return std::nullopt;
}

float HttpRequest::Progress() const {
    // Tested first, so that a successful empty response gives 1 and not 0. Otherwise 30 bytes of
    // 120 give 0.25, and an unknown length gives 0.5.
    if (Succeeded()) return 1;
    if (m_receivedBytes == 0) return 0;
    if (!m_contentLength) return 0.5f;
    return std::min(1.0f, static_cast<float>(m_receivedBytes) / static_cast<float>(*m_contentLength));
}

void HttpRequest::PumpAll() {
    std::erase_if(sentRequests, [](const auto& request) { return !request || request->IsDone(); });
    // Hooks may send new requests and so grow the list. The copy keeps the loop valid, and the new
    // ones wait for the next call.
    for (const auto& request : std::vector(sentRequests)) {
        // Checked again, since the hook of an earlier request may have ended this one.
        if (request && !request->IsDone()) request->Pump();
    }
}

void HttpRequest::Pump() {
    const auto endedByHook = [self = Handle(this)] { return !self || self->IsDone(); };
    Transfer::News news = m_transfer->Poll();

    // A status of 0 means no response yet, so OnResponse is called once.
    if (m_status == 0 && news.status != 0) {
        m_status = news.status;
        m_contentLength = news.contentLength;
        m_responseHeaders = m_transfer->ResponseHeaders();
        OnResponse();
        if (endedByHook()) return;
    }

    m_receivedBytes += news.bytes.size();
    if (!OnChunk) {
        m_body += news.bytes;
    } else if (!news.bytes.empty()) {
        const bool taken = OnChunk(news.bytes);
        if (endedByHook()) return;
        if (!taken) news.error = "The receiver refused the data";
    }

    if (!news.finished && news.error.empty()) return;
    // A bad status outranks a transfer error, and is reported only when the transfer finishes or
    // fails.
    if (m_status >= HttpStatus::BadRequest) {
        End(HttpResult::ProtocolError, StatusLine(m_status, news.reason));
    } else {
        End(news.error.empty() ? HttpResult::Success : HttpResult::ConnectionError, news.error);
    }
    // Comes last: the result is set for the hook to read, and nothing here is used after it.
    OnDone();
}

void HttpRequest::End(HttpResult result, std::string error) {
    m_transfer.reset();
    m_result = result;
    m_error = std::move(error);
}

std::optional<std::string> PathOfFileUrl(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme)) return std::nullopt;
    // Only the scheme is cut off, so the slash that starts an absolute path stays.
    return std::string(url.substr(kScheme.size()));
}

}  // namespace engine
