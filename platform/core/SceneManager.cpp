/*
 * Keeps a registry of scene builders and carries out at most one requested load at a time.
 * LoadScene checks the request and stores an index; PerformPendingLoad later consumes it, clears
 * the old objects, runs the builder and notifies subscribers. A build index is a position in the
 * registry, so entries are appended or replaced in place, and removed only all together.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace orvo {

std::vector<SceneManager::Entry>& SceneManager::Registry() {
    static std::vector<Entry> registry;
    return registry;
}

std::vector<SceneManager::Subscription>& SceneManager::Subscriptions() {
    static std::vector<Subscription> subscriptions;
    return subscriptions;
}

int SceneManager::Register(std::string name, Builder build) {
    auto& reg = Registry();
    for (size_t i = 0; i < reg.size(); ++i) {
        if (reg[i].name == name) {
            // Replacing in place keeps the index that earlier callers were given.
            reg[i].build = std::move(build);
            return static_cast<int>(i);
        }
    }
    reg.push_back({std::move(name), std::move(build)});
    return static_cast<int>(reg.size() - 1);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Registry().size());
}

Scene SceneManager::SceneAt(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
    return {Registry()[buildIndex].name, buildIndex};
}

void SceneManager::LoadScene(std::string_view name) {
    auto& reg = Registry();
    for (size_t i = 0; i < reg.size(); ++i) {
        if (reg[i].name == name) {
            // A later request before the load happens overwrites this one.
            pending_ = static_cast<int>(i);
            return;
        }
    }
    Debug::LogError("LoadScene: no scene named '" + std::string(name) + "' is registered");
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pending_ = buildIndex;
}

int SceneManager::SubscribeSceneLoaded(Component& owner, LoadedHandler handler) {
    int id = nextSubscriptionId_++;
    Subscriptions().push_back({id, Ref<Component>(owner), std::move(handler)});
    return id;
}

void SceneManager::Unsubscribe(int id) {
    std::erase_if(Subscriptions(), [id](const Subscription& s) { return s.id == id; });
}

void SceneManager::PerformPendingLoad() {
    if (pending_ < 0) return;
    int index = pending_;
    // Cleared before any other work, so a LoadScene call from the builder or a handler stays
    // pending for another load.
    pending_ = -1;
    Engine::Get().DestroyAllExcept([](const GameObject& o) { return o.isPersistent(); });
    // Set before the build, so the builder already sees the new scene through GetActiveScene.
    active_ = {Registry()[index].name, index};
    // A standard exception ends the build but not the load: objects built so far stay, and
    // subscribers are still notified.
    try {
        if (Registry()[index].build) Registry()[index].build();
    } catch (const std::exception& e) {
        Debug::LogError("scene '" + active_.name + "' failed to build: " + e.what());
    }
    RaiseSceneLoaded(active_, LoadSceneMode::Single);
}

void SceneManager::RaiseSceneLoaded(const Scene& scene, LoadSceneMode mode) {
    auto& subs = Subscriptions();
    size_t count = subs.size();
    for (size_t i = 0; i < count; ++i) {
        Component* owner = subs[i].owner.get();
        // An owner marked for destruction still reads as set through its Ref until it is deleted,
        // so the mark is tested separately.
        if (!owner || owner->gameObject().isPendingDestroy()) continue;
        // Copy: the handler may subscribe others and move the list.
        LoadedHandler handler = subs[i].handler;
        Engine::Get().SafeCall(*owner, "sceneLoaded", [&] { handler(scene, mode); });
    }
    std::erase_if(subs, [](const Subscription& s) { return !s.owner; });
}

void SceneManager::Clear() {
    Registry().clear();
    ResetState();
}

// The id counter is not reset, so an id kept from before cannot remove a newer subscription.
void SceneManager::ResetState() {
    active_ = {};
    pending_ = -1;
    Subscriptions().clear();
}

}  // namespace orvo
