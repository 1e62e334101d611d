#pragma once
// The root of a UI tree. A screen-space canvas covers the screen (or, in camera mode, its
// camera's viewport) and is scaled by its scale factor, which a CanvasScaler may set. Canvases
// draw after the world, in order of sorting order (ties in scene order); a canvas below another
// one belongs to it unless it overrides sorting.
//
// Canvas units: one unit is one screen pixel divided by the scale factor; y grows upwards.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class Camera;
class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    Canvas() { joinRegistry(ListId::Canvas); }
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera; // for ScreenSpaceCamera; none draws as an overlay
    int sortingOrder = 0;
    bool overrideSorting = false; // for a canvas below another one

    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float f);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;
    // A canvas that sorts on its own: a root canvas or one that overrides sorting.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // The camera whose pass draws this canvas (nullptr: the overlay pass).
    Camera* drawingCamera() const;

    // Sizes every root canvas to the screen and runs the layout groups and fitters of every
    // canvas, as happens before each frame is drawn.
    static void forceUpdateCanvases();
    // The enabled canvas on an object, and the root canvas of an object (the topmost enabled
    // canvas on it or above it); nullptr when there is none.
    static Canvas* on(const GameObject* object);
    static Canvas* rootOf(const GameObject* object);
    // Every enabled canvas in scene order.
    static std::vector<Canvas*> allCanvases();

    void awake() override;
    // Fits a root canvas to its screen area.
    void fitToScreen();

private:
    float scaleFactor_ = 1;
};

} // namespace engine
