/*
 * Owns the scene objects and drives each frame: pending scene load, starts, fixed steps, updates,
 * delayed calls, then the systems and the queued destructions. Activity changes are first worked
 * out for a whole subtree and then turned into component callbacks. Callbacks may create, destroy
 * or switch objects at any point, so the loops fix their counts or re-read sizes, and removed
 * entries are blanked until a later compaction. Destroy only marks and queues an object; teardown
 * and deletion come near the end of the frame.
 */
#include "platform/core/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/Debug.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace orvo {

namespace {

std::string TypeName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which also accepts
    // null when the raw name is used instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

// The fixed step as the float it is, so that a frame time of exactly 0.02f is exactly one step.
constexpr double kFixedStep = static_cast<double>(Time::kFixedDeltaTime);

}  // namespace

Engine& Engine::Get() {
    // Never destroyed: objects still alive at exit would otherwise be torn down after the
    // registries their destructors use are gone. Shutdown() is the orderly end.
    static Engine* engine = new Engine();
    return *engine;
}

Engine::Engine() {
    objects_.reserve(4096);
    updateList_.reserve(4096);
    fixedList_.reserve(1024);
    pendingStart_.reserve(1024);
    destroyQueue_.reserve(256);
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject& o = *objects_.back();
    if (parent) {
        o.transform_.SetParent(parent, false);  // also settles the activity
    } else {
        RefreshActivity(o);
    }
    // The list holds pointers, so this reference stays valid when the list grows, until the object
    // itself is deleted.
    return o;
}

GameObject& Engine::Instantiate(const Template& t, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(t.name)));
    GameObject& o = *objects_.back();
    // Built inactive so that no component is created before the copy is complete.
    o.activeSelf_ = false;
    if (parent) o.transform_.SetParent(parent, false);
    o.transform_.SetLocalPosition(t.position);
    o.transform_.SetLocalRotation(t.rotation);
    o.transform_.SetLocalScale(t.scale);
    if (t.build) {
        // A failed build is logged and the object is kept with whatever it received before the
        // exception, and it is still activated if the template says so.
        try {
            t.build(o);
        } catch (const std::exception& e) {
            Debug::LogError("template '" + t.name + "' failed to build: " + e.what());
        }
    }
    // Set again in case the build step changed the name.
    o.name = t.name;
    if (t.active) o.SetActive(true);
    return o;
}

// The whole subtree is marked at once, so its ticks stop immediately, but only the given object is
// queued: its children go down with it.
void Engine::Destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    MarkSubtree(object);
    destroyQueue_.push_back(&object);
}

void Engine::MarkSubtree(GameObject& o) {
    o.pendingDestroy_ = true;
    for (Transform* child : o.transform_.children()) MarkSubtree(child->gameObject());
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Persistence is recorded on the root, so the call covers the whole tree even when made for a
    // child.
    object.transform_.root().gameObject().persistent_ = true;
}

// Each component remembers its position in the tick lists, so it can be removed later without a
// search.
void Engine::RegisterComponent(Component& c) {
    if (c.moments_ & kMomentUpdate) {
        c.updateSlot_ = static_cast<int>(updateList_.size());
        updateList_.push_back(&c);
    }
    if (c.moments_ & kMomentFixedUpdate) {
        c.fixedSlot_ = static_cast<int>(fixedList_.size());
        fixedList_.push_back(&c);
    }
}

void Engine::UnregisterComponent(Component& c) {
    if (c.updateSlot_ >= 0) {
        // Blanked rather than erased, because a tick loop may be walking this list by index and
        // other components' slots must stay correct.
        updateList_[c.updateSlot_] = nullptr;
        c.updateSlot_ = -1;
        tickListsDirty_ = true;
    }
    if (c.fixedSlot_ >= 0) {
        fixedList_[c.fixedSlot_] = nullptr;
        c.fixedSlot_ = -1;
        tickListsDirty_ = true;
    }
}

std::vector<GameObject*>& Engine::AcquireScratch() {
    // One list per nesting level: a callback may change activity while a change is running.
    if (scratchDepth_ >= static_cast<int>(scratch_.size())) scratch_.emplace_back().reserve(64);
    auto& list = scratch_[scratchDepth_++];
    list.clear();
    return list;
}

void Engine::CollectActivityChanges(GameObject& o, std::vector<GameObject*>& out) {
    const Transform* parent = o.transform_.parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    bool now = o.activeSelf_ && parentActive && !o.dying_;
    // An unchanged object ends the descent, since its children depend on it only through this
    // flag. A child switched off itself stays off when its parent comes on.
    if (now == o.activeInHierarchy_) return;
    // Stored before the descent, because the children read it as their parent's activity.
    o.activeInHierarchy_ = now;
    out.push_back(&o);
    for (Transform* child : o.transform_.children())
        CollectActivityChanges(child->gameObject(), out);
}

void Engine::RefreshActivity(GameObject& root) {
    auto& changed = AcquireScratch();
    CollectActivityChanges(root, changed);
    // Callbacks start only after the flags of the whole subtree are settled, so an Awake never
    // sees a half-switched tree.
    for (GameObject* o : changed) Reconcile(*o);
    ReleaseScratch();
}

