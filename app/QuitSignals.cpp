#include "app/QuitSignals.h"

#include <csignal>

#include "platform/core/Application.h"

namespace orvo {

namespace {

extern "C" void RequestQuit(int signal) {
    Application::QuitFromSignal(signal);
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = RequestQuit;
    sigemptyset(&action.sa_mask);
    // Restarted calls: a file read or write under way finishes instead of failing halfway.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace orvo
