/*
 * Resolves operation names and method keys to indexes into the component's operation list, then
 * calls the operation directly or hands the index to the engine's scheduler. Delayed calls are
 * identified there by component and index, which is how cancelling and querying find them again.
 * An unknown name is logged when calling or scheduling, but is silently ignored when cancelling or
 * querying.
 */
#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace orvo {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

// Searches in order of exposure, so of two operations with the same name the first one wins.
int Component::FindOperation(std::string_view name) const {
    for (size_t i = 0; i < operations_.size(); ++i) {
        if (operations_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Component::CallOperation(std::string_view name, const OperationArg& arg) {
    int index = FindOperation(name);
    if (index < 0) {
        Debug::LogError("no operation named '" + std::string(name) + "' on object '" +
                        owner_->name + "'");
        return;
    }
    operations_[index].call(arg);
}

int Component::FindOperation(const MethodKey& method) const {
    for (size_t i = 0; i < operations_.size(); ++i) {
        if (operations_[i].method == method) return static_cast<int>(i);
    }
    return -1;
}

void Component::Invoke(std::string_view operation, float delay) {
    int index = FindOperation(operation);
    if (index < 0) {
        Debug::LogError("Invoke: no operation named '" + std::string(operation) + "' on object '" +
                        owner_->name + "'");
        return;
    }
    Schedule(index, "Invoke", delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float period) {
    int index = FindOperation(operation);
    if (index < 0) {
        Debug::LogError("InvokeRepeating: no operation named '" + std::string(operation) +
                        "' on object '" + owner_->name + "'");
        return;
    }
    // Clamped to 0 or more, because Invoke uses -1 as the period of a single call.
    Schedule(index, "InvokeRepeating", delay, period > 0.0f ? period : 0.0f);
}

void Component::Schedule(int index, const char* what, float delay, float period) {
    if (index < 0) {
        Debug::LogError(std::string(what) + ": a method that is not an operation of object '" +
                        owner_->name + "'");
        return;
    }
    // The due time is absolute: at time 10 a delay of 2.5 gives 12.5, and a negative delay gives
    // 10.
    Engine::Get().scheduler().Add(*this, index, Time::time() + (delay > 0.0f ? delay : 0.0f),
                                  period);
}

void Component::CancelInvoke() {
    Engine::Get().scheduler().Cancel(*this, -1);
}

void Component::CancelInvoke(std::string_view operation) {
    CancelAt(FindOperation(operation));
}

void Component::CancelAt(int index) {
    // The guard matters: -1 is what the CancelInvoke without arguments passes, so a failed lookup
    // must not reach the scheduler.
    if (index >= 0) Engine::Get().scheduler().Cancel(*this, index);
}

bool Component::IsInvoking(std::string_view operation) const {
    return IsInvokingAt(FindOperation(operation));
}

bool Component::IsInvokingAt(int index) const {
    return index >= 0 && Engine::Get().scheduler().IsScheduled(*this, index);
}

}  // namespace orvo
