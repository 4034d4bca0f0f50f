#pragma once

namespace orvo {

// The save and preference files in a browser live in a folder that the page loads from
// IndexedDB before the program starts (web/orvo-pre.js). This copies the folder back after every
// durable write, and, since that copy is asynchronous, also flushes the preferences and copies
// when the page is hidden or closed.
class WebStorage {
  public:
    static void Start();
    // Copies the folder to IndexedDB now (asynchronously; a copy under way is followed by one
    // more).
    static void Sync();
};

}  // namespace orvo