// Brings every component of `o` in line with the object's current activity: created and
// activated when active, deactivated when not. Safe to run again at any time.
void Engine::Reconcile(GameObject& o) {
    // The size is read again each time round, so components appended by a callback are visited
    // too.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (o.activeInHierarchy_) {
            // An object destroyed during its creation gets no further creation moments.
            if (o.pendingDestroy_) return;
            if (!c.awakened_) {
                // Set before the call, so that a nested pass started from inside Awake does not
                // run it a second time.
                c.awakened_ = true;
                // A type without its own Start counts as started at once and can tick without
                // passing through the queue.
                if (!(c.moments_ & kMomentStart)) c.started_ = true;
                SafeCall(c, "Awake", [&c] { c.Awake(); });
            }
            // Checked again because Awake may have switched the object off, destroyed it, or
            // already enabled it through a nested pass.
            if (o.activeInHierarchy_ && !o.pendingDestroy_ && !c.enabledCalled_) {
                c.enabledCalled_ = true;
                if (!c.started_) pendingStart_.emplace_back(&c);
                SafeCall(c, "OnEnable", [&c] { c.OnEnable(); });
            }
        } else if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
        }
    }
}

void Engine::RunStarts() {
    // Components queued by a Start call lie beyond this count and wait for the next frame.
    size_t count = pendingStart_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i].get();
        // One that was switched off and on before starting is queued twice; the flag skips the
        // second entry.
        if (!c || c->started_) continue;
        GameObject& o = c->gameObject();
        // Inactive ones are queued again by their next activation.
        if (!o.activeInHierarchy_ || o.pendingDestroy_ || !c->enabledCalled_) continue;
        c->started_ = true;
        SafeCall(*c, "Start", [c] { c->Start(); });
    }
    pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<long>(count));
}

void Engine::RunFixedSteps(float scaledDelta) {
    fixedAccumulator_ += scaledDelta;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        Time::inFixedStep_ = true;
        // Components registered during this step first tick in the next one.
        size_t count = fixedList_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = fixedList_[i];
            if (!c || !c->started_ || !c->enabledCalled_) continue;
            const GameObject& o = c->gameObject();
            if (!o.activeInHierarchy_ || o.pendingDestroy_) continue;
            SafeCall(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        // Systems step after the components, so they see the changes made by this step's
        // FixedUpdate calls.
        ForEachSystem([](EngineSystem& s) { s.FixedStep(Time::kFixedDeltaTime); });
        Time::inFixedStep_ = false;
    }
}

void Engine::RunUpdates() {
    size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_ || !c->enabledCalled_) continue;
        const GameObject& o = c->gameObject();
        if (!o.activeInHierarchy_ || o.pendingDestroy_) continue;
        SafeCall(*c, "Update", [c] { c->Update(); });
    }
}

void Engine::Frame(double realSeconds) {
    // Negative, zero or non-finite times count as 0, and long ones are capped so that a stall does
    // not cause a flood of fixed steps.
    float unscaled =
        std::isfinite(realSeconds) && realSeconds > 0.0
            ? static_cast<float>(std::min(realSeconds, double{Time::kMaximumDeltaTime}))
            : 0.0f;
    // At a time scale of 0 no fixed step becomes due, but Update still runs, with a delta time of
    // 0.
    float scaled = unscaled * Time::timeScale_;
    Time::unscaledDeltaTime_ = unscaled;
    Time::deltaTime_ = scaled;
    Time::time_ += scaled;
    Time::unscaledTime_ += unscaled;
    ++Time::frameCount_;

    // Loading comes before the starts, so components activated by the load can start in this same
    // frame.
    SceneManager::PerformPendingLoad();
    RunStarts();
    RunFixedSteps(scaled);
    RunUpdates();
    scheduler_.RunDue(Time::time_);
    ForEachSystem([scaled](EngineSystem& s) { s.LateFrame(scaled); });
    if (rendering_) ForEachSystem([](EngineSystem& s) { s.Render(); });
    // Queued objects stay in memory until here, after all ticks and rendering.
    DestroyPending();
    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
}

// Draws again without advancing time or ticking anything, whatever the rendering flag says.
void Engine::Redraw() {
    ForEachSystem([](EngineSystem& s) { s.Render(); });
}

void Engine::RebaseClock() {
    // Needs the old time, so it must come before the reset below. Unscaled time and the frame
    // count are left running.
    scheduler_.ShiftDueTimes(Time::time_);
    Time::time_ = 0.0;
    fixedAccumulator_ = 0.0;
}

