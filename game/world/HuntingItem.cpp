/*
 * Links a hunting marker to its record and to the panels its click opens. The kind comes from the
 * scene in load; start then looks up the record for that kind, which the click and the frame
 * colour depend on. After a licence is bought, RefreshAll recolours the markers.
 */
#include "game/world/HuntingItem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/player/Player.h"
#include "game/ui/ManagerUI.h"
#include "game/world/PanelHuntingSettings.h"
#include "game/world/PanelLicenceBuy.h"

namespace game {

void HuntingItem::load(const engine::Json& props) {
    if (auto it = props.find("Type"); it != props.end()) {
        if (it->is_string()) {
            // An unknown name leaves Type as it was.
            if (auto v = EnumFromName<EnemyType>(it->get<std::string>())) Type = *v;
        } else {
            engine::readField(props, "Type", Type);
        }
    }
}

void HuntingItem::awake() {
    _circleIcon = engine::Handle(getComponent<engine::ui::Image>());
    if (auto* button = getComponent<engine::ui::Button>())
        button->onClick.add([h = engine::Handle<HuntingItem>(this)] {
            // The handle covers a click that arrives after the marker is gone.
            if (HuntingItem* m = h.get()) m->onClick();
        });
}

void HuntingItem::start() {
    if (Content::HuntingData)
        for (const HuntingData& d : Content::HuntingData->Data)
            if (d.Type == Type) {
                // This points into the content's own list, so the list must stay in place as long
                // as markers use it.
                Data = &d;
                break;
            }
    if (!Data) engine::Log::error("Hunting marker " + gameObject().path() + ": no hunting record for " + EnumName(Type));
    Refresh();
}

// The dragon test comes first, so a dragon counts as huntable even when no record was found.
bool HuntingItem::IsHuntable() const { return IsDragon(Type) || (Data && Player::HasLicense(Data->LicenseType)); }

void HuntingItem::Refresh() {
    if (IsDragon(Type) || !Data) return;
    if (engine::ui::Image* frame = _circleIcon.get())
        frame->setSprite(std::string("Icons/") + (Player::HasLicense(Data->LicenseType) ? "CircleGreen" : "CircleRed"));
}

void HuntingItem::onClick() {
    if (!Data) return;
    PanelHuntingSettings* settings = ManagerUI::GetPanel<PanelHuntingSettings>();
    if (IsDragon(Type)) {
        if (!settings) return;
        settings->Set(Type, Data->Description, Data->MapType);
        // The settings panel is shared by the markers, so the counter hidden here has to be
        // switched on again for the other kinds below.
        settings->SetCountButtonActive(false);
        settings->Show();
        return;
    }
    if (settings) settings->SetCountButtonActive(true);
    if (Player::HasLicense(Data->LicenseType)) {
        if (!settings) return;
        settings->Set(Type, Data->Description, Data->MapType);
        settings->Show();
    } else if (PanelLicenceBuy* offer = ManagerUI::GetPanel<PanelLicenceBuy>()) {
        offer->Set(*this);
        offer->Show();
    }
}

void HuntingItem::RefreshAll() {
    engine::Scene& scene = engine::Engine::get().scenes().active();
    std::vector<HuntingItem*> markers;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) scene.root(i).getComponentsInChildren(markers, true);
    for (HuntingItem* m : markers) m->Refresh();
}

}  // namespace game
