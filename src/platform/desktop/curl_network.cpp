/*
 * Sends HTTP POST requests through one libcurl multi handle on a worker thread, and tells whether
 * a network interface is up. A request passes through three lists: post() puts it in waiting_, the
 * worker splices it into running_ and drives it there, and finish() moves it to ended_, from which
 * takeAnswers() hands out its listener. mutex_ guards waiting_ and ended_, while running_ is
 * touched by the worker alone and needs no lock.
 */
#include "platform/desktop/curl_network.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace zuvelo::desktop {
namespace {

constexpr long kMaxConnections = 4;

// curl_global_init() has to come before other libcurl calls, and it does, since the constructor
// calls this before it starts the worker. The limit counts all hosts together; transfers beyond it
// queue inside libcurl.
CURLM* newMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
    return multi;
}

// Without a write callback libcurl would print the answer's body on standard output. Returning
// less than the full size would abort the transfer.
std::size_t discard(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

bool leadsOutside(const ifaddrs& interface) {
    const bool hasAddress = interface.ifa_addr != nullptr && (interface.ifa_addr->sa_family == AF_INET ||
                                                              interface.ifa_addr->sa_family == AF_INET6);
    // Both flags are masked but only IFF_RUNNING may remain, so a running loopback interface does
    // not count.
    return hasAddress && (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

}  // namespace

// worker_ is the last member, so the thread starts when all it uses exists. It is also destroyed
// first: the jthread asks for a stop and joins before the lists and the multi handle go.
CurlNetwork::CurlNetwork(std::function<void()> onAnswer, NetworkSettings settings)
    : onAnswer_(std::move(onAnswer)),
      settings_(std::move(settings)),
      multi_(newMulti()),
      worker_([this](const std::stop_token& stop) { serve(stop); }) {}

bool CurlNetwork::isConnected() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const CHandle<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (leadsOutside(*interface)) return true;
    }
    return false;
}

void CurlNetwork::post(engine::HttpRequest request, ResponseListener listener) {
    Transfer transfer{.listener = std::move(listener)};
    // Without a type of the request's own, libcurl would call the body a form.
    if (!request.headers.contains("Content-Type")) request.headers.emplace("Content-Type", "");
    for (const auto& [name, value] : request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // The list's head is released before the append and the returned head is stored, so the
        // list has one owner throughout. libcurl copies the line, but not the list, which
        // therefore stays in the Transfer beside its handle.
        transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
    }
    transfer.handle.reset(curl_easy_init());
    // The options go through C varargs, so numbers must have the exact type libcurl reads, hence
    // the casts to long. The body's size is set before CURLOPT_COPYPOSTFIELDS, which copies that
    // many bytes; otherwise it would stop at the first zero byte.
    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(transfer.handle.get(), option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, transfer.headers.get());
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    set(CURLOPT_WRITEFUNCTION, discard);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or a slow name server would hold up the app's exit.
    if (!settings_.trustedCertificates.empty()) set(CURLOPT_CAINFO, settings_.trustedCertificates.c_str());

    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    // Ends the worker's poll. A wakeup that comes before the poll begins makes that poll return at
    // once, so the request does not wait for other traffic.
    curl_multi_wakeup(multi_.get());
}

std::vector<std::function<void()>> CurlNetwork::takeAnswers() {
    std::vector<std::function<void()>> answers;
    const std::scoped_lock lock(mutex_);
    // The listeners are only bound here, not called, so the lock is not held while they run. A
    // status is empty when the transfer failed.
    for (Transfer& transfer : std::exchange(ended_, {})) {
        answers.emplace_back(std::bind_front(std::move(transfer.listener), transfer.status));
    }
    return answers;
}

void CurlNetwork::serve(const std::stop_token& stop) {
    const std::stop_callback wakeToStop(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
        startWaiting();
        int remaining = 0;
        curl_multi_perform(multi_.get(), &remaining);
        // The message is valid only until its handle leaves the multi handle, so finish() gets its
        // two values instead of the pointer.
        while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &remaining)) {
            finish(done->easy_handle, done->data.result);
        }
        curl_multi_poll(multi_.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
    // An easy handle must leave the multi handle before it is cleaned up, which happens when
    // running_ is destroyed. These listeners are never called.
    for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer.handle.get());
}

void CurlNetwork::startWaiting() {
    const std::scoped_lock lock(mutex_);
    // Handles are added here and not in post(), because a multi handle must not be used from two
    // threads at once, curl_multi_wakeup() aside.
    for (const Transfer& transfer : waiting_) curl_multi_add_handle(multi_.get(), transfer.handle.get());
    running_.splice(running_.end(), waiting_);
}

void CurlNetwork::finish(CURL* handle, CURLcode result) {
    const auto transfer =
        std::ranges::find(running_, handle, [](const Transfer& t) { return t.handle.get(); });
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Any HTTP status counts as an answer, 404 as much as 200.
    if (result == CURLE_OK) transfer->status = static_cast<int>(status);
    curl_multi_remove_handle(multi_.get(), handle);
    {
        const std::scoped_lock lock(mutex_);
        ended_.splice(ended_.end(), running_, transfer);
    }
    // Called after the lock is released, so that the callback could call takeAnswers() without a
    // deadlock.
    onAnswer_();
}

}  // namespace zuvelo::desktop