void Engine::TearDown(GameObject& root) {
    // Stops a second teardown, including one requested by a callback of the teardown in progress.
    if (root.tornDown_ || root.dying_) return;
    auto& subtree = AcquireScratch();
    subtree.push_back(&root);
    // The list grows while it is walked, which collects the subtree level by level, parents before
    // children.
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->dying_ = true;
        subtree[i]->pendingDestroy_ = true;
        for (Transform* child : subtree[i]->transform_.children())
            subtree.push_back(&child->gameObject());
    }
    for (GameObject* o : subtree) o->activeInHierarchy_ = false;
    // With the activity now off, this delivers OnDisable to enabled components. Every OnDisable
    // comes before the first OnDestroy.
    for (GameObject* o : subtree) Reconcile(*o);
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awakened_) SafeCall(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) UnregisterComponent(*c);
        // Only marks the object as ready for deletion; CompactObjects frees it later, so the
        // pointers in the list stay valid here.
        o->tornDown_ = true;
    }
    root.transform_.DetachRaw();
    objectsDirty_ = true;
    ReleaseScratch();
}

void Engine::DestroyPending() {
    // An OnDestroy may queue more objects; reading the size each time handles them in the same
    // pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) TearDown(*destroyQueue_[i]);
    destroyQueue_.clear();
    CompactObjects();
    CompactTickLists();
}

void Engine::CompactObjects() {
    if (!objectsDirty_) return;
    objectsDirty_ = false;
    // Children of a torn-down root are torn down with it, so nothing left refers to these.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->tornDown_; });
}

void Engine::CompactTickLists() {
    if (!tickListsDirty_) return;
    tickListsDirty_ = false;
    // Keeps the tick order and then renumbers: in A, blank, C the slot of C goes from 2 to 1. Must
    // not run while a tick loop is walking the lists.
    std::erase(updateList_, nullptr);
    std::erase(fixedList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateSlot_ = static_cast<int>(i);
    for (size_t i = 0; i < fixedList_.size(); ++i) fixedList_[i]->fixedSlot_ = static_cast<int>(i);
}

void Engine::DestroyAllExcept(bool (*keep)(const GameObject&)) {
    // Teardown callbacks may create objects; go round until nothing is left to drop.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject& o = *objects_[i];
            // Only roots are considered, since children go with them; a null filter keeps nothing.
            if (o.tornDown_ || o.transform_.parent() || (keep && keep(o))) continue;
            TearDown(o);
            again = true;
        }
        // Forget queued destructions of what was just torn down before it is deleted.
        std::erase_if(destroyQueue_, [](GameObject* o) { return o->tornDown_; });
        CompactObjects();
    }
    CompactTickLists();
}

void Engine::Shutdown() {
    // Quit callbacks all run while the objects still exist; teardown begins only afterwards.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        if (!o.activeInHierarchy_) continue;
        for (size_t k = 0; k < o.components_.size(); ++k) {
            Component& c = *o.components_[k];
            if (c.enabledCalled_) SafeCall(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); });
        }
    }
    DestroyAllExcept(nullptr);
}

void Engine::Reset() {
    DestroyAllExcept(nullptr);
    destroyQueue_.clear();
    pendingStart_.clear();
    updateList_.clear();
    fixedList_.clear();
    scheduler_.Clear();
    fixedAccumulator_ = 0.0;
    SceneManager::ResetState();
    Time::Reset();
    // Systems are told last, when the objects, scheduler, scene state and clock have already been
    // reset.
    ForEachSystem([](EngineSystem& s) { s.OnEngineReset(); });
}

template <class Visit>
void Engine::ForEachSystem(Visit&& visit) {
    // Counts nested visits. While it is above zero the list is neither resized nor sorted, which
    // keeps the loop's iterators valid.
    ++visitingSystems_;
    for (EngineSystem* s : systems_) {
        if (s) visit(*s);
    }
    if (--visitingSystems_ == 0) {
        // Blanks must go before new systems are admitted, because the sort reads the order of
        // every entry.
        std::erase(systems_, nullptr);
        AdmitPendingSystems();
    }
}

void Engine::AdmitPendingSystems() {
    if (pendingSystems_.empty()) return;  // the common case: nothing to sort (sorting allocates)
    for (EngineSystem* s : pendingSystems_) {
        if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
    }
    pendingSystems_.clear();
    // Stable, so systems of equal order keep the sequence in which they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) != systems_.end()) return;
    if (std::find(pendingSystems_.begin(), pendingSystems_.end(), &system) != pendingSystems_.end())
        return;
    pendingSystems_.push_back(&system);
    // During a visit the new system waits until the outermost visit ends.
    if (visitingSystems_ == 0) AdmitPendingSystems();
}

void Engine::RemoveSystem(EngineSystem& system) {
    // A system may be removed before it was ever admitted.
    std::erase(pendingSystems_, &system);
    auto it = std::find(systems_.begin(), systems_.end(), &system);
    if (it == systems_.end()) return;
    // While the list is being visited the slot is blanked, not erased, so the visit goes on.
    if (visitingSystems_ > 0) {
        *it = nullptr;
    } else {
        systems_.erase(it);
    }
}

void Engine::ReportCallbackFailure(Component& c, const char* moment, const char* what) {
    Debug::LogError(TypeName(c) + "." + moment + " on '" + c.gameObject().name +
                    "' threw: " + what);
}

}  // namespace orvo
