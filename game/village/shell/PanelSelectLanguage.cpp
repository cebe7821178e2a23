/*
 * Builds one button per language from a template and keeps the outline on the one in use. The
 * short code from LanguageName ties the parts together: it names the button object, picks the flag
 * sprite and is what SetSelectedButtonType compares. Awake generates the buttons before it
 * subscribes to DataLoaded, so a load finds them ready to be outlined. A click and a load both set
 * the language first and then move the outline.
 */
#include "game/village/shell/PanelSelectLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEventManager.h"
#include "game/player/Player.h"
#include "game/ui/UiHelpers.h"

namespace game {

// These codes are object names and sprite names, not text for the player, so changing one also
// calls for a matching icon under "Icons/language/".
const char* PanelSelectLanguage::LanguageName(Language::Type type) {
    switch (type) {
        case Language::Type::EN: return "EN";
        case Language::Type::PL: return "PL";
        case Language::Type::DE: return "DE";
        default: return "";
    }
}

const char* PanelSelectLanguage::OwnName(Language::Type type) {
    switch (type) {
        case Language::Type::EN: return "English";
        case Language::Type::PL: return "Polski";
        case Language::Type::DE: return "Deutsch";
        default: return "";
    }
}

void PanelSelectLanguage::load(const engine::Json& props) { engine::readField(props, "languageBtnTemplate", languageBtnTemplate); }

void PanelSelectLanguage::Awake() {
    Panel::Awake();
    SetPosition({0, 0});
    GenerateLanguages();
    mOnDataLoaded = GameEventManager::Subscribe(GameEventManager::Event::DataLoaded, [self = engine::Handle<PanelSelectLanguage>(this)] {
        if (PanelSelectLanguage* p = self.get()) p->onDataLoaded();
    });
}

void PanelSelectLanguage::GenerateLanguages() {
    engine::GameObject* content = FindChild(gameObject(), "Content");
    if (!content) return;
    _content = engine::Handle(engine::ui::rectOf(*content));
    // A further language needs an entry here as well as a case in both LanguageName and OwnName.
    for (Language::Type type : {Language::Type::EN, Language::Type::PL, Language::Type::DE}) {
        engine::GameObject* button = engine::Templates::instantiate(languageBtnTemplate, content);
        // All rows use the same template, so one failure ends the loop instead of repeating the
        // warning for each language.
        if (!button) {
            engine::Log::warning("Object: " + languageBtnTemplate + " not founded");
            return;
        }
        const std::string name = LanguageName(type);
        button->setName(name);
        // The flag on its own picture beside the name, or on the button itself.
        engine::GameObject* flag = button->find("Flag");
        if (auto* image = (flag ? flag : button)->getComponent<engine::ui::Image>())
            if (!image->setSprite("Icons/language/" + name)) engine::Log::warning("Icon: language/" + name + " not founded");
        if (engine::GameObject* label = button->find("Name"))
            if (auto* text = label->getComponent<engine::ui::Text>()) text->setText(OwnName(type));
        // Replacing, rather than adding, drops any click action the button already had, so a click
        // runs just this choice.
        if (auto* b = button->getComponent<engine::ui::Button>())
            b->onClick.replace([self = engine::Handle<PanelSelectLanguage>(this), type] {
                if (PanelSelectLanguage* p = self.get()) p->OnButtonClick(type);
            });
    }
}

void PanelSelectLanguage::onDataLoaded() {
    const Language::Type type = Player::Instance().LanguageType;
    Language::Set(type);
    SetSelectedButtonType(type);
}

void PanelSelectLanguage::OnButtonClick(Language::Type type) {
    Language::Set(type);
    SetSelectedButtonType(type);
}

void PanelSelectLanguage::SetSelectedButtonType(Language::Type type) {
    engine::ui::RectTransform* content = _content.get();
    // The handle stays empty when the scene has no "Content" child, and then there are no buttons
    // to outline.
    if (!content) return;
    const std::string name = LanguageName(type);
    engine::GameObject& holder = content->gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        engine::GameObject& button = *holder.child(i);
        // One pass both clears the old outline and sets the new one: with DE chosen, EN and PL are
        // switched off and DE on.
        if (engine::GameObject* outline = button.find("Outline")) outline->setActive(button.name() == name);
    }
}

}  // namespace game
