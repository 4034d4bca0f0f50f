#pragma once

#include "platform/core/HandleTable.h"

namespace orvo {

// Base of everything the engine can destroy: scene objects and components. Holds the handle
// that weak references (Ref<T>) test for liveness.
class Object {
  public:
    Object() : handle_(HandleTable::Acquire()) {}
    virtual ~Object() { HandleTable::Release(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleTable::Handle handle() const { return handle_; }

  private:
    HandleTable::Handle handle_;
};

}  // namespace orvo
