// The bar that floats above a creature: health, mana and cast gauges and the level in
// fights, and the talk button in the village. It sits on the creature's world-space canvas
// and follows its owner at CanvasY above it, tilted 45 degrees towards the camera. In a fight
// an enemy's bar that would cover the hero's on the screen moves just above or below it,
// whichever is nearer, so both stay readable. The creature keeps its health in the
// health gauge.
//
// Expected children: "Fight" with the gauges "Health" (holding the text "Level"),
// "Mana" (optional) and "Cast"; "Button" with its child "Icon".
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class CharacterBar : public engine::Component {
public:
    float CanvasY = 0.8f;
    static constexpr float kGapPixels = 2;  // between an enemy's bar and the hero's it leaves clear
    engine::Handle<engine::ui::Slider> mHealth;
    engine::Handle<engine::ui::Slider> mMana;  // empty when the bar has none
    engine::Handle<engine::ui::Slider> mCast;
    engine::Handle<engine::GameObject> mFightHolder;
    engine::Handle<engine::ui::Button> mCanvasButton;
    engine::Handle<engine::ui::Text> _level;
    engine::Handle<engine::GameObject> mOwner;

    void load(const engine::Json& props) override;

    // Adds the owner's click handler to the button and follows `owner` from now on. Answers
    // the handler's id on the button's click event (0 when the bar has no button).
    int Set(std::function<void()> handler, engine::GameObject* owner);
    void SetLevel(int level);
    // Shows or hides the bar: the button in the village, the gauges anywhere else.
    void SetCanvasVisible(bool state);
    void SetCastingVisible(bool state);
    // Shows the cast gauge at value of maxVal; hides it again once value reaches maxVal.
    void SetCastingValue(float maxVal, float val);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    // The before-first-frame set-up; runs once, before the owner's handler is added.
    void prepare();
    void follow();
    // `at` moved so that this enemy bar leaves the fighting heroes' bars clear on the screen.
    engine::Vec3 clearOfHeroes(engine::Vec3 at) const;
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        bool prepared = false;
        bool enemy = false;  // the owner is an enemy
    };
    Run run_;
};

}  // namespace game
