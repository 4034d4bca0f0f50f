#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Template.h"

namespace orvo {

class EngineSystem;

// The scene world and its frame loop. One engine per process, reached through Get(). A frame:
//   pending scene load -> Start of new components -> fixed steps (FixedUpdate, then each
//   system's FixedStep: physics and trigger callbacks) -> Update -> due delayed calls ->
//   systems' LateFrame (navigation) -> systems' Render -> end-of-frame destruction.
// Components tick in creation order.
class Engine {
  public:
    static Engine& Get();

    // Creates an empty, active object in the current scene, free-standing or as a child of
    // `parent` (at the parent's origin).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // A copy of `t`: free-standing at the template's position and rotation, or as a child of
    // `parent` with the template's placement taken as local. A copy of an active template runs
    // Awake and OnEnable of every component, parents first, before this returns.
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    // Marks the object and its descendants for destruction at the end of the frame.
    void Destroy(GameObject& object);
    // Keeps the object's hierarchy across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy() || o->isPendingDestroy()) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // Every live object in creation order (tests and debug views).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    // Runs one frame for the given real time since the previous one.
    void Frame(double realSeconds);
    // Sets the scaled clock back to 0 and starts the fixed steps afresh, keeping every pending
    // delayed call as far ahead as it was. A run started after it steps the same whatever ran
    // before it in the process (recorded runs and their replays).
    void RebaseClock();
    // Draws the scene as it stands, without running a frame (a paused replay).
    void Redraw();
    // Off: frames run without drawing (a replay skipping ahead). On by default.
    void SetRendering(bool on) { rendering_ = on; }
    bool rendering() const { return rendering_; }
    // Application end: OnApplicationQuit on every live component, then every object torn down.
    void Shutdown();
    // Drops every object, delayed call, subscription and system state (used between tests).
    void Reset();

    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    // Runs a component callback; an exception is logged with the component's type and object
    // name, and the frame goes on.
    template <class Fn>
    void SafeCall(Component& c, const char* moment, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportCallbackFailure(c, moment, e.what());
        } catch (...) {
            ReportCallbackFailure(c, moment, "unknown exception");
        }
    }

    Scheduler& scheduler() { return scheduler_; }

  private:
    friend class GameObject;
    friend class SceneManager;

    Engine();
    void RegisterComponent(Component& c);
    void UnregisterComponent(Component& c);
    void RefreshActivity(GameObject& root);
    void CollectActivityChanges(GameObject& o, std::vector<GameObject*>& out);
    void Reconcile(GameObject& o);
    void RunStarts();
    void RunFixedSteps(float scaledDelta);
    void RunUpdates();
    void DestroyPending();
    void TearDown(GameObject& root);
    void MarkSubtree(GameObject& o);
    void CompactObjects();
    void CompactTickLists();
    void DestroyAllExcept(bool (*keep)(const GameObject&));
    void ReportCallbackFailure(Component& c, const char* moment, const char* what);
    // Visits the systems in order. Systems registered meanwhile (a subsystem that starts on
    // first use inside another's callback) join after the visit.
    template <class Visit>
    void ForEachSystem(Visit&& visit);
    void AdmitPendingSystems();
    std::vector<GameObject*>& AcquireScratch();
    void ReleaseScratch() { --scratchDepth_; }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::deque<std::vector<GameObject*>> scratch_;  // deque: lists keep their address
    int scratchDepth_ = 0;
    bool tickListsDirty_ = false;
    bool objectsDirty_ = false;
    double fixedAccumulator_ = 0.0;
    bool rendering_ = true;
    Scheduler scheduler_;
    std::vector<EngineSystem*> systems_;
    std::vector<EngineSystem*> pendingSystems_;
    int visitingSystems_ = 0;
};

// Shorthands for the engine's object operations.
inline GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
    return Engine::Get().CreateGameObject(std::move(name), parent);
}
inline GameObject& Instantiate(const Template& t, Transform* parent = nullptr) {
    return Engine::Get().Instantiate(t, parent);
}
inline void Destroy(GameObject& object) {
    Engine::Get().Destroy(object);
}
inline void DontDestroyOnLoad(GameObject& object) {
    Engine::Get().DontDestroyOnLoad(object);
}
template <class T>
T* FindObjectOfType() {
    return Engine::Get().FindObjectOfType<T>();
}

}  // namespace orvo
