/*
 * The signal handler does no more than post a semaphore, and a waiting thread wakes from it and
 * calls onQuit once.
 */
#include "platform/desktop/quit_signals.hpp"

#include <csignal>

#include <semaphore.h>

namespace zuvelo::desktop {
namespace {

sem_t arrivals;  // A signal handler can reach nothing but a global.

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit) {
    sem_init(&arrivals, 0, 0);
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { sem_post(&arrivals); });
    waiter_ = std::jthread([onQuit = std::move(onQuit)](const std::stop_token& stop) {
        while (sem_wait(&arrivals) != 0) continue;
        if (!stop.stop_requested()) onQuit();
    });
}

QuitSignals::~QuitSignals() {
    waiter_.request_stop();
    // Wakes the thread, which then sees the stop request and ends without calling onQuit.
    sem_post(&arrivals);
}

}  // namespace zuvelo::desktop
