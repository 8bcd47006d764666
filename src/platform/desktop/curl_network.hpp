#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/ports.hpp"
#include "platform/desktop/c_handle.hpp"

namespace zuvelo::desktop {

struct NetworkSettings {
    engine::Millis timeout = std::chrono::seconds(30);
    std::string trustedCertificates;  // A file, in place of the machine's own.
};

// Posts through libcurl on a thread of its own. Destroying it drops the requests that are still open.
class CurlNetwork : public engine::Network {
public:
    // `onAnswer` is called on that thread whenever there is something for takeAnswers().
    explicit CurlNetwork(std::function<void()> onAnswer, NetworkSettings settings = {});

    bool isConnected() override;
    void post(engine::HttpRequest request, ResponseListener listener) override;

    // The listeners of the requests that have ended, each ready to be called with its status.
    std::vector<std::function<void()>> takeAnswers();

private:
    struct Transfer {
        CHandle<curl_slist, curl_slist_free_all> headers;
        CHandle<CURL, curl_easy_cleanup> handle;
        ResponseListener listener;
        std::optional<int> status;
    };

    void serve(const std::stop_token& stop);
    void startWaiting();
    void finish(CURL* handle, CURLcode result);

    std::function<void()> onAnswer_;
    NetworkSettings settings_;
    CHandle<CURLM, curl_multi_cleanup> multi_;
    std::mutex mutex_;
    std::list<Transfer> waiting_;
    std::list<Transfer> running_;
    std::list<Transfer> ended_;
    std::jthread worker_;
};

}  // namespace zuvelo::desktop
