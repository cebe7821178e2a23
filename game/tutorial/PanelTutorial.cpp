/*
 * Runs the lesson's text window, its OK latch and the flat arrow. Callers set a text, a window
 * position and an arrow target; the panel stores these wishes, and lateUpdate applies them again
 * each frame, since the elements pointed at can move, hide or be covered. It first restores the
 * drawing order, then places the arrow, then moves the window off whatever the arrow shows. A tap
 * on OK is only remembered, until ClickOk collects it. The pop and the arrow's movement run on
 * unscaled time.
 */
#include "game/tutorial/PanelTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/ui/FadeInOutScreen.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"

namespace game {

namespace {

// The direction an arrow turned `rotZ` degrees points in (0: down).
engine::Vec2 Pointing(float rotZ) {
    // 0 gives (0, -1), down; 90 gives (1, 0), right; 270 gives (-1, 0), left.
    const float a = rotZ * engine::kDeg2Rad;
    return {std::sin(a), -std::cos(a)};
}

engine::ui::RectTransform* RectIn(engine::GameObject* object) {
    return object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

PanelTutorial* PanelTutorial::Find() { return ManagerUI::GetPanel<PanelTutorial>(); }

void PanelTutorial::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    Arrow2D = engine::Handle(FindPart<engine::ui::RectTransform>(self, "Arrow"));
    _contentWindow = engine::Handle<engine::GameObject>(FindChild(self, "Window"));
    _btnOk = engine::Handle(FindPart<engine::ui::Button>(self, "Window/Ok"));
    _textInfo = engine::Handle(FindPart<engine::ui::Text>(self, "Window/Info"));
    _blackScreen = engine::Handle<engine::GameObject>(FindChild(self, "BlackScreen"));
    _blockScreen = engine::Handle<engine::GameObject>(FindChild(self, "BlockScreen"));
    _dwarf = engine::Handle<engine::GameObject>(FindChild(self, "Dwarf"));
    if (engine::ui::Button* ok = _btnOk.get())
        ok->onClick.add([h = engine::Handle<PanelTutorial>(this)] {
            if (PanelTutorial* p = h.get()) p->OnClickOk();
        });
    SetArrow2D(engine::Vec3{}, false, 0);
}

void PanelTutorial::Show() { ShowSilent(); }

void PanelTutorial::Hide() { HideSilent(); }

// The wish is stored unclamped, so that placeWindow can return to it when the arrow's target no
// longer lies under the window.
void PanelTutorial::SetPosition(engine::Vec2 position) {
    mWindowAt = position;
    placeWindow();
}

engine::Vec2 PanelTutorial::WindowReach() const {
    const engine::ui::RectTransform* window = RectIn(_contentWindow.get());
    const engine::ui::RectTransform* panel = mRect.get();
    const engine::ui::Canvas* canvas = panel ? panel->canvas() : nullptr;
    if (!window) return {};
    const engine::Vec2 room = canvas ? canvas->size() : engine::Vec2{1280, 720};
    const engine::Vec2 size = window->size();
    // Keeps 8 units free at each edge: a 600 x 200 window on a 1280 x 720 canvas may go 332
    // sideways and 252 up or down. A window larger than the canvas gets 0 and stays centred on
    // that axis.
    return {std::max(0.0f, (room.x - size.x) * 0.5f - 8), std::max(0.0f, (room.y - size.y) * 0.5f - 8)};
}

void PanelTutorial::placeWindow() {
    engine::ui::RectTransform* window = RectIn(_contentWindow.get());
    if (!window) return;
    // The window stays whole on the screen, whatever the screen's shape, and off what the
    // arrow shows: where it would cover it, it goes to the top or the bottom of the screen.
    const engine::Vec2 reach = WindowReach();
    const engine::Vec2 wanted{std::clamp(mWindowAt.x, -reach.x, reach.x), std::clamp(mWindowAt.y, -reach.y, reach.y)};
    // Tried in this order: the wanted place, the bottom, the top.
    const engine::Vec2 places[3] = {wanted, {wanted.x, -reach.y}, {wanted.x, reach.y}};
    for (const engine::Vec2& place : places) {
        // The window has to be moved before the test, because WindowCovers measures it where it
        // stands.
        window->anchoredPosition = place;
        if (!WindowCovers(mFollow.get()) && !WindowCovers(mMoveTo.get())) return;
    }
    // Each of the three places covers something, so the wanted one wins.
    window->anchoredPosition = wanted;
}

// A missing or hidden element counts as not covered. The comparisons are strict, so edges that
// merely touch do not overlap.
bool PanelTutorial::WindowCovers(const engine::ui::RectTransform* element) const {
    const engine::ui::RectTransform* window = RectIn(_contentWindow.get());
    if (!element || !window || !element->gameObject().activeInHierarchy()) return false;
    const engine::ui::UiRect a = window->canvasRect();
    const engine::ui::UiRect b = element->canvasRect();
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

void PanelTutorial::SetText(const std::string& text) {
    if (engine::ui::Text* info = _textInfo.get()) info->setText(text);
    engine::GameObject* window = _contentWindow.get();
    if (!window) return;
    // A pop still running from the previous text would go on driving the same scale.
    mPop.kill();
    engine::Transform& t = window->transform();
    // Starts flat, with no height, and unfolds vertically to full size.
    t.setLocalScale({1, 0, 1});
    mPop = engine::Tweens::scale(t, engine::Vec3{1, 1, 1}, PopSeconds).setUnscaled();
    mPoppedAt = engine::Time::unscaledTime() + PopSeconds;
}

void PanelTutorial::OnClickOk() {
    // A second tap of a quick double tap lands on the next text while it pops in.
    if (engine::Time::unscaledTime() < mPoppedAt) return;
    _clickOk = true;
}

// Reading clears the latch, so a tap is reported once, and several taps between two calls count as
// one.
bool PanelTutorial::ClickOk() {
    const bool clicked = _clickOk;
    _clickOk = false;
    return clicked;
}

void PanelTutorial::SetContentWindowActive(bool state) { SetShown(_contentWindow.get(), state); }

void PanelTutorial::SetDwarfActive(bool state) { SetShown(_dwarf.get(), state); }

void PanelTutorial::SetBlockScreens(bool black, bool alpha) {
    SetShown(_blackScreen.get(), black);
    SetShown(_blockScreen.get(), alpha);
}

void PanelTutorial::SetButtonOkActive(bool state) { SetButtonUsable(_btnOk.get(), state); }

// Dropping both handles makes followArrow return early; otherwise the next lateUpdate would move
// the arrow off this fixed point.
void PanelTutorial::SetArrow2D(engine::Vec3 pos, bool active, float rotZ) {
    mFollow.reset();
    mMoveTo.reset();
    mArrowWanted = active;
    engine::ui::RectTransform* arrow = Arrow2D.get();
    if (!arrow) return;
    arrow->anchoredPosition = {pos.x, pos.y};
    arrow->transform().setLocalEulerAngles({0, 0, rotZ});
    arrow->gameObject().setActive(active);
}

void PanelTutorial::SetArrow2D(engine::ui::RectTransform& element, bool active, float rotZ) {
    mFollow = engine::Handle(&element);
    mMoveTo.reset();
    // Both ends get the same turn, as a standing arrow has no second one.
    mRotFrom = mRotTo = rotZ;
    mArrowWanted = active;
    followArrow();
}

void PanelTutorial::MoveArrow2D(engine::ui::RectTransform& from, engine::ui::RectTransform& to, float seconds, float rotFrom,
                                float rotTo) {
    mFollow = engine::Handle(&from);
    mMoveTo = engine::Handle(&to);
    mRotFrom = rotFrom;
    mRotTo = rotTo;
    // The lower bound keeps followArrow from dividing by zero.
    mMoveSeconds = std::max(0.01f, seconds);
    mMoveStart = engine::Time::unscaledTime();
    mArrowWanted = true;
    followArrow();
}

// With mFollow empty, lateUpdate also stops moving the window out of the arrow's way.
void PanelTutorial::StopArrow2D() {
    // The arrow stays where it is now, no longer following anything.
    mFollow.reset();
    mMoveTo.reset();
}

bool PanelTutorial::ArrowShown() const {
    const engine::ui::RectTransform* arrow = Arrow2D.get();
    return arrow && arrow->gameObject().activeInHierarchy();
}

// `reach` is the distance from the centre to the edge along the arrow's direction, and the tip
// backs off that far less the inset. For a 100 x 40 element, rotZ 0 gives reach 20 and a tip 10
// above the centre; rotZ 90 gives reach 50 and a tip 40 to its left. On a small element the inset
// shrinks to half the reach, so the tip stays on the near side of the centre.
engine::Vec2 PanelTutorial::TipOn(const engine::ui::RectTransform& element, float rotZ) {
    const engine::ui::UiRect r = element.canvasRect();
    const engine::Vec2 dir = Pointing(rotZ);
    const float reach = std::abs(dir.x) * r.width * 0.5f + std::abs(dir.y) * r.height * 0.5f;
    const float back = std::max(0.0f, reach - std::min(TipInset, reach * 0.5f));
    return r.centre() - dir * back;
}

void PanelTutorial::placeArrow(engine::Vec2 canvasPoint, float rotZ) {
    engine::ui::RectTransform* arrow = Arrow2D.get();
    if (!arrow) return;
    arrow->setCanvasPosition(canvasPoint);
    arrow->transform().setLocalEulerAngles({0, 0, rotZ});
}

void PanelTutorial::followArrow() {
    engine::ui::RectTransform* arrow = Arrow2D.get();
    engine::ui::RectTransform* from = mFollow.get();
    if (!arrow || !from) return;
    engine::ui::RectTransform* to = mMoveTo.get();
    // A moving arrow needs both ends visible: a drag towards something hidden is not shown.
    const bool seen = mArrowWanted && from->gameObject().activeInHierarchy() && (!to || to->gameObject().activeInHierarchy());
    if (arrow->gameObject().activeSelf() != seen) arrow->gameObject().setActive(seen);
    if (!seen) return;
    if (!to) {
        placeArrow(TipOn(*from, mRotFrom), mRotFrom);
        return;
    }
    const double elapsed = engine::Time::unscaledTime() - mMoveStart;
    // The share runs from 0 up to 1, then jumps back: with a 2 second movement, 4.5 seconds after
    // the start it is 0.25, so a turn from 0 to 90 stands at 22.5.
    const float share = static_cast<float>(std::fmod(elapsed, static_cast<double>(mMoveSeconds)) / mMoveSeconds);
    const float rot = engine::lerp(mRotFrom, mRotTo, share);
    // Both tips are worked out anew each frame, so the path follows elements that move meanwhile.
    const engine::Vec2 start = TipOn(*from, mRotFrom);
    placeArrow(start + (TipOn(*to, mRotTo) - start) * share, rot);
}

// Later siblings are drawn over earlier ones, so only active panels after this one count as
// covering it. Without one the order is left alone.
void PanelTutorial::keepOnTop() {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    const std::size_t me = static_cast<std::size_t>(gameObject().siblingIndex());
    bool covered = false;
    for (std::size_t i = me + 1; i < parent->childCount() && !covered; ++i) {
        const engine::GameObject* other = parent->child(i);
        covered = other->activeSelf() && other->getComponent<Panel>() != nullptr;
    }
    if (!covered) return;
    gameObject().setAsLastSibling();
    // Moved after the panel, so that the fade ends up last and still covers the lesson. This
    // applies only when both share a parent.
    if (FadeInOutScreen* fade = FadeInOutScreen::Instance.get(); fade && fade->gameObject().parent() == parent)
        fade->gameObject().setAsLastSibling();
}

void PanelTutorial::lateUpdate() {
    keepOnTop();
    followArrow();
    // Runs after followArrow and only while an element is followed; for a fixed arrow the place
    // set by SetPosition holds.
    if (mFollow.alive()) placeWindow();
}

}  // namespace game
