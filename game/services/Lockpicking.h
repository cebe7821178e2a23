// The lockpicking puzzle: a lock of five pins to be pressed in a hidden order. A correct
// press sets its pin; a wrong one flashes every pin as failed and, a second later, starts the
// attempt over with the same order. The fifth correct press opens the lock: the player is
// paid RewardMin to RewardMax gold (both included) at once and a save is asked for, a new
// order is drawn, and the pins swell one after another before the lock is ready again.
//
// The component sits on the holder whose first five children are the pin buttons (each with
// its picture). Whenever the lock is shown it starts from a fresh attempt, so leaving it in
// the middle of a flash or of the opening never leaves dead pins or an unpaid reward.
//
// Authored properties: "normal", "correct", "failed" (picture paths, the pins' three looks).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class Lockpicking : public engine::Component {
public:
    static constexpr int PinCount = 5;
    static constexpr int RewardMin = 8;
    static constexpr int RewardMax = 24;
    static constexpr float FailSeconds = 1.0f;     // the failed look stays this long
    static constexpr float SwellStep = 0.25f;      // between two pins growing as it opens
    static constexpr float SwellScale = 1.2f;
    static constexpr float SettleSeconds = 0.5f;   // after the last pin, before the next attempt

    std::shared_ptr<engine::ui::Sprite> normal;
    std::shared_ptr<engine::ui::Sprite> correct;
    std::shared_ptr<engine::ui::Sprite> failed;
    std::array<engine::Handle<engine::ui::Button>, PinCount> mPoint;
    std::vector<int> mRandomCode;
    std::vector<int> mCode;
    int mCounter = -1;

    // Runs with the gold paid each time the lock opens (the chest shows it).
    std::function<void(int gold)> OnOpened;

    void load(const engine::Json& props) override;

    bool isFinished() const { return mCounter == PinCount - 1; }
    // The press of the pin showing `point`.
    void SetImage(engine::ui::Image& point);
    // The pin number (0 to 4) of `pin`, or -1.
    int GetIndexOf(const engine::Transform& pin) const;
    // Counts the press just appended to mCode; whether it matched the hidden order.
    bool CheckCorrection();
    // A new attempt with the same hidden order.
    void Reset();
    void GenerateCode();
    // Whether the pins are flashing as failed or swelling as the lock opens.
    bool IsBusy() const { return static_cast<bool>(busy_); }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    engine::Routine Failed();
    engine::Routine Finished();
    void Open();
    void ShowPin(int index, const std::shared_ptr<engine::ui::Sprite>& look, bool usable);

    std::string normalPath_, correctPath_, failedPath_;
    engine::RoutineHandle busy_;
};

}  // namespace game
