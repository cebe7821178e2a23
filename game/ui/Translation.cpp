/*
 * Fills the label on its object from one of two sources. load reads a text key, texts written in
 * the content, or both; UpdateText takes the dictionary text when a key is set and the content's
 * own texts when the key is None.
 */
#include "game/ui/Translation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/EnumNames.h"

namespace game {

void Translation::load(const engine::Json& props) {
    if (auto t = props.find("texts"); t != props.end() && t->is_object()) {
        engine::readField(*t, "EN", mSceneTexts[0]);
        engine::readField(*t, "PL", mSceneTexts[1]);
        engine::readField(*t, "DE", mSceneTexts[2]);
    }
    auto it = props.find("key");
    if (it == props.end()) return;
    if (it->is_number_integer()) {
        mTranslateState = static_cast<TranslateState>(it->get<int>());
    } else if (it->is_string()) {
        const std::string name = it->get<std::string>();
        if (auto key = EnumFromName<TranslateState>(name)) mTranslateState = *key;
        else engine::Log::warning("Can't find language state: " + name);
    }
}

void Translation::UpdateText(Language::Type type) {
    engine::ui::Text* label = getComponent<engine::ui::Text>();
    if (!label) {
        engine::Log::warning("Translation without a text label on " + gameObject().path());
        return;
    }
    if (mTranslateState == TranslateState::None) {
        // The language's number is the slot index, so it must follow the order load fills: EN 0,
        // PL 1, DE 2. An empty or out-of-range slot falls back to slot 0, and if that is empty too
        // the label keeps its text.
        const int i = static_cast<int>(type);
        if (i >= 0 && i < 3 && !mSceneTexts[static_cast<std::size_t>(i)].empty())
            label->setText(mSceneTexts[static_cast<std::size_t>(i)]);
        else if (!mSceneTexts[0].empty())
            label->setText(mSceneTexts[0]);
        return;
    }
    label->setText(Language::GetString(mTranslateState));
}

void Translation::awake() {
    // Labels made after the language was set (rows, copies) show it at once.
    if (Language::Current() != Language::Type::Count) UpdateText(Language::Current());
}

}  // namespace game
