#include "harness/support/TemporaryFolder.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLoop.hpp"
#include "platform/services/DesktopApps.hpp"
#include "platform/services/HttpMonitor.hpp"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace trx {
namespace {

using testing::ElementsAre;

/// A web server on the loopback address, which answers only when it is told to.
class LoopbackServer {
public:
    LoopbackServer() {
        // The port stays zero, so the system picks a free one; getsockname() then writes it back
        // into `address`, from which the url is built.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_socket, generic, size) == 0 && listen(_socket, 4) == 0 &&
                    getsockname(_socket, generic, &size) == 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~LoopbackServer() {
        for (const int client : _clients) close(client);
        close(_socket);
    }

    void answer(const std::string& status) {
        const int client = accept(_socket, nullptr, nullptr);
        if (client < 0) return;
        // A status line and an empty body: the closing header tells the client to expect no
        // further response on this connection.
        const std::string response = "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n";
        // The client stays open until the destructor. MSG_NOSIGNAL turns a peer that has already
        // hung up into an error code, where SIGPIPE would end the test program.
        send(_clients.emplace_back(client), response.data(), response.size(), MSG_NOSIGNAL);
    }

    std::string url;

private:
    // Non-blocking, so that accept() fails at once while no connection waits and answer() can be
    // called in every frame.
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::vector<int> _clients;
};

TEST(Reachability, FollowsARealServerUpAndDownWithoutWaitingForIt) {
    // Keeps a proxy set in the environment from taking the requests meant for the loopback
    // address.
    setenv("no_proxy", "127.0.0.1", 1);
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so asking does
    // not load it.
    const auto libcurlLoaded = [] { return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    EXPECT_FALSE(libcurlLoaded()) << "loaded at start, though no transfer has been made";
    auto server = std::make_unique<LoopbackServer>();
    HttpMonitor monitor(server->url);
    std::vector<bool> reports;
    monitor.statusReported.add(&monitor, [&](bool reachable) { reports.push_back(reachable); });

    // A frame that waited for the server would take up to the monitor's ten seconds of patience.
    std::chrono::steady_clock::duration longestFrame{};
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::getInstance().runFrame(0);
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
    };
    // The system completes connections from the listen queue by itself, so here the monitor may be
    // connected and still hear nothing.
    for (int silent = 0; silent < 100; ++silent) frame();
    EXPECT_THAT(reports, testing::IsEmpty());

    const auto awaitReport = [&](const std::string& status) {
        const std::size_t before = reports.size();
        Clock::getInstance().advance(HttpMonitor::pauseMilliseconds);
        // Ends with the first new report. A report that never comes costs 2000 frames, about two
        // seconds, and then shows as a missing element in the final comparison.
        for (int frames = 0; frames < 2000 && reports.size() == before; ++frames, usleep(1000)) {
            if (server) server->answer(status);
            frame();
        }
    };
    awaitReport("200 OK");
    awaitReport("503 Service Unavailable");
    awaitReport("204 No Content");
    // With the listening socket closed the next connection is refused, which has to be reported as
    // false just like the 503.
    server.reset();
    awaitReport("");
    EXPECT_TRUE(libcurlLoaded());
    EXPECT_THAT(reports, ElementsAre(true, false, true, false));
    EXPECT_LT(longestFrame, std::chrono::seconds(1)) << "the silent server, the answers and the refusal alike";
}

TEST(DesktopApps, AreTheEntriesOfTheDataFolders) {
    const TemporaryFolder home;
    std::filesystem::create_directory(home.path() + "/applications");
    for (const char* name : {"org.example.Owl.desktop", "notes.txt"})
        std::ofstream(home.path() + "/applications/" + name).put('\n');
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // A folder that does not exist keeps the entries of the machine itself out of the result, and
    // must be passed over without an error.
    setenv("XDG_DATA_DIRS", (home.path() + "/missing").c_str(), 1);
    EXPECT_THAT(DesktopApps().packageIds(), ElementsAre("org.example.Owl"));
}

}  // namespace
}  // namespace trx
