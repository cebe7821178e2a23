// The lesson's panel, one in each scene's interface: a text window with OK ("Window", its
// text "Window/Info" and button "Window/Ok"), the dwarf guide ("Dwarf"), the flat arrow
// ("Arrow", whose child "Arrow/Tip" is the point it shows), its own dimming layer
// ("BlackScreen") and its own transparent touch blocker ("BlockScreen"). It is drawn above
// every other panel and under the scene fade: a panel that puts itself on top (a card, the
// message box) is passed again in the same frame.
//
// The flat arrow either stands at a point of the panel or points at an interface element
// and follows it (it is hidden while the element is). Pointing at an element, its tip sits
// just inside the element's edge on the side the arrow comes from, on the line through the
// element's centre. It may also move endlessly from one element to another (a drag to show).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class PanelTutorial : public Panel {
public:
    // How long the window takes to pop in; a tap on OK meanwhile does not count.
    static constexpr float PopSeconds = 0.2f;
    // How far inside the element's edge the arrow's tip stands.
    static constexpr float TipInset = 10.0f;

    engine::Handle<engine::ui::RectTransform> Arrow2D;
    engine::Handle<engine::GameObject> _contentWindow;
    engine::Handle<engine::ui::Button> _btnOk;
    engine::Handle<engine::ui::Text> _textInfo;
    engine::Handle<engine::GameObject> _blackScreen;
    engine::Handle<engine::GameObject> _blockScreen;
    engine::Handle<engine::GameObject> _dwarf;
    bool _clickOk = false;

    // The panel of the scene's interface, or null.
    static PanelTutorial* Find();

    // Silent: the shared dimming layer stays as it is.
    void Show() override;
    void Hide() override;
    // Moves the text window (not the panel) to that anchored position, kept on the screen;
    // where it would cover what the arrow points at, it stands at the bottom or the top
    // instead.
    void SetPosition(engine::Vec2 position) override;
    // Writes the text and pops the window in.
    void SetText(const std::string& text);
    void OnClickOk();
    // Whether OK was tapped since the last call; clears the latch.
    bool ClickOk();
    // Forgets a tap on OK made before now.
    void ClearOk() { _clickOk = false; }
    void SetContentWindowActive(bool state);
    void SetDwarfActive(bool state);
    void SetBlockScreens(bool black, bool alpha);
    // OK usable or not, its label coloured to match.
    void SetButtonOkActive(bool state);

    // The arrow at a point of the panel, turned `rotZ` degrees (0 points down).
    void SetArrow2D(engine::Vec3 pos, bool active, float rotZ);
    // The arrow pointing at `element` from the side `rotZ` says (0: from above, pointing
    // down; 90: from the left; 180: from below; 270: from the right), following it.
    void SetArrow2D(engine::ui::RectTransform& element, bool active, float rotZ);
    // The arrow moves endlessly from pointing at `from` to pointing at `to` over `seconds`,
    // turning from `rotFrom` to `rotTo` on the way, then starts again.
    void MoveArrow2D(engine::ui::RectTransform& from, engine::ui::RectTransform& to, float seconds, float rotFrom,
                     float rotTo);
    // Stops the movement where the arrow is.
    void StopArrow2D();
    bool ArrowShown() const;

    // Where the arrow's tip would stand pointing at `element` from the side `rotZ` says, in
    // canvas units.
    static engine::Vec2 TipOn(const engine::ui::RectTransform& element, float rotZ);

protected:
    void Awake() override;
    void lateUpdate() override;

private:
    void placeArrow(engine::Vec2 canvasPoint, float rotZ);
    void placeWindow();
    // How far the window's centre may go from the middle and the window stay on the screen.
    engine::Vec2 WindowReach() const;
    bool WindowCovers(const engine::ui::RectTransform* element) const;
    void followArrow();
    void keepOnTop();

    engine::Vec2 mWindowAt;                                  // where the window was asked to stand
    engine::Handle<engine::ui::RectTransform> mFollow;      // the element pointed at
    engine::Handle<engine::ui::RectTransform> mMoveTo;      // a moving arrow's end
    float mRotFrom = 0, mRotTo = 0, mMoveSeconds = 0;
    double mMoveStart = 0;
    bool mArrowWanted = false;  // shown unless the element it follows is hidden
    double mPoppedAt = -1;      // when the window's pop ends
    engine::TweenHandle mPop;
};

}  // namespace game
