/*
 * Hands out interface rows and takes them back, with one list for rows in use and idle ones. Spawn
 * reuses an idle row of the same template and scene, or builds a new one. The entries are handles
 * that do not keep a row alive, so Spawn and IdleCount prune the list before reading it.
 */
#include "game/ui/UiRowPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::vector<UiRowPool::Entry>& UiRowPool::entries() {
    static std::vector<Entry> e;
    return e;
}

void UiRowPool::prune() {
    std::erase_if(entries(), [](const Entry& e) { return !e.row.alive() || e.row->isDestroying(); });
}

engine::GameObject* UiRowPool::Spawn(std::string_view templatePath, engine::GameObject& parent) {
    prune();
    for (Entry& e : entries()) {
        if (!e.idle || e.templatePath != templatePath) continue;
        engine::GameObject* row = e.row.get();
        if (row->scene() != parent.scene()) continue;
        e.idle = false;
        row->setParent(&parent);
        // Puts a reused row after its siblings, so rows stand in the order they were requested.
        row->setAsLastSibling();
        engine::ui::rectOf(*row).anchoredPosition = {};
        row->transform().setLocalPosition({});
        row->setActive(true);
        return row;
    }
    engine::GameObject* row = engine::Templates::instantiate(templatePath, &parent);
    if (!row) {
        engine::Log::warning("Object: " + std::string(templatePath) + " not founded");
        return nullptr;
    }
    entries().push_back({engine::Handle(row), std::string(templatePath), false});
    return row;
}

void UiRowPool::Despawn(engine::GameObject& row) {
    for (Entry& e : entries())
        if (e.row.get() == &row) {
            // An idle row keeps its parent and its old contents, so whoever spawns it next must
            // fill it anew.
            e.idle = true;
            row.setActive(false);
            return;
        }
    // Not one of ours: it simply goes away.
    engine::GameObject::destroy(&row);
}

std::size_t UiRowPool::IdleCount() {
    prune();
    return static_cast<std::size_t>(std::count_if(entries().begin(), entries().end(), [](const Entry& e) { return e.idle; }));
}

}  // namespace game
