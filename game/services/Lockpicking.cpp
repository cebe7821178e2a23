/*
 * Runs a lock whose pins must be pressed in a hidden order. A click reaches SetImage, which marks
 * the pin and has CheckCorrection compare it with the code. A wrong pin starts Failed, which
 * flashes the lock and resets it with the code unchanged, so the player can learn the order by
 * trial. The full order leads to Open, which pays, draws a new code and starts Finished. While
 * busy_ holds a routine, clicks are ignored.
 */
#include "game/services/Lockpicking.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameEventManager.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"

namespace game {

void Lockpicking::load(const engine::Json& props) {
    engine::readField(props, "normal", normalPath_);
    engine::readField(props, "correct", correctPath_);
    engine::readField(props, "failed", failedPath_);
}

void Lockpicking::awake() {
    normal = engine::ui::Sprite::load(normalPath_);
    correct = engine::ui::Sprite::load(correctPath_);
    failed = engine::ui::Sprite::load(failedPath_);
    engine::GameObject& holder = gameObject();
    if (holder.childCount() < PinCount)
        engine::Log::warning("Lockpicking: " + holder.path() + " has fewer than five pins");
    // A pin's index is its place among the children. Places without a usable pin keep an empty
    // handle, which later code tests for.
    for (int i = 0; i < PinCount && i < static_cast<int>(holder.childCount()); ++i) {
        engine::GameObject* pin = holder.child(static_cast<std::size_t>(i));
        auto* button = pin->getComponent<engine::ui::Button>();
        auto* image = pin->getComponent<engine::ui::Image>();
        if (!button || !image) {
            engine::Log::warning("Lockpicking: the pin " + pin->path() + " needs a button and a picture");
            continue;
        }
        mPoint[static_cast<std::size_t>(i)] = engine::Handle(button);
        // Handles instead of pointers let a click do nothing once the lock or the picture is gone.
        button->onClick.add([h = engine::Handle<Lockpicking>(this), picture = engine::Handle(image)] {
            Lockpicking* lock = h.get();
            if (engine::ui::Image* point = picture.get(); lock && point) lock->SetImage(*point);
        });
    }
    mRandomCode.reserve(PinCount);
    mCode.reserve(PinCount);
}

void Lockpicking::start() {
    if (mRandomCode.empty()) GenerateCode();
}

void Lockpicking::onEnable() { Reset(); }

void Lockpicking::GenerateCode() {
    mRandomCode.clear();
    while (static_cast<int>(mRandomCode.size()) < PinCount) {
        const int pin = engine::Random::range(0, PinCount);
        // Repeats are drawn again, so the code holds each pin once: with five pins, draws 3, 0, 3,
        // 4, 1, 2 give 3, 0, 4, 1, 2.
        if (std::find(mRandomCode.begin(), mRandomCode.end(), pin) == mRandomCode.end()) mRandomCode.push_back(pin);
    }
}

int Lockpicking::GetIndexOf(const engine::Transform& pin) const {
    for (int i = 0; i < PinCount; ++i)
        if (const engine::ui::Button* b = mPoint[static_cast<std::size_t>(i)].get(); b && &b->transform() == &pin) return i;
    return -1;
}

void Lockpicking::SetImage(engine::ui::Image& point) {
    // The sprite doubles as the record of which pins are set, so a pin cannot count twice in one
    // attempt.
    if (point.sprite() == correct || busy_) return;  // a set pin, or the lock is flashing or opening
    const int index = GetIndexOf(point.transform());
    if (index < 0) return;
    if (mRandomCode.empty()) GenerateCode();
    ShowPin(index, correct, false);
    mCode.push_back(index);
    if (!CheckCorrection()) {
        busy_ = startRoutine(Failed());
        return;
    }
    if (isFinished()) Open();
}

bool Lockpicking::CheckCorrection() {
    // Reset leaves the counter at -1, so the first press is compared with entry 0. With code 3, 0,
    // 4, 1, 2, pressing 3 matches; pressing 4 next meets 0 and fails.
    ++mCounter;
    if (mCounter >= PinCount || mCode.empty()) return false;
    return mRandomCode[static_cast<std::size_t>(mCounter)] == mCode.back();
}

// Pays at once: what follows is only the show, which leaving the lock may cut short.
void Lockpicking::Open() {
    const int gold = engine::Random::range(RewardMin, RewardMax + 1);
    Player::AddGold(gold);
    Audio::PlayOneTime(SoundType::coins);
    GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
    // The next lock's code is drawn before the show, so cutting the show short cannot leave the
    // solved one in use.
    GenerateCode();
    if (OnOpened) OnOpened(gold);
    busy_ = startRoutine(Finished());
}

engine::Routine Lockpicking::Failed() {
    Audio::PlayOneTime(SoundType::hit2);
    for (int i = 0; i < PinCount; ++i) ShowPin(i, failed, false);
    co_await engine::Wait(FailSeconds);
    // Cleared first because Reset stops the routine in busy_, which would be this one.
    busy_ = {};
    Reset();
}

engine::Routine Lockpicking::Finished() {
    for (int i = 0; i < PinCount; ++i) {
        // The swell takes 0.8 of a step, so each pin is done before the next begins; the last pin
        // is followed by the settling pause instead.
        if (engine::ui::Button* pin = mPoint[static_cast<std::size_t>(i)].get())
            engine::Tweens::scale(pin->transform(), {SwellScale, SwellScale, 1}, SwellStep * 0.8f).setEase(engine::Ease::OutBack);
        co_await engine::Wait(i + 1 < PinCount ? SwellStep : SettleSeconds);
    }
    busy_ = {};
    Reset();
}

void Lockpicking::Reset() {
    stopRoutine(busy_);
    for (int i = 0; i < PinCount; ++i) {
        ShowPin(i, normal, true);
        if (engine::ui::Button* pin = mPoint[static_cast<std::size_t>(i)].get()) {
            // A tween still running would overwrite the scale restored on the next line.
            engine::Tweens::kill(pin->gameObject());
            pin->transform().setLocalScale({1, 1, 1});
        }
    }
    mCode.clear();
    mCounter = -1;
}

void Lockpicking::ShowPin(int index, const std::shared_ptr<engine::ui::Sprite>& look, bool usable) {
    engine::ui::Button* pin = mPoint[static_cast<std::size_t>(index)].get();
    if (!pin) return;
    if (auto* image = pin->getComponent<engine::ui::Image>()) image->setSprite(look);
    pin->setInteractable(usable);
}

}  // namespace game
