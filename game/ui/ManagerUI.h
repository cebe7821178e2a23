// The interface root of a scene: the registry of the scene's panels (its direct children
// that carry a panel, found by exact class), the one shared dimming layer "BlackScreen",
// the full-screen input blocker "BlockScreen", the switch of the portrait renderer
// "3DRenderer", and the re-translation of every translated label.
//
// All of it is static and belongs to the root created last (the scene loaded last).
#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/text/Language.h"
#include "game/ui/Panel.h"

namespace game {

class ManagerUI : public engine::Component {
public:
    static inline engine::Handle<ManagerUI> instance;
    static inline engine::Handle<engine::ui::Canvas> Canvas;

    // The label colours of unusable and usable buttons.
    static constexpr engine::Color mDisableTextColor{1, 1, 1, 0.2f};
    static constexpr engine::Color mNormalTextColor{1, 1, 1, 1};

    static inline engine::Handle<engine::GameObject> mBlackScreen;
    static inline engine::Handle<engine::GameObject> mBlockScreen;
    static inline engine::Handle<engine::GameObject> m3DRender;
    static inline std::vector<engine::Handle<Panel>> mPanels;

    static bool IsBlackScreenActive();

    // The first registered panel whose class is exactly T (a derived class does not match).
    template <class T>
    static T* GetPanel() {
        for (auto& h : mPanels)
            if (Panel* p = h.get(); p && typeid(*p) == typeid(T)) return static_cast<T*>(p);
        return nullptr;
    }
    // The first registered panel whose class has that registered name ("PanelInventory"),
    // for controls bound in content to panels they do not know.
    static Panel* GetPanelByName(std::string_view className);

    // Shows the dimming layer right behind the panel of `rect`, or hides it (moving it to
    // the first place).
    static void SetBlackScreen(bool state, engine::ui::RectTransform* rect);
    // Shows or hides the layer that swallows every touch (on top of all panels).
    static void BlockScreen(bool state);
    static bool IsScreenBlocked();
    // The open panel that the dimming layer sits right behind, or none while it is hidden.
    static Panel* DimmedPanel();
    // The open panel drawn on top of all others that has a usable close control, or none.
    static Panel* TopmostClosablePanel();
    // The open panel drawn on top of all others, or none.
    static Panel* TopmostPanel();
    static void Set3DRenderer(bool active);
    // Asks every translated label under the root, hidden ones included, to show its text.
    static void UpdateTranslations(Language::Type type);

protected:
    void awake() override;
    void onDestroy() override;

private:
    int languageListener_ = 0;
};

}  // namespace game
