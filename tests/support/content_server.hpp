#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A real HTTP server on loopback, which honours ranges unless it is told to misbehave.
/// Paths are relative to "/Public/".
class ContentServer {
public:
    using Files = std::map<std::string, std::string>;

    enum class Fault {
        None,
        /// 400, with a body.
        ErrorPage,
        /// 429, too many requests, with a body.
        Busy,
        EmptyBody,
        /// Sends the first half, and hangs up.
        Cut,
        /// Sends the first half, and then nothing.
        Stall,
        /// Sends nothing until the fault is lifted.
        Silent,
        IgnoreRange,
        /// Answers a range with a 206 that starts at byte 0.
        WrongRange,
    };

    ContentServer();
    ~ContentServer();

    std::string Address() const;

    /// Serves these files, each named "GROUP/NAME", with their manifests.
    void Publish(int version, const Files& files);
    void Serve(const std::string& path, std::string bytes);
    void SetFault(const std::string& path, Fault fault);

    /// Publishes this one file as version 2, and holds it back, as `Fault::Silent` does, until its fault is lifted.
    void PublishHeldBack(const std::string& path, std::string bytes);
    void Stop();

    /// The "Range" header of each request for a path so far.
    std::vector<std::string> RangesAsked(const std::string& path) const;
    size_t RequestCount() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// A file's hash as the manifests give it.
std::string ContentHash(std::string_view bytes);

/// The index and the manifests for these files, together with the files.
ContentServer::Files WithManifests(int version, ContentServer::Files files);

}  // namespace support
