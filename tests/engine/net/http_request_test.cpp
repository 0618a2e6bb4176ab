/*
 * Checks how HttpRequest fetches over HTTP, over HTTPS and from local files. An httplib server
 * listens on a loopback port in a thread of its own, with its handlers registered before that
 * thread starts. A test sends a request and then runs engine frames until it is done, since
 * results are handed over while frames run. The hooks' record, the body, the error and the number
 * of background jobs are then compared with what was served.
 */
#include "engine/net/http_request.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <stdexcept>
#include <thread>

#include "engine/core/background_job.hpp"
#include "engine/storage/file_system.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

/// Serves on loopback while it exists.
class Serving {
public:
    // Members are initialised in the order of their declaration, so the port is bound and known
    // before the thread begins to listen on it.
    explicit Serving(httplib::Server& server)
        : m_server(server),
          m_port(server.bind_to_any_port("127.0.0.1")),
          m_thread([&] { server.listen_after_bind(); }) {
        setenv("no_proxy", "127.0.0.1", 1);
        server.set_keep_alive_max_count(1);
        if (m_port < 0 || !support::WaitUntil([&] { return server.is_running(); }, 10)) {
            // A constructor that throws does not run ~Serving, but m_thread is still destroyed and
            // joined, and that join would not return while the server listens.
            server.stop();
            throw std::runtime_error("the test server cannot listen on loopback");
        }
    }
    // Stopping the server ends listen_after_bind, so the join in m_thread's own destructor, which
    // runs after this body, can return.
    ~Serving() { m_server.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

// A failed ASSERT_TRUE leaves this function but not the test that called it, which goes on to its
// own checks.
void Fetch(HttpRequest& request) {
    request.Send();
    ASSERT_TRUE(support::RunUntil([&] { return request.IsDone(); })) << "the request never ended";
}

class NetHttp : public testing::Test {
protected:
    void SetUp() override {
        m_server.Get("/ten digits", [](auto&, auto& response) { response.set_content("0123456789", "text/plain"); });
        m_server.Get("/moved", [](auto& request, auto& response) {
            response.set_redirect(request.get_param_value("to"));
            response.set_content("this way", "text/plain");
        });
        m_server.Get("/status/(.*)",
                     [](auto& request, auto& response) { response.status = std::stoi(request.matches[1]); });
        // Promises 100 bytes, writes 10 at offset 0 and returns false when asked for more, which
        // ends the connection with 90 bytes still owed.
        m_server.Get("/cut", [](auto&, auto& response) {
            response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("0123456789", 10);
            });
        });
        m_serving.emplace(m_server);
    }

    std::string Url(const std::string& path) const { return m_serving->Url(path); }

    // Declared before m_serving so that it is destroyed after it: the thread has to be joined
    // while the server still exists.
    httplib::Server m_server;
    std::optional<Serving> m_serving;
};

TEST_F(NetHttp, RedirectsAreFollowedAndRangesAreServed) {
    // The server decodes the query once, so %2520 becomes %20 in the redirect's address, and
    // decoding that path gives the space in "/ten digits".
    HttpRequest request(Url("/moved?to=/ten%2520digits"));
    std::string events;
    request.OnResponse = {request, [&] { events += std::to_string(request.Status()) + " "; }};
    // The answer true lets the transfer go on. The redirect's own status and its "this way" must
    // not reach the hooks, or they would show up in the record.
    request.OnChunk = {request, [&](std::string_view bytes) { return !(events += bytes).empty(); }};
    request.OnDone = {request, [&] { events += " done"; }};
    Fetch(request);
    EXPECT_EQ(events, "200 0123456789 done");

    HttpRequest range(Url("/ten digits"));
    range.SetHeader("Range", "bytes=6-");
    range.Send();
    // No frame has run since Send, so the job is counted but no progress has been reported yet.
    EXPECT_EQ(BackgroundJobCount(), 1);
    EXPECT_EQ(range.Progress(), 0);
    Fetch(range);
    EXPECT_EQ(range.Status(), 206);
    EXPECT_EQ(range.Body(), "6789");
    // The length is that of the part served: bytes 6 to 9 of 10 make 4.
    EXPECT_EQ(range.ContentLength(), 4u);
    EXPECT_EQ(range.ResponseHeader("content-range"), "bytes 6-9/10");
    EXPECT_EQ(BackgroundJobCount(), 0);
}

