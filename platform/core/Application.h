#pragma once

#include <functional>
#include <csignal>
#include <string>
#include <utility>

namespace orvo {

enum class RuntimePlatform { Desktop, WebPlayer, Mobile };

// Platform identity, quitting and the persistent data folder.
class Application {
  public:
    static RuntimePlatform platform() { return platform_; }
    static void SetPlatform(RuntimePlatform p) { platform_ = p; }
    static bool isMobilePlatform() { return platform_ == RuntimePlatform::Mobile; }
    static bool isWebPlayer() { return platform_ == RuntimePlatform::WebPlayer; }

    // Asks the loop to end after the current frame; application end moments run then.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_ || quitSignal_ != 0; }
    static void ClearQuitRequest() { quitRequested_ = false; }
    // The same request from a signal handler (it only stores the number, which is safe there).
    // A session's fresh start does not clear it: the process was asked to end.
    static void QuitFromSignal(int signal) { quitSignal_ = signal; }
    static int quitSignal() { return quitSignal_; }

    // `$XDG_DATA_HOME/orvo` (or `~/.local/share/orvo`), created on first use. Tests may point it
    // elsewhere with SetPersistentDataPath.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // `$XDG_CONFIG_HOME/orvo` (or `~/.config/orvo`), created on first use.
    static const std::string& configPath();
    static void SetConfigPath(std::string path);

    static const char* version() { return ORVO_VERSION; }

    // Runs once the loop has ended and the application end moments have run: what the
    // application above the engine keeps (the preference store) reaches the disk then. The
    // engine knows nothing of it; the application sets it at start-up.
    static void SetEndHook(std::function<void()> hook) { endHook_ = std::move(hook); }
    static void RunEndHook() {
        if (endHook_) endHook_();
    }

  private:
    static inline RuntimePlatform platform_ = RuntimePlatform::Desktop;
    static inline bool quitRequested_ = false;
    static inline std::function<void()> endHook_;
    static inline volatile std::sig_atomic_t quitSignal_ = 0;
};

}  // namespace orvo
