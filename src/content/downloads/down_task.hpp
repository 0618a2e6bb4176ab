#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.hpp"
#include "framework/prelude.hpp"

namespace game {

/// What went wrong, if anything did.
using Failure = std::optional<std::string>;

/// How a request ended.
struct Response {
    std::string url;
    Failure error;

    /// The bytes of a plain request. A download leaves them in the cache.
    std::string body;

    /// Of a download: the Base64 SHA-1 and the length of the whole file.
    std::string hash;
    int size = 0;

    /// The server answered, but gave no file: it refused it as one it does not have (a 4xx status), or sent it empty.
    /// The publication lacks it, which is no matter of the connection and does not mend itself within a start.
    bool notServed = false;
};

/// One request of the queue.
struct DownTask {
    /// An http(s) address, or the path of a file on this device.
    std::string url;

    /// Relative to the cache folder and to the server's root.
    std::string path;

    Callback<void(Response)> onload;
    Callback<void(float)> onProgress;

    /// Streams the body into the cache, resuming an earlier attempt, instead of keeping it in memory.
    bool download = false;

    /// The hash that a manifest gives for the file. A resumed download that does not match it starts again.
    std::string listedHash;

    bool IsLocal() const { return url.starts_with('/'); }
};

}  // namespace game
