#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace orvo {

// Base of the persistent services: one live instance per service type, reached by type through
// instance() and kept across scene loads.
template <class T>
class Singleton : public Component {
  public:
    // The registered instance; when none is registered, the first active component of the
    // service type in the loaded scenes is registered and returned; otherwise none.
    static T* instance() {
        if (T* registered = m_Instance.get()) return registered;
        if (T* found = FindObjectOfType<T>()) {
            m_Instance = Ref<T>(found);
            return found;
        }
        return nullptr;
    }

    // Creation handler: the first instance registers itself and survives scene loads; a later
    // one destroys its own object (which then receives no activation moments).
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = m_Instance.get();
        if (registered && registered != self) {
            Destroy(gameObject());
            return;
        }
        m_Instance = Ref<T>(self);
        DontDestroyOnLoad(gameObject());
    }

  private:
    static inline Ref<T> m_Instance{};
};

}  // namespace orvo
