/*
 * Runs an HTTP server on loopback that serves files from memory and can misbehave for chosen
 * paths. Requests are answered on pool threads while the test changes files and faults from its
 * own, so one mutex guards files, faults and ranges, and a condition variable wakes answers that
 * are being held back. Publish adds the manifests and the index that go with a set of files; Serve
 * and SetFault act on a single path.
 */
#include "support/content_server.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <stdexcept>
#include <utility>

#include "engine/storage/digest.hpp"
#include "support/engine.hpp"

namespace support {
std::string ContentHash(std::string_view bytes) { return engine::Base64(engine::Sha1(bytes)); }

ContentServer::Files WithManifests(int version, ContentServer::Files files) {
    // Both groups are entered up front, so one without files still gets a manifest, with
    // FileCount:0.
    std::map<std::string, std::string> lines{{"game-112", ""}, {"resources", ""}};
    for (const auto& [path, bytes] : files) {
        const size_t slash = path.find('/');
        // The part before the first slash names the group: "resources/a.txt" with 3 bytes adds
        // "a.txt", its hash and 3 to resources.
        lines[path.substr(0, slash)] +=
            fmt::format("{}|{}|{}\n", path.substr(slash + 1), ContentHash(bytes), bytes.size());
    }
    std::string index = fmt::format("Ver:{}\n", version);
    for (const auto& [group, text] : lines) {
        const auto count = std::ranges::count(text, '\n');
        const std::string manifest = fmt::format("Ver:{}|FileCount:{}\n{}", version, count, text);
        // The index holds the hash of the finished manifest, header line included, so the manifest
        // has to be put together first.
        index += fmt::format("{}||{}|{}\n", group, ContentHash(manifest), count);
        files[group + ".ver.txt"] = manifest;
    }
    files["config/allver-112.ver.txt"] = index;
    return files;
}

struct ContentServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response);
    void SendHalf(const std::string& path, const std::string& bytes, httplib::Response& response);

    void WaitWhile(std::unique_lock<std::mutex>& lock, const std::string& path, Fault fault) {
        // Waiting releases the mutex, which lets SetFault in. Any other fault for this path ends
        // the wait.
        changed.wait(lock, [&] { return faults[path] != fault; });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable changed;
    Files files;
    std::map<std::string, Fault> faults;
    std::multimap<std::string, std::string> ranges;
};

void ContentServer::State::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.matches[1];
    std::unique_lock lock(mutex);
    // Noted before any wait, so a request that is held back already counts. Without a Range header
    // the entry is an empty string.
    ranges.emplace(path, request.get_header_value("Range"));
    WaitWhile(lock, path, Fault::Silent);

    // The library would otherwise cut every answer to the range, error pages included.
    const httplib::Ranges asked = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    // Looked up after the wait, as is the file, so a request that was held back is answered by
    // what holds now.
    const Fault fault = faults[path];
    const auto file = files.find(path);
    if (file == files.end() || fault == Fault::ErrorPage || fault == Fault::Busy) {
        // A path without a file gives 404, whatever fault is set for it.
        response.status = file == files.end() ? 404 : fault == Fault::Busy ? 429 : 400;
        return response.set_content("<html>Sorry</html>", "text/html");
    }

    const std::string bytes = fault == Fault::EmptyBody ? "" : file->second;
    const bool ranged = !asked.empty() && !bytes.empty() && fault != Fault::IgnoreRange;
    const size_t first = ranged && fault != Fault::WrongRange ? asked.front().first : 0;
    // Of 10 bytes, a range from 4 gives 206 and "bytes 4-9/10", and one from 10 gives 416. With
    // WrongRange the answer is a 206 that starts at 0.
    response.status = !ranged ? 200 : first < bytes.size() ? 206 : 416;
    if (response.status == 416) return;
    if (ranged)
        response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, bytes.size() - 1, bytes.size()));
    if (fault == Fault::Cut || fault == Fault::Stall) return SendHalf(path, bytes.substr(first), response);
    response.set_content(bytes.substr(first), "application/octet-stream");
}

void ContentServer::State::SendHalf(const std::string& path, const std::string& bytes, httplib::Response& response) {
    // Announces the full length but sends half. The bytes are captured by copy, as this runs after
    // Answer has returned and given up its lock.
    response.set_content_provider(bytes.size(), "application/octet-stream",
                                  [this, path, bytes](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(bytes.data(), bytes.size() / 2);
                                      std::unique_lock lock(mutex);
                                      // Returns at once for Cut, whereas Stall keeps the
                                      // connection open until its fault changes. Either way the
                                      // false then breaks off the transfer.
                                      WaitWhile(lock, path, Fault::Stall);
                                      return false;
                                  });
}

ContentServer::ContentServer() : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    // Each answer held back occupies a thread, so there are enough to serve other requests
    // meanwhile. The server takes over the released pointer.
    state.server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(24).release(); };
    // One request to a connection, so that an idle client does not keep a thread.
    state.server.set_keep_alive_max_count(1);
    state.server.Get("/Public/(.*)",
                     [&state](const auto& request, auto& response) { state.Answer(request, response); });
    // The system picks a free port. It is bound before the thread starts, so the address is known
    // from then on.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("the content server cannot listen on loopback");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    if (!WaitUntil([&state] { return state.server.is_running(); }, 10)) {
        // The destructor does not run when a constructor throws, and destroying a thread that is
        // still joinable would end the program.
        Stop();
        throw std::runtime_error("the content server never began to listen");
    }
}

ContentServer::~ContentServer() { Stop(); }

std::string ContentServer::Address() const { return fmt::format("http://127.0.0.1:{}", m_state->port); }

void ContentServer::Publish(int version, const Files& files) {
    // Files from an earlier call that are not replaced here go on being served.
    for (const auto& [path, bytes] : WithManifests(version, files)) Serve(path, bytes);
}

void ContentServer::Serve(const std::string& path, std::string bytes) {
    const std::lock_guard lock(m_state->mutex);
    m_state->files[path] = std::move(bytes);
}

void ContentServer::SetFault(const std::string& path, Fault fault) {
    const std::lock_guard lock(m_state->mutex);
    m_state->faults[path] = fault;
    // Answers for different paths wait on the same condition, so all are woken and each checks its
    // own path.
    m_state->changed.notify_all();
}

void ContentServer::PublishHeldBack(const std::string& path, std::string bytes) {
    // The manifests of version 2 are answered normally; only the file itself is held back, until
    // its fault is changed.
    Publish(2, {{path, std::move(bytes)}});
    SetFault(path, Fault::Silent);
}

void ContentServer::Stop() {
    // Lets the destructor follow an earlier Stop without harm.
    if (!m_state->thread.joinable()) return;
    {
        const std::lock_guard lock(m_state->mutex);
        // Answers still held back would otherwise never finish, and the join below would wait for
        // them forever. The block ends before that join, because the woken answers need the mutex.
        m_state->faults.clear();
        m_state->changed.notify_all();
    }
    m_state->server.stop();
    m_state->thread.join();
}

std::vector<std::string> ContentServer::RangesAsked(const std::string& path) const {
    const std::lock_guard lock(m_state->mutex);
    std::vector<std::string> asked;
    // Entries with equal keys keep the order in which they were added, so the ranges come out as
    // they were asked for.
    for (auto [at, end] = m_state->ranges.equal_range(path); at != end; ++at) asked.push_back(at->second);
    return asked;
}

size_t ContentServer::RequestCount() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->ranges.size();
}

}  // namespace support
