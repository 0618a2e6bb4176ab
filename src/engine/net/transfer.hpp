#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where an `HttpRequest` gets its bytes. Destroying one ends it.
class Transfer {
public:
    /// What has happened since the last poll.
    struct News {
        /// 0 until the answer begins; set in every poll from then on, as are the reason and the length.
        int status = 0;
        std::string reason;
        std::optional<uint64_t> contentLength;
        std::string bytes;
        bool finished = false;
        /// Why it finished early.
        std::string error;
    };

    virtual ~Transfer() = default;
    virtual News Poll() = 0;

    /// The answer's lines of the form "Name: value".
    virtual std::vector<std::string> ResponseHeaders() const { return {}; }
};

std::unique_ptr<Transfer> StartFileTransfer(const std::string& path);

/// Each header is "Name: value".
std::unique_ptr<Transfer> StartWebTransfer(const std::string& url, const std::vector<std::string>& headers);

}  // namespace engine
