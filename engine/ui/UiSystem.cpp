/*
 * Walks the object trees of the canvases to lay them out, draw them or find what lies under a
 * point, and turns pointer input into press, drag, click and drop events. One function, walk,
 * serves all three passes, and Walker::visit fits sizes and runs layout groups in each, so drawing
 * and hit testing start from the same rectangles. Both visit canvases back to front: world-space
 * ones by depth, then screen ones by sorting order; raycasts reverse the result. The input hook
 * runs press, drag and release in that order, and they share data_ and hits_.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// What an element passes down its subtree: the alpha of the groups above multiplied together,
// whether raycasts may hit, and the mask area so far. visit takes it by value, so a change reaches
// the element and its descendants but not its siblings.
struct Branch {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    UiRect clip;
};

// How a world-space canvas is seen this frame: canvas units are laid out in a flat space
// (canvas units times `flatScale`, about screen pixels) and projected by `toClip`.
struct WorldView {
    Mat4 toClip;       // canvas units (z = 0) to the camera's clip space
    float flatScale = 1;
    float width = 1, height = 1;  // screen pixels

    // False when the point lies behind a perspective camera.
    bool project(Vec2 canvasPoint, Vec2& screen) const {
        const Vec4 c = toClip * Vec4{canvasPoint.x, canvasPoint.y, 0, 1};
        if (c.w <= 1e-6f) return false;
        screen = {(c.x / c.w * 0.5f + 0.5f) * width, (c.y / c.w * 0.5f + 0.5f) * height};
        return true;
    }
};

// One pass over one canvas. With list set it draws, with hits set it collects hits, and with
// neither it only lays out.
struct Walker {
    const Canvas* canvas;
    float canvasScale;
    UiDrawList* list;           // draw pass
    Vec2 point;                 // raycast pass (world canvases: in flat space)
    std::vector<UiRaycastHit>* hits;
    const WorldView* world = nullptr;  // world-space canvases in the draw and raycast passes

    UiRect toScreen(const UiRect& r) const {
        if (world) return {r.x * world->flatScale, r.y * world->flatScale, r.width * world->flatScale, r.height * world->flatScale};
        const Vec2 p0 = canvas->canvasToScreen({r.x, r.y});
        const Vec2 p1 = canvas->canvasToScreen({r.xMax(), r.yMax()});
        return {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
    }

    // Sets the list's projection for an element of a world canvas; false when the element
    // cannot be seen (behind the camera).
    bool projectElement(const UiRect& canvasRect, const UiRect& flat) const {
        UiProjection p;
        p.active = true;
        p.from = flat;
        const Vec2 corners[4] = {{canvasRect.x, canvasRect.y},
                                 {canvasRect.xMax(), canvasRect.y},
                                 {canvasRect.xMax(), canvasRect.yMax()},
                                 {canvasRect.x, canvasRect.yMax()}};
        // One corner behind the camera drops the whole element, since such a point has no place on
        // the screen.
        for (int i = 0; i < 4; ++i)
            if (!world->project(corners[i], p.to[i])) return false;
        list->setProjection(p);
        return true;
    }

    // An element of a screen canvas turned about the screen axis (its local rotation) is
    // drawn turned about its pivot: sets the list's projection for its own commands (not its
    // children's, and hits keep the unturned rectangle). False when it is not turned.
    bool turnElement(const GameObject& o, const RectFrame& frame, const UiRect& screen) const {
        const Quat q = o.transform().localRotation();
        if (q.x == 0 && q.y == 0 && q.z == 0) return false;
        const Vec2 pivot = canvas->canvasToScreen(frame.origin);
        UiProjection p;
        p.active = true;
        p.from = screen;
        const Vec2 corners[4] = {{screen.x, screen.y}, {screen.xMax(), screen.y}, {screen.xMax(), screen.yMax()}, {screen.x, screen.yMax()}};
        for (int i = 0; i < 4; ++i) {
            // The corners are turned relative to the pivot and then moved back: a
            // counter-clockwise quarter turn takes a corner at (10, 0) from the pivot to (0, 10).
            const Vec3 turned = q * Vec3{corners[i].x - pivot.x, corners[i].y - pivot.y, 0};
            p.to[i] = {pivot.x + turned.x, pivot.y + turned.y};
        }
        list->setProjection(p);
        return true;
    }

    void visit(GameObject& o, const RectFrame& parentFrame, Branch b, bool root) {
        if (!o.activeSelf()) return;
        if (const CanvasGroup* g = o.getComponent<CanvasGroup>(); g && g->enabled()) {
            // Nested groups multiply, 0.5 inside 0.5 giving 0.25, and once one stops raycasts no
            // group below can allow them again.
            b.alpha *= g->alpha;
            b.blocks = b.blocks && g->blocksRaycasts;
        }
        RectTransform* r = o.getComponent<RectTransform>();
        const Vec3 s3 = o.transform().localScale();
        RectFrame frame;
        if (root) {
            frame.size = canvas->size();
            frame.min = frame.size * -0.5f;
        } else {
            frame = RectTransform::childFrame(parentFrame, r, {s3.x, s3.y});
            if (r) {
                const Vec2 want = fittedSize(o, frame.size);
                if (want.x != frame.size.x || want.y != frame.size.y) {
                    // The difference goes into sizeDelta, so the change stays with the element,
                    // and the frame is computed again because the layout group, the clip and the
                    // children below build on it.
                    r->sizeDelta += want - frame.size;
                    frame = RectTransform::childFrame(parentFrame, r, {s3.x, s3.y});
                }
            }
        }
        // This comes before the children are visited so that what arrange sets on them counts in
        // the same pass.
        if (LayoutGroup* lg = o.getComponent<LayoutGroup>(); lg && lg->enabled()) lg->arrange(frame.size);

        const UiRect screen = toScreen(frame.canvasRect());
        const Mask* mask = o.getComponent<Mask>();
        if (mask && !mask->enabled()) mask = nullptr;
        bool visible = true;
        if (list && world) visible = projectElement(frame.canvasRect(), screen);
        const bool turned = list && !world && turnElement(o, frame, screen);
        // Only an element that can be drawn or hit here looks through its components for
        // graphics; the first look-up is remembered per object, and most elements have none.
        const bool draws = list && visible && !(mask && !mask->showGraphic);
        const bool hittable = hits && b.blocks && screen.contains(point) && (!b.clipped || b.clip.contains(point));
        if ((draws || hittable) && o.getComponent<Graphic>()) {
            // Drawing takes every enabled graphic of the object, while a raycast stops at the
            // first one that is a target, so an object is reported at most once per visit.
            for (std::size_t i = 0; i < o.componentCount(); ++i) {
                auto* g = dynamic_cast<Graphic*>(&o.componentAt(i));
                if (!g || !g->enabled()) continue;
                if (list) {
                    DrawContext ctx;
                    ctx.screenRect = screen;
                    ctx.pixelScale = canvasScale * std::abs(frame.scale.y);
                    ctx.alpha = b.alpha;
                    ctx.clipped = b.clipped && !world;  // the renderer clips in screen pixels
                    ctx.clip = b.clip;
                    g->draw(*list, ctx);
                } else if (g->raycastTarget) {
                    hits->push_back({Handle<GameObject>(&o), Handle<Graphic>(g)});
                    break;
                }
            }
        }
        // Cleared before the children, which are turned by their own rotation. World elements need
        // no clearing here, as each sets its own projection before it draws.
        if (turned) list->clearProjection();
        if (mask) {
            // Set only after the mask's own graphics are drawn or hit, so it limits its
            // descendants and not itself; nested masks narrow the area to what they share.
            b.clip = b.clipped ? b.clip.intersect(screen) : screen;
            b.clipped = true;
            // Nothing inside a mask can be hit outside it.
            if (hits && !list && !b.clip.contains(point)) return;
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), frame, b, false);
    }
};

}  // namespace

UiSystem::UiSystem() {
    // A fight's bars and floating numbers are canvases of their own: room for a crowd's.
    canvases_.reserve(256);
    worldOrder_.reserve(64);
    hits_.reserve(32);
}

UiSystem::~UiSystem() {
    // The hook holds a reference to this object, so it has to go before the object does; the
    // engine may already be gone, hence the check.
    if (hook_ && Engine::exists()) Engine::get().removeHook(hook_);
}

UiSystem* UiSystem::find() { return Engine::exists() ? Engine::get().service<UiSystem>() : nullptr; }

UiSystem& UiSystem::get() {
    Engine& eng = Engine::get();
    if (UiSystem* existing = eng.service<UiSystem>()) return *existing;
    InputSystem& input = InputSystem::get();  // latches first in the input phase
    UiSystem& ui = eng.setService(std::make_unique<UiSystem>());
    ui.hook_ = eng.addHook(FramePhase::Input, [&ui, &input] { ui.processPointer(input.pointer()); });
    return ui;
}

void UiSystem::addCanvas(Canvas& canvas) {
    for (auto& h : canvases_)
        if (h.get() == &canvas) return;
    canvases_.emplace_back(&canvas);
    canvasesDirty_ = true;
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h.alive() || h.get() == &canvas; });
}

void UiSystem::sortCanvases() {
    // Dead handles go first because the sort dereferences the entries. Taking entries out keeps
    // the order of the rest, so it needs no new sort.
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h.alive(); });
    if (!canvasesDirty_) return;
    canvasesDirty_ = false;
    // Insertion sort: stable without a scratch buffer, so canvases switched on and off (pooled
    // floating numbers) cost no allocation.
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases_[j]->sortingOrder < canvases_[j - 1]->sortingOrder; --j)
            std::swap(canvases_[j], canvases_[j - 1]);
}

void UiSystem::walk(Pass pass, Vec2 point, std::vector<UiRaycastHit>* hits) {
    sortCanvases();
    UiDrawList* list = pass == Pass::Draw ? &drawList_ : nullptr;
    std::vector<UiRaycastHit>* out = pass == Pass::Raycast ? hits : nullptr;
    // World-space canvases first (behind the screen's interface), the farthest first.
    const Camera* cam = Camera::main();
    worldOrder_.clear();
    for (const auto& h : canvases_) {
        Canvas* c = h.get();
        if (!c || !c->isWorldSpace() || !c->isActiveAndEnabled() || !c->isRoot()) continue;
        if (pass == Pass::Layout) {
            if (!c->hasLayoutWork()) continue;
            const WorldView flat;  // layout needs no camera
            Walker w{c, 1.0f, nullptr, point, nullptr, &flat};
            w.visit(c->gameObject(), RectFrame{}, Branch{}, true);
        } else if (cam) {
            // Without a main camera world-space canvases are still laid out but neither drawn nor
            // hit.
            worldOrder_.push_back({cam->worldToViewportPoint(c->transform().position()).z, c});
        }
    }
    if (!worldOrder_.empty()) {
        // Insertion sort: stable, allocation-free, and quick on an order that barely changes
        // from one frame to the next.
        const auto before = [](const WorldCanvas& a, const WorldCanvas& b) {
            // A greater depth comes first, so a canvas at depth 20 is drawn before one at 5; at
            // equal depth the lower sortingOrder does.
            return a.depth != b.depth ? a.depth > b.depth : a.canvas->sortingOrder < b.canvas->sortingOrder;
        };
        for (std::size_t i = 1; i < worldOrder_.size(); ++i)
            for (std::size_t j = i; j > 0 && before(worldOrder_[j], worldOrder_[j - 1]); --j)
                std::swap(worldOrder_[j], worldOrder_[j - 1]);
        WorldView view;
        view.width = static_cast<float>(Screen::width());
        view.height = static_cast<float>(Screen::height());
        const Mat4 viewProjection = cam->viewProjection(Screen::aspect());
        for (const WorldCanvas& entry : worldOrder_) {
            Canvas& c = *entry.canvas;
            view.toClip = viewProjection * c.canvasToWorldMatrix();
            view.flatScale = c.scaleFactor();
            Walker w{&c, view.flatScale, list, point, out, &view};
            if (out) {
                Vec2 at;
                // The point is taken back onto the canvas plane and then scaled into flat space,
                // where visit compares it with the rectangles.
                if (!c.screenToCanvas(*cam, point, at)) continue;
                w.point = at * view.flatScale;
            }
            w.visit(c.gameObject(), RectFrame{}, Branch{}, true);
        }
        // The last element's projection would otherwise be given to the screen canvases that
        // follow.
        if (list) list->clearProjection();
    }
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].get();
        if (!c || c->isWorldSpace() || !c->isActiveAndEnabled() || !c->isRoot()) continue;
        if (pass == Pass::Layout && !c->hasLayoutWork()) continue;
        Walker w{c, c->scaleFactor(), list, point, out};
        w.visit(c->gameObject(), RectFrame{}, Branch{}, true);
    }
}

void UiSystem::layout() { walk(Pass::Layout, {}, nullptr); }

// Walks again on each call, while drawList reuses the list for the rest of the frame; changes made
// after the list was built show in that frame only through this.
const UiDrawList& UiSystem::rebuildDrawList() {
    drawList_.clear();
    walk(Pass::Draw, {}, nullptr);
    drawFrame_ = Time::frameCount();
    return drawList_;
}

const UiDrawList& UiSystem::drawList() {
    if (drawFrame_ == Time::frameCount()) return drawList_;
    return rebuildDrawList();
}

void UiSystem::raycastAll(Vec2 screen, std::vector<UiRaycastHit>& out) {
    out.clear();
    walk(Pass::Raycast, screen, &out);
    // The walk finds hits from back to front, so reversing puts the topmost first, which press and
    // release take as the target.
    std::reverse(out.begin(), out.end());
}

// Returns the shared hits_, which the next raycast overwrites, those made by isOver and
// isPointerOverUI included.
const std::vector<UiRaycastHit>& UiSystem::raycast(Vec2 screen) {
    raycastAll(screen, hits_);
    return hits_;
}

bool UiSystem::isOver(Vec2 screen) { return !raycast(screen).empty(); }

bool UiSystem::isPointerOverUI() {
    const PointerState& p = InputSystem::get().pointer();
    if (p.kind == PointerKind::Touch && !p.present) return false;
    return isOver(p.position);
}

void UiSystem::setSelected(GameObject* object) {
    GameObject* previous = selected_.get();
    if (previous == object) return;
    // Stored before the old object is told, so its onDeselect already sees the new selection and
    // may select again.
    selected_ = Handle(object);
    sendTo<DeselectHandler>(previous, [](DeselectHandler& h) { h.onDeselect(); });
}

float UiSystem::dragThreshold() const {
    // At 1920 x 1080 the scale is 1.5 and the threshold 15 px; at 320 x 180 it is 0.25 and the
    // floor of 5 px applies.
    const float s = std::min(static_cast<float>(Screen::width()) / 1280.0f, static_cast<float>(Screen::height()) / 720.0f);
    return std::max(5.0f, 10.0f * s);
}

void UiSystem::processPointer(const PointerState& p) {
    // press raycasts, and that walk lays out too, so a separate layout runs only on frames without
    // a press.
    if (p.down) press(p);
    else layout();
    // A tap that goes down and up within one frame still passes through drag and release, in that
    // order.
    if (p.held || (p.down && p.up)) drag(p);
    if (p.up) release(p);
}

void UiSystem::press(const PointerState& p) {
    const auto& hits = raycast(p.position);
    GameObject* top = hits.empty() ? nullptr : hits.front().object.get();
    data_ = PointerEventData{};
    data_.position = p.position;
    data_.pressPosition = p.position;
    data_.hovered = Handle(top);
    data_.eligibleForClick = true;
    data_.hits = &hits_;

    GameObject* downOwner = nullptr;
    GameObject* clickOwner = nullptr;
    findHandler<PointerDownHandler>(top, &downOwner);
    findHandler<PointerClickHandler>(top, &clickOwner);
    // The object with the down handler counts as pressed; without one the click owner stands in,
    // so that release has something to compare with the click owner it finds.
    GameObject* pressed = downOwner ? downOwner : clickOwner;
    // Pressing anything but the selected element deselects it; a control selects itself.
    GameObject* selectable = nullptr;
    for (GameObject* o = top; o && !selectable; o = o->parent())
        if (o->getComponent<Selectable>()) selectable = o;
    if (selectable != selected_.get()) setSelected(nullptr);
    data_.pressed = Handle(pressed);
    if (downOwner) sendTo<PointerDownHandler>(downOwner, [&](PointerDownHandler& h) { h.onPointerDown(data_); });

    GameObject* dragOwner = nullptr;
    findHandler<DragHandler>(top, &dragOwner);
    data_.dragged = Handle(dragOwner);
    if (dragOwner) sendTo<InitializeDragHandler>(dragOwner, [&](InitializeDragHandler& h) { h.onInitializeDrag(data_); });
}

void UiSystem::drag(const PointerState& p) {
    data_.position = p.position;
    data_.delta = p.delta;
    GameObject* dragged = data_.dragged.get();
    if (!dragged) return;
    if (!data_.dragging) {
        if ((p.position - data_.pressPosition).length() < dragThreshold()) return;
        data_.dragging = true;
        const auto& hits = raycast(p.position);
        data_.hovered = hits.empty() ? Handle<GameObject>() : hits.front().object;
        sendTo<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.onBeginDrag(data_); });
        // A drag taken by another element cancels the press (no click).
        GameObject* pressed = data_.pressed.get();
        // When the pressed object is the dragged one it keeps its press, and releasing over it can
        // still click.
        if (pressed && pressed != dragged) {
            sendTo<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
            data_.pressed.reset();
            data_.eligibleForClick = false;
        }
    }
    if (p.delta.x != 0 || p.delta.y != 0) {
        const auto& hits = raycast(p.position);
        data_.hovered = hits.empty() ? Handle<GameObject>() : hits.front().object;
        // Fetched again through the handle, since a handler above may have destroyed the object.
        if ((dragged = data_.dragged.get()))
            sendTo<DragHandler>(dragged, [&](DragHandler& h) { h.onDrag(data_); });
    }
}

void UiSystem::release(const PointerState& p) {
    const auto& hits = raycast(p.position);
    GameObject* top = hits.empty() ? nullptr : hits.front().object.get();
    data_.position = p.position;
    data_.hovered = Handle(top);
    data_.hits = &hits_;
    GameObject* pressed = data_.pressed.get();
    if (pressed) sendTo<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
    GameObject* clickOwner = nullptr;
    findHandler<PointerClickHandler>(top, &clickOwner);
    // A click needs a press that is still eligible and the pointer over the same click owner, so
    // pressing one button and releasing on another clicks neither.
    if (pressed && data_.eligibleForClick && clickOwner == pressed)
        sendTo<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(data_); });
    // The drop target is told before the dragged object, whose handle is read afterwards because
    // onDrop may have removed it.
    if (data_.dragging) {
        GameObject* dropOwner = nullptr;
        findHandler<DropHandler>(top, &dropOwner);
        if (dropOwner) sendTo<DropHandler>(dropOwner, [&](DropHandler& h) { h.onDrop(data_); });
        if (GameObject* dragged = data_.dragged.get())
            sendTo<EndDragHandler>(dragged, [&](EndDragHandler& h) { h.onEndDrag(data_); });
    }
    data_.pressed.reset();
    data_.dragged.reset();
    data_.dragging = false;
    data_.eligibleForClick = false;
}

bool screenCentreOf(std::string_view path, Vec2& out) {
    GameObject* o = Engine::get().scenes().find(path);
    if (!o || !o->getComponent<RectTransform>()) return false;
    // Layout runs first so that fitted and arranged sizes are already in when the centre is taken.
    // out stays as it was when false is returned.
    UiSystem::get().layout();
    out = o->getComponent<RectTransform>()->screenCentre();
    return true;
}

}  // namespace engine::ui
