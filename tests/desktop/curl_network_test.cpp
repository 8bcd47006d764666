// The desktop's HTTP client against an HTTPS server on loopback whose certificate comes from a
// certificate authority made for the test.

#include "platform/desktop/curl_network.hpp"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "x_session.hpp"

namespace zuvelo::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks what CurlNetwork answers: the HTTP status when the server replied, and nullopt when no
// reply came. openssl first makes an authority and a server certificate signed by it; the fixture
// then serves HTTPS with them on a thread of its own and records what reaches /v3/. The post
// helper makes a client, waits until it is woken and runs the answers on the test's thread. The
// failures come from leaving out the authority, shortening the timeout or choosing a port where
// nobody listens. The server's threads and the test share the recorded requests under one mutex.
void runOpenssl(const std::vector<std::string>& arguments) {
    xtest::Process openssl("/usr/bin/openssl", arguments, {}, "/dev/null");
    ASSERT_EQ(openssl.awaitExit(30s), 0) << arguments.front();
}

// A certificate authority, and a certificate for 127.0.0.1 that it signed.
struct Certificates {
    // The folder must exist already. The order of the steps is fixed: signing needs the
    // authority's certificate and key as well as the server's request.
    explicit Certificates(const fs::path& folder)
        : authority(folder / "authority.pem"),
          certificate(folder / "server.pem"),
          key(folder / "server.key") {
        const fs::path authorityKey = folder / "authority.key";
        const fs::path request = folder / "server.csr";
        const fs::path extensions = folder / "server.ext";
        // The client connects to a bare address, so the certificate must name it as an IP entry;
        // the common name alone would not do.
        std::ofstream(extensions) << "subjectAltName=IP:127.0.0.1\n";
        // Shared by both keys. With -nodes the key is written without a passphrase, so neither
        // openssl nor the server stops to ask for one.
        const std::vector<std::string> newKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                                 "-nodes"};
        // With -x509, req writes a self-signed certificate instead of a request.
        std::vector<std::string> makeAuthority = {
            "req",     "-x509",      "-days", "1",      "-subj", "/CN=Loopback test CA",
            "-keyout", authorityKey, "-out",  authority};
        makeAuthority.insert(makeAuthority.end(), newKey.begin(), newKey.end());
        runOpenssl(makeAuthority);
        std::vector<std::string> makeRequest = {"req", "-subj", "/CN=127.0.0.1", "-keyout",
                                                key,   "-out",  request};
        makeRequest.insert(makeRequest.end(), newKey.begin(), newKey.end());
        runOpenssl(makeRequest);
        // The extension file is passed at signing, which is when the address enters the
        // certificate.
        runOpenssl({"x509", "-req", "-days", "1", "-in", request, "-CA", authority, "-CAkey", authorityKey,
                    "-CAcreateserial", "-extfile", extensions, "-out", certificate});
    }

    fs::path authority;
    fs::path certificate;
    fs::path key;
};

struct Received {
    std::string path;
    // Kept apart from the value, because a missing header and an empty one both read as an empty
    // string.
    bool hasContentType;
    std::string contentType;
    std::string body;
};

class CurlNetworkTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, and each needs the one before.
    // The comma expression creates the folder before openssl writes into it, and the server then
    // loads the finished files.
    CurlNetworkTest()
        : folder_(fs::temp_directory_path() / ("zuvelo-https-" + std::to_string(getpid()))),
          certificates_((fs::create_directories(folder_), folder_)),
          server_(certificates_.certificate.c_str(), certificates_.key.c_str()) {
        server_.Post("/v3/", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a server thread while the test may be reading the list.
            const std::scoped_lock lock(mutex_);
            received_.push_back({request.path, request.has_header("Content-Type"),
                                 request.get_header_value("Content-Type"), request.body});
            response.status = 200;
        });
        server_.Post("/broken/",
                     [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
        server_.Post("/silent/", [](const httplib::Request&, httplib::Response& response) {
            // Far longer than the 200 ms the impatient client allows, yet short enough not to hold
            // up the server's stop for long.
            std::this_thread::sleep_for(1500ms);
            response.status = 200;
        });
        // The system picks a free port, so test programs running side by side do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        // The port listens once bound; connections wait until the server takes them.
    }
    // Stopping comes first, because the listener returns only then and the join would otherwise
    // wait forever. The join cannot be left to the jthread's destructor: the mutex and the list
    // are declared after it, so they would be gone while a handler could still use them.
    ~CurlNetworkTest() override {
        server_.stop();
        listener_.join();
        fs::remove_all(folder_);
    }

    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

    NetworkSettings trusting() const {
        return {.timeout = 10s, .trustedCertificates = certificates_.authority};
    }

    // Posts and waits for the answer as the event loop would: woken by the client, then taking it.
    static std::optional<int> post(const NetworkSettings& settings, engine::HttpRequest request) {
        // Declared before the client, so that they outlive it and the wake-up callback never
        // touches a dead mutex.
        std::mutex mutex;
        std::condition_variable woken;
        bool hasAnswer = false;
        CurlNetwork network(
            [&] {
                // Setting the flag under the lock keeps the wake-up from slipping in between the
                // waiter's check and its sleep.
                const std::scoped_lock lock(mutex);
                hasAnswer = true;
                woken.notify_one();
            },
            settings);
        // The outer optional tells whether the callback ran, the inner one whether the server
        // replied.
        std::optional<std::optional<int>> status;
        network.post(std::move(request), [&](std::optional<int> answer) { status = answer; });
        {
            std::unique_lock lock(mutex);
            // Longer than the 10 s timeout of the client, which therefore gives up first and still
            // delivers an answer.
            woken.wait_for(lock, 20s, [&] { return hasAnswer; });
        }
        for (const auto& answer : network.takeAnswers()) answer();
        EXPECT_TRUE(status.has_value()) << "no answer came";
        // -1 is neither a status nor nullopt, so a lost answer cannot pass for a failed
        // connection.
        return status.value_or(-1);
    }

    std::vector<Received> received() {
        // The copy is made under the lock, so the caller can read it freely.
        const std::scoped_lock lock(mutex_);
        return received_;
    }

    fs::path folder_;
    Certificates certificates_;
    httplib::SSLServer server_;
    int port_ = 0;
    std::jthread listener_;
    std::mutex mutex_;
    std::vector<Received> received_;
};

TEST_F(CurlNetworkTest, PostsPathHeaderAndBody) {
    const std::string body = R"({"events":[{"kind":"error","message":"é\u0000"}]})";
    EXPECT_EQ(post(trusting(), {url("/v3/"), {{"Content-Type", "application/json"}}, body}), 200);
    EXPECT_EQ(post(trusting(), {url("/v3/"), {}, "plain"}), 200);

    const auto requests = received();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, "/v3/");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[1].body, "plain");
    // libcurl adds a form content type to a POST by itself; without a header in the request, none
    // may be sent.
    EXPECT_FALSE(requests[1].hasContentType);
}

TEST_F(CurlNetworkTest, AnswersAServerErrorWithItsStatus) {
    EXPECT_EQ(post(trusting(), {url("/broken/"), {}, "{}"}), 500);
}

// The machine's own authorities do not know the test's, so the request never reaches the server.
TEST_F(CurlNetworkTest, RefusesAnUntrustedCertificate) {
    EXPECT_EQ(post({.timeout = 10s}, {url("/v3/"), {}, "{}"}), std::nullopt);
    EXPECT_TRUE(received().empty());
}

TEST_F(CurlNetworkTest, FailsOnARefusedConnectionAndOnTimeOut) {
    // Port 0 lets the system choose a free port, and getsockname tells which. The socket never
    // listens.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(probe);  // Nobody listens on that port now.
    const std::string refused = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/v3/";

    EXPECT_EQ(post(trusting(), {refused, {}, "{}"}), std::nullopt);
    NetworkSettings impatient = trusting();
    // Below the 1500 ms that /silent/ takes, so the client gives up before the status comes.
    impatient.timeout = 200ms;
    EXPECT_EQ(post(impatient, {url("/silent/"), {}, "{}"}), std::nullopt);
}

}  // namespace
}  // namespace zuvelo::desktop
