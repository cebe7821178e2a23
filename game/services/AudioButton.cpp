/*
 * Adds a click sound to the button on the same object, and does nothing where there is none.
 */
#include "game/services/AudioButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/Audio.h"

namespace game {

void AudioButton::awake() {
    if (auto* button = getComponent<engine::ui::Button>()) button->onClick.add([] { Audio::PlayOneTime(SoundType::UIClick_Loud); });
}

}  // namespace game