TEST_F(NetHttp, FailuresAreToldApart) {
    const std::string secret = support::TemporaryFolder() + "/secret";
    // The file has to exist, so that the redirect to it fails because of where it leads and not
    // because there is nothing to read.
    ASSERT_TRUE(WriteFileAtomically(secret, "secret"));
    // An empty errorStart asks just for some message, and a case without a body expects none. The
    // "/cut" case keeps the ten bytes that came before the break.
    const struct {
        std::string url;
        HttpResult result;
        std::string errorStart;
        std::string body;
    } kCases[] = {
        {Url("/nowhere"), HttpResult::ProtocolError, "HTTP/1.1 404 Not Found"},
        {Url("/status/416"), HttpResult::ProtocolError, "HTTP/1.1 416 Range"},
        {Url("/cut"), HttpResult::ConnectionError, "", "0123456789"},
        {Url("/moved?to=file://" + secret), HttpResult::ConnectionError},
        {"http://127.0.0.1:1/", HttpResult::ConnectionError},
        {"file://" + secret + ".missing", HttpResult::ConnectionError},
        {"", HttpResult::ConnectionError},
    };
    for (const auto& [url, result, errorStart, body] : kCases) {
        HttpRequest request(url);
        Fetch(request);
        EXPECT_EQ(request.Result(), result) << url;
        EXPECT_TRUE(!request.Error().empty() && request.Error().starts_with(errorStart)) << request.Error();
        EXPECT_EQ(request.Body(), body) << url;
    }
}

TEST_F(NetHttp, AHookMayRefuseOrDestroyItsRequest) {
    HttpRequest refusing(Url("/ten digits"));
    refusing.OnChunk = {refusing, [](std::string_view) { return false; }};
    Fetch(refusing);
    EXPECT_TRUE(refusing.Failed());

    auto doomed = std::make_unique<HttpRequest>(Url("/ten digits"));
    // The hooks belong to the process and not to the request, so OnDone stays quiet because the
    // request is gone, not because the hook's owner is.
    doomed->OnResponse = {Owner::Process(), [&] { doomed.reset(); }};
    doomed->OnDone = {Owner::Process(), [] { ADD_FAILURE() << "a destroyed request finished"; }};
    doomed->Send();
    // The pointer is tested first because the hook empties it while the frames run.
    ASSERT_TRUE(support::RunUntil([&] { return !doomed || doomed->IsDone(); })) << "the request never ended";
    ASSERT_FALSE(doomed) << "the request ended without a response: " << doomed->Error();
    // Gives a late OnDone the chance to show itself before the jobs are counted.
    support::RunFrames();
    EXPECT_EQ(BackgroundJobCount(), 0);
}

TEST(NetHttps, ASelfSignedCertificateIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_set_pubkey(certificate.get(), key.get());
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid for an hour from now, so the dates give no reason to refuse it; what remains is that
    // it is signed with its own key.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](auto&, auto& response) { response.set_content("trust me", "text/plain"); });
    const Serving serving(server);

    HttpRequest request(serving.Url("/", "https"));
    Fetch(request);
    EXPECT_NE(request.Error().find("certificate"), std::string::npos) << request.Error();
    EXPECT_EQ(request.Body(), "");
}

TEST(NetFile, AnAddressIsALiteralPathAndALargeFileTakesSeveralSteps) {
    // A percent sequence, a space, a hash and a question mark would each change the path if it
    // were parsed as a URL.
    const std::string path = support::TemporaryFolder() + "/100%25 #1?.bin";
    const std::string bytes = std::string(5 << 20, 'x') + "end";
    ASSERT_TRUE(WriteFileAtomically(path, bytes));

    HttpRequest request("file://" + path);
    request.Send();
    support::RunFrames();
    // About 2 of the 5 MiB have been read by now, and 2 / 5 = 0.4.
    EXPECT_NEAR(request.Progress(), 0.4, 0.01);
    Fetch(request);
    EXPECT_TRUE(request.Succeeded());
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both five-megabyte
    // strings.
    EXPECT_TRUE(request.Body() == bytes);
}

}  // namespace
}  // namespace engine
