// A panel whose rows are made from a template and taken from the row pool: AddContentItem
// appends a row under a holder, ClearContent returns every row to the pool. Hiding the
// panel normally clears it, so it opens empty again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Panel.h"
#include "game/ui/UiRowPool.h"

namespace game {

template <class T>
class PanelDynamicContent : public Panel {
public:
    std::vector<engine::Handle<T>> mContentItem;
    std::vector<engine::Handle<engine::GameObject>> mObjects;

    // A new row of the template under `content`, at its origin; its T, or null when the
    // template is missing or has no T.
    T* AddContentItem(std::string_view templatePath, engine::ui::RectTransform& content) {
        engine::GameObject* row = UiRowPool::Spawn(templatePath, content.gameObject());
        if (!row) return nullptr;
        std::string name = row->name();
        if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
        row->setName(std::move(name));
        row->transform().setLocalPosition({});
        engine::ui::rectOf(*row).anchoredPosition = {};
        T* item = row->getComponent<T>();
        mContentItem.emplace_back(item);
        mObjects.emplace_back(row);
        return item;
    }

    void Hide() override {
        Panel::Hide();
        ClearContent();
    }

    void ClearContent() {
        for (auto& h : mObjects)
            if (engine::GameObject* o = h.get()) UiRowPool::Despawn(*o);
        mObjects.clear();
        mContentItem.clear();
    }
};

}  // namespace game
