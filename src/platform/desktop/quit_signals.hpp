#pragma once

#include <functional>
#include <thread>

namespace zuvelo::desktop {

// Reports the first SIGINT or SIGTERM from a thread of its own, where more is allowed than in a signal
// handler.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onQuit);
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    std::jthread waiter_;
};

}  // namespace zuvelo::desktop
