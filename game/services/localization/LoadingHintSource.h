#pragma once

// A scene controller that draws the hint of its loading screen. The scene's "HintText" label
// shows the text of that hint, so the controller draws its number when it is created: creation
// steps all run before any start step, and the label reads the number in its own start step.
// Found by type, so the label needs no knowledge of the controller behind it.
class LoadingHintSource {
public:
    virtual ~LoadingHintSource() = default;
    // The hint number drawn for this visit of the scene (1 and up).
    virtual int loadingHintNumber() const = 0;
};
