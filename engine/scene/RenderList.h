// The enabled components of one drawable kind, kept in a flat list so the renderer walks
// them without searching the scene. Components add themselves when enabled and take
// themselves out when disabled (always before they are destroyed), so the list never
// holds a dangling entry.
#pragma once

#include <span>
#include <vector>

namespace engine {

template <class T>
class RenderList {
public:
    static std::span<T* const> all() { return {items().data(), items().size()}; }

    static void add(T& item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items().size());
        items().push_back(&item);
    }
    static void remove(int& slot) {
        if (slot < 0) return;
        auto& v = items();
        const auto at = static_cast<std::size_t>(slot);
        v[at] = v.back();
        v[at]->slot_ = slot;
        v.pop_back();
        slot = -1;
    }

private:
    static std::vector<T*>& items() {
        // Room for a busy scene's from the start, so switching things on rarely grows it.
        static std::vector<T*> list = [] {
            std::vector<T*> v;
            v.reserve(1024);
            return v;
        }();
        return list;
    }
};

}  // namespace engine
