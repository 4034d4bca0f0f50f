#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Object.h"
#include "platform/core/Operation.h"

namespace orvo {

class GameObject;
class Transform;
class Collider;

// Bit flags of the moments a component type overrides; computed when the component is added so
// that the frame loop only visits components that have something to do.
enum Moment : uint32_t {
    kMomentStart = 1u << 0,
    kMomentUpdate = 1u << 1,
    kMomentFixedUpdate = 1u << 2,
    kMomentTrigger = 1u << 3,
};

// Behaviour attached to a scene object. The engine calls the moments below:
//   Awake        once, when first active in the hierarchy
//   OnEnable     every time the object becomes active in the hierarchy (right after Awake)
//   Start        once, at the start of the frame after activation, before the first tick
//   Update       every frame while active
//   FixedUpdate  every fixed step of scaled time while active
//   OnTrigger*   from the physics step, with the other collider
//   OnDisable    when the object leaves the active hierarchy, and before destruction
//   OnDestroy    when the object is destroyed (only if Awake ran)
//   OnApplicationQuit  once, before the persistent objects are torn down
// Overrides must be public so that the engine can tell which moments a type uses.
class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Named operations, for delayed calls and user-interface bindings.
    bool HasOperation(std::string_view name) const { return FindOperation(name) >= 0; }
    // Runs the named operation; an unknown name is logged as an error and does nothing.
    void CallOperation(std::string_view name, const OperationArg& arg = {});
    int FindOperation(std::string_view name) const;
    const Operation& OperationAt(int index) const {
        ORVO_ASSERT(index >= 0 && static_cast<size_t>(index) < operations_.size(),
                    "an operation index this component never handed out");
        return operations_[index];
    }

    // Delayed and repeating calls of a named operation, in scaled time. They are dropped when
    // this component's object is destroyed.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // The same calls for C++ callers, naming the operation by its method:
    // `Invoke(&GameManager::VictoryPrompt, 2.5f)`. A method that does not exist does not compile;
    // one that exists but was never exposed is a precondition failure (logged in release).
    template <class Self, class... Args>
    void Invoke(void (Self::*method)(Args...), float delay) {
        Schedule(OperationOf(method), "Invoke", delay, -1.0f);
    }
    template <class Self, class... Args>
    void InvokeRepeating(void (Self::*method)(Args...), float delay, float period) {
        Schedule(OperationOf(method), "InvokeRepeating", delay, period > 0.0f ? period : 0.0f);
    }
    template <class Self, class... Args>
    void CancelInvoke(void (Self::*method)(Args...)) {
        CancelAt(OperationOf(method));
    }
    template <class Self, class... Args>
    bool IsInvoking(void (Self::*method)(Args...)) const {
        return IsInvokingAt(OperationOf(method));
    }
    // The name under which `method` is exposed; empty when it is not.
    template <class Self, class... Args>
    std::string_view OperationName(void (Self::*method)(Args...)) const {
        int index = OperationOf(method);
        return index >= 0 ? std::string_view(operations_[index].name) : std::string_view();
    }

    template <class T>
    T* GetComponent() const;

    uint32_t moments() const { return moments_; }
    bool isAwake() const { return awakened_; }
    // True between OnEnable and the matching OnDisable.
    bool isEnabledInScene() const { return enabledCalled_; }

  protected:
    Component() = default;

    template <class Self>
    void Expose(std::string_view name, void (Self::*fn)()) {
        Self* self = static_cast<Self*>(this);
        operations_.push_back({std::string(name),
                               [self, fn](const OperationArg&) { (self->*fn)(); },
                               MethodKey::Of(fn)});
    }
    template <class Self, class Arg>
    void Expose(std::string_view name, void (Self::*fn)(Arg)) {
        using Plain = std::remove_cvref_t<Arg>;
        Self* self = static_cast<Self*>(this);
        operations_.push_back(
            {std::string(name),
             [self, fn](const OperationArg& arg) { (self->*fn)(ArgAs<Plain>(arg)); },
             MethodKey::Of(fn)});
    }

  private:
    friend class GameObject;
    friend class Engine;

    template <class Self, class... Args>
    int OperationOf(void (Self::*method)(Args...)) const {
        static_assert(std::is_base_of_v<Component, Self>, "the method of a component");
        int index = FindOperation(MethodKey::Of(method));
        ORVO_ASSERT(index >= 0, "a typed call of a method that was never exposed");
        return index;
    }
    int FindOperation(const MethodKey& method) const;
    // `index` < 0 (a method never exposed) is logged under `what` and schedules nothing.
    void Schedule(int index, const char* what, float delay, float period);
    void CancelAt(int index);
    bool IsInvokingAt(int index) const;

    template <class Plain>
    static Plain ArgAs(const OperationArg& arg) {
        if (const Plain* v = std::get_if<Plain>(&arg)) return *v;
        if constexpr (std::is_arithmetic_v<Plain>) {
            if (const int* i = std::get_if<int>(&arg)) return static_cast<Plain>(*i);
            if (const float* f = std::get_if<float>(&arg)) return static_cast<Plain>(*f);
            if (const bool* b = std::get_if<bool>(&arg)) return static_cast<Plain>(*b);
        }
        return Plain{};
    }

    GameObject* owner_ = nullptr;
    uint32_t moments_ = 0;
    bool awakened_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    int updateSlot_ = -1;
    int fixedSlot_ = -1;
    std::vector<Operation> operations_;
};

// Which moments T overrides: a member pointer to an inherited moment has type
// `void (Component::*)()`, an overridden one names T or an intermediate base.
template <class T>
constexpr uint32_t MomentsOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) m |= kMomentStart;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kMomentUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        m |= kMomentFixedUpdate;
    }
    using TriggerFn = void (Component::*)(Collider&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerFn> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), TriggerFn> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerFn>) {
        m |= kMomentTrigger;
    }
    return m;
}

}  // namespace orvo
