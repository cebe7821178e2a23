// A translated label: names the text key of the label on its object and writes that key's
// text in the current language whenever the language changes (through the interface root)
// and when the label is created while a language is already set.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Language.h"
#include "game/core/TranslateState.h"

namespace game {

class Translation : public engine::Component {
public:
    TranslateState mTranslateState = TranslateState::None;

    // Properties: "key" (the key's name, "Options", or its number).
    void load(const engine::Json& props) override;

    // Writes the text of the key (the dictionary already holds the new language).
    void UpdateText(Language::Type type);

protected:
    void awake() override;
};

}  // namespace game
