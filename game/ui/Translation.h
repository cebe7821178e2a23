// A translated label: names the text key of the label on its object and writes that key's
// text in the current language whenever the language changes (through the interface root)
// and when the label is created while a language is already set. A label whose text is
// written in the scene itself (a long notice no text key holds) gives its texts per
// language instead of a key.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/core/text/Language.h"
#include "game/core/text/TranslateState.h"

namespace game {

class Translation : public engine::Component {
public:
    TranslateState mTranslateState = TranslateState::None;
    // Texts authored in the scene, by language (used when the key is None).
    std::array<std::string, 3> mSceneTexts;

    // Properties: "key" (the key's name, "Options", or its number), or "texts":
    // {"EN": "...", "PL": "...", "DE": "..."}.
    void load(const engine::Json& props) override;

    // Writes the text of the key (the dictionary already holds the new language).
    void UpdateText(Language::Type type);

protected:
    void awake() override;
};

}  // namespace game
