#pragma once

namespace orvo {

// Tells a backend each time a file of the game has been durably replaced (written, flushed and
// renamed into place), so that a backend whose files live in memory until copied out — the
// browser's, copied to IndexedDB — can copy them then.
class DurableWrites {
  public:
    using Listener = void (*)();
    static void SetListener(Listener listener) { listener_ = listener; }
    static void Written() {
        if (listener_) listener_();
    }

  private:
    static inline Listener listener_ = nullptr;
};

}  // namespace orvo
