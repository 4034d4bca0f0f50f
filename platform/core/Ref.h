#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/Object.h"

namespace orvo {

// A weak reference to a scene object or component. It reads as not set once its target has been
// destroyed (including every object of an unloaded scene), so holders never see a dangling
// pointer. Copying is free; nothing is allocated.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), handle_(target ? target->handle() : HandleTable::Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return ptr_ && HandleTable::IsLive(handle_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Dereferencing requires a live target: test the reference first.
    T* operator->() const {
        T* target = get();
        ORVO_ASSERT(target, "dereferencing a reference whose object is not set or destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    HandleTable::Handle handle_{};
};

}  // namespace orvo
