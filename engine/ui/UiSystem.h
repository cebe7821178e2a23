// The interface service of the running engine: it knows the root canvases, lays them
// out, builds the draw list the renderer draws, casts the pointer against the interface
// and delivers pointer events to the elements (see PointerEvents.h). It also keeps the
// currently selected element. World-space canvases (Canvas.h) are drawn and hit through
// the main camera, behind every screen-space canvas.
//
// Every frame, in the input phase (right after the InputSystem has latched the pointer),
// the interface is laid out and the pointer's press, drag and release are delivered.
// The renderer calls drawList() once per frame in its draw phase.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerState.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class Canvas;

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The service of the running engine, created on first use together with the input
    // service, and hooked into the input phase.
    static UiSystem& get();
    static UiSystem* find();

    // Canvases announce themselves when enabled.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

    // Runs the layout of every canvas now (layout groups, fitters).
    void layout();

    // This frame's draw list (built on the first call of the frame).
    const UiDrawList& drawList();
    // Builds the draw list again now.
    const UiDrawList& rebuildDrawList();

    // Every element under a screen point that takes touches, topmost first. The returned
    // list is reused by the next cast.
    const std::vector<UiRaycastHit>& raycast(Vec2 screen);
    void raycastAll(Vec2 screen, std::vector<UiRaycastHit>& out);
    // Whether any element that takes touches lies under a screen point.
    bool isOver(Vec2 screen);
    // Whether the pointer is over the interface now (a touch screen without a touch: false).
    bool isPointerOverUI();

    GameObject* currentSelected() const { return selected_.get(); }
    void setSelected(GameObject* object);

    // The pointer event state of the current press.
    const PointerEventData& pointerData() const { return data_; }
    // Screen pixels the pointer must move while held before a drag begins.
    float dragThreshold() const;

    // Delivers one frame of pointer state (run by the input phase).
    void processPointer(const PointerState& pointer);

private:
    enum class Pass { Layout, Draw, Raycast };
    void walk(Pass pass, Vec2 point, std::vector<UiRaycastHit>* hits);
    void sortCanvases();
    void press(const PointerState& p);
    void release(const PointerState& p);
    void drag(const PointerState& p);

    std::vector<Handle<Canvas>> canvases_;
    struct WorldCanvas {
        float depth;     // distance in front of the camera
        Canvas* canvas;  // valid during one walk
    };
    std::vector<WorldCanvas> worldOrder_;  // reused by every walk
    bool canvasesDirty_ = false;
    UiDrawList drawList_;
    std::int64_t drawFrame_ = -1;
    std::vector<UiRaycastHit> hits_;
    PointerEventData data_;
    Handle<GameObject> selected_;
    int hook_ = 0;
};

// Screen-space centre of the interface element at a scene path ("CanvasInterface/
// PanelMain/World"), after laying the interface out; false when there is no such object.
bool screenCentreOf(std::string_view path, Vec2& out);

}  // namespace engine::ui
