// The language panel: one row per language, built from a template: its flag beside its name
// in that language ("Deutsch"), the chosen one outlined. A choice applies at once; the player's language is applied again on every load.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/ui/Panel.h"

namespace game {

class PanelSelectLanguage : public Panel {
public:
    // The template of one language button ("UI/LanguageButton").
    std::string languageBtnTemplate = "UI/LanguageButton";
    engine::Handle<engine::ui::RectTransform> _content;

    // Properties: "languageBtnTemplate".
    void load(const engine::Json& props) override;

    void OnButtonClick(Language::Type type);
    void SetSelectedButtonType(Language::Type type);
    void GenerateLanguages();

    static const char* LanguageName(Language::Type type);
    // The language's name in itself, the same in every language ("Polski").
    static const char* OwnName(Language::Type type);

protected:
    void Awake() override;

private:
    void onDataLoaded();
    GameEventManager::Subscription mOnDataLoaded;
};

}  // namespace game
