/*
 * Downloads over HTTP through curl's multi interface, a little at a time and without blocking. A
 * poll drives one multi handle that the transfers share, so it may also run the callbacks of other
 * transfers; these store what arrives in the object they belong to, and its own next poll hands
 * that over. A transfer whose store is full pauses until a poll finds the store empty. No lock
 * guards any of this, so transfers have to be made, polled and destroyed on one thread.
 */
#include <curl/curl.h>

#include <utility>

#include "engine/core/background_job.hpp"
#include "engine/core/text.hpp"
#include "engine/net/transfer.hpp"

namespace engine {
namespace {

/// A fast server could otherwise deliver a whole song within one frame, and hold that frame up.
constexpr size_t kBytesPerPoll = 256 << 10;

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;
constexpr long kDeadConnectionSeconds = 30;
constexpr long kReceiveBufferBytes = 256 << 10;

/// All transfers share one, and with it their open connections. The last of them keeps it alive at exit.
std::shared_ptr<CURLM> SharedMulti() {
    static const std::shared_ptr<CURLM> multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return std::shared_ptr<CURLM>(curl_multi_init(), curl_multi_cleanup);
    }();
    return multi;
}

class WebTransfer final : public Transfer {
public:
    WebTransfer(const std::string& url, const std::vector<std::string>& headers) {
        for (const std::string& header : headers) {
            // Append returns the head of the list, which is the same node from the second header
            // on. Without the release, `reset` would free the list it is being given.
            m_headers.reset(curl_slist_append(m_headers.release(), header.c_str()));
        }
        // File names with blanks are common in addresses, and curl refuses them.
        Set(CURLOPT_URL, ReplaceAll(url, " ", "%20").c_str());
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_CONNECTTIMEOUT, kDeadConnectionSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kDeadConnectionSeconds);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abort waits for a name look-up that is under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        curl_multi_add_handle(m_multi.get(), m_easy.get());
    }

    ~WebTransfer() override { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

    News Poll() override {
        // The flag is cleared before the call, because curl may deliver the held piece from within
        // it, and `Receive` may then pause again.
        if (m_bytes.empty() && std::exchange(m_paused, false)) curl_easy_pause(m_easy.get(), CURLPAUSE_CONT);
        Drive(m_multi.get());
        News news{.reason = m_reason, .bytes = std::exchange(m_bytes, {}), .finished = m_outcome.has_value()};
        if (m_outcome && m_outcome != CURLE_OK) news.error = curl_easy_strerror(*m_outcome);

        // Until the body begins, the status may still be that of a redirect.
        if (m_bodyBegun || m_outcome == CURLE_OK) {
            // An answer without a body may not call `Receive`, so a successful end counts as well.
            // After a failure before the body, the status stays 0.
            news.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
            const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            if (length >= 0) news.contentLength = length;
        }
        return news;
    }

    std::vector<std::string> ResponseHeaders() const override { return m_responseHeaders; }

private:
    static void Drive(CURLM* multi) {
        int remaining = 0;
        curl_multi_perform(multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            // The message may concern any of the transfers and is handed out once, so the outcome
            // is stored with its owner.
            WebTransfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->m_outcome = message->data.result;
        }
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<WebTransfer*>(self);
        if (transfer.m_bytes.size() >= kBytesPerPoll) {
            // Curl keeps the refused piece and delivers it again after the pause. The size is
            // tested before the append, so the store can pass the limit by one piece.
            transfer.m_paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        transfer.m_bodyBegun = true;
        transfer.m_bytes.append(bytes, count);
        return count;
    }

    static size_t ReceiveHeader(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<WebTransfer*>(self);
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            // In "HTTP/1.1 404 Not Found" the second blank is at 12, which leaves "Not Found".
            // Without a second blank `find` gives npos, and the reason is empty.
            const size_t afterStatus = line.find(' ', line.find(' ') + 1);
            transfer.m_reason = afterStatus < count ? Trim(line.substr(afterStatus)) : "";
            transfer.m_responseHeaders.clear();
        } else {
            transfer.m_responseHeaders.emplace_back(line);
        }
        return count;
    }

    // Curl reads the value as a variadic argument, without conversion, so a number has to be a
    // `long` already: 1L, not 1.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    template <class Value>
    Value Info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(m_easy.get(), what, &value);
        return value;
    }

    BusyMark m_busy;
    std::shared_ptr<CURLM> m_multi = SharedMulti();
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers{nullptr, curl_slist_free_all};
    std::string m_reason;
    std::vector<std::string> m_responseHeaders;
    std::string m_bytes;
    bool m_bodyBegun = false;
    bool m_paused = false;
    std::optional<CURLcode> m_outcome;
    // Declared last, so that it is destroyed first: curl does not copy the header list, which has
    // to outlive this handle. `m_multi` comes earlier, because making it initialises curl.
    std::unique_ptr<CURL, void (*)(CURL*)> m_easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

std::unique_ptr<Transfer> StartWebTransfer(const std::string& url, const std::vector<std::string>& headers) {
    return std::make_unique<WebTransfer>(url, headers);
}

}  // namespace engine
