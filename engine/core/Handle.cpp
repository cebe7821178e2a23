/*
 * Hands out and retires the slots behind object ids. The add call reuses the most recently freed
 * slot or grows the table, and remove changes the slot's generation before freeing it, so find
 * rejects ids issued to an earlier occupant. Neither table takes a lock.
 */
#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
    // Built on first use, so objects constructed during static initialisation can already
    // register.
    static std::vector<Slot> s(1);  // slot 0 is never used, so an all-zero id is always empty
    return s;
}

std::vector<std::uint32_t>& ObjectRegistry::freeSlots() {
    static std::vector<std::uint32_t> f;
    return f;
}

ObjectId ObjectRegistry::add(Object* object) {
    auto& s = slots();
    auto& f = freeSlots();
    std::uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.push_back({});
    }
    s[index].object = object;
    return {index, s[index].generation};
}

void ObjectRegistry::remove(ObjectId id) {
    auto& s = slots();
    // A repeated or stale removal ends here, which keeps a slot from entering the free list twice.
    if (id.index == 0 || id.index >= s.size() || s[id.index].generation != id.generation) return;
    s[id.index].object = nullptr;
    // Generation 0 means none, so a counter that wraps restarts at 1.
    if (++s[id.index].generation == 0) s[id.index].generation = 1;
    freeSlots().push_back(id.index);
}

Object* ObjectRegistry::find(ObjectId id) {
    auto& s = slots();
    if (id.index == 0 || id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

// Ten slots with three free give 10 - 1 - 3 = 6.
std::size_t ObjectRegistry::liveCount() { return slots().size() - 1 - freeSlots().size(); }

void deadHandleAccess(ObjectId id, const char* type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type, nullptr, nullptr, &status);
    if (status == 0 && readable) type = readable;
    std::fprintf(stderr, "Handle<%s> used with '->' or '*' but its object is %s (slot %u, generation %u)\n", type,
                 id ? "gone" : "none", id.index, id.generation);
    std::abort();
}

}  // namespace engine
