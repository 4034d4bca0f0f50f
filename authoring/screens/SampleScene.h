#pragma once

namespace orvo {

// A small scene to look at on the desktop until the game's screens exist: a floor, lit
// primitives (one of them see-through), a floating label, and a canvas with a title, a bar, a
// button and a volume slider.
class SampleScene {
  public:
    static constexpr const char* kName = "Sample";
    // Registers the scene and asks for it to load at the next frame.
    static void Load();
    // Builds the scene's objects into the current scene.
    static void Build();
};

}  // namespace orvo
