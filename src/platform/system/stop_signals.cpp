#include "platform/system/stop_signals.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace ombrevale {
namespace {

// Any thread that does not block the signal may be the one to take it.
std::atomic<int> caught_signal = 0;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void askToStop(int signal_number) {
    // In one step: two threads that each take a signal must not both find none caught before.
    if (caught_signal.exchange(signal_number) != 0) {
        std::signal(signal_number, SIG_DFL);
        std::raise(signal_number);
    }
}

}  // namespace

void StopSignals::catchThem() {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        // A game started with the signal ignored, as a job in the background is, leaves it ignored.
        struct sigaction before {};
        if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = askToStop;
        action.sa_flags = SA_RESTART;  // A file being written when the signal comes is written whole.
        sigemptyset(&action.sa_mask);
        sigaction(signal_number, &action, nullptr);
    }
}

int StopSignals::caught() {
    return caught_signal;
}

void StopSignals::endByCaughtSignal() {
    const int signal_number = caught_signal;
    if (signal_number == 0) return;
    std::fflush(nullptr);  // The signal's default action would drop what waits to be written.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace ombrevale
