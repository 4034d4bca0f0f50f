#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace orvo {

class Component;

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

// Screens are registered by name with a build index and built by code. A load is deferred to the
// start of the next frame: it destroys every object that is not persistent, builds the new scene
// and then raises the scene-loaded event.
class SceneManager {
  public:
    using Builder = std::function<void()>;
    using LoadedHandler = std::function<void(const Scene&, LoadSceneMode)>;

    // Registers a scene at the next free build index (or replaces one of the same name).
    static int Register(std::string name, Builder build);
    static int sceneCountInBuildSettings();
    static Scene SceneAt(int buildIndex);

    // Requests a single-scene load; unknown names and indexes are logged and ignored.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static Scene GetActiveScene() { return active_; }
    static bool hasPendingLoad() { return pending_ >= 0; }
    // The scene a pending load will build (invalid when none is pending).
    static Scene pendingScene() { return SceneAt(pending_); }

    // Subscribes to the scene-loaded event. The subscription ends when `owner` is destroyed or
    // by Unsubscribe with the returned id.
    static int SubscribeSceneLoaded(Component& owner, LoadedHandler handler);
    static void Unsubscribe(int id);

    // Drops the registry, the active scene and every subscription.
    static void Clear();
    // Forgets the active scene, a pending load and every subscription; keeps the registry.
    static void ResetState();

  private:
    friend class Engine;
    struct Entry {
        std::string name;
        Builder build;
    };
    struct Subscription {
        int id;
        Ref<Component> owner;
        LoadedHandler handler;
    };
    // Runs by the engine at the start of a frame.
    static void PerformPendingLoad();
    static void RaiseSceneLoaded(const Scene& scene, LoadSceneMode mode);

    static std::vector<Entry>& Registry();
    static std::vector<Subscription>& Subscriptions();
    static inline Scene active_{};
    static inline int pending_ = -1;
    static inline int nextSubscriptionId_ = 1;
};

}  // namespace orvo
