// Weak handles: an index plus a generation, passed by value, all-zero meaning none.
// Every scene object and component registers itself in one slot table; when it is
// destroyed its slot's generation moves on, so old handles read as empty instead of
// pointing at freed memory.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Debug and sanitizer builds check every '->' and '*' through a handle: on an empty handle
// or one whose object is gone they stop the program with a message instead of handing out
// a null pointer. Optimised builds skip the check.
#if !defined(NDEBUG) || defined(EMBER_SANITIZE)
#define EMBER_CHECKED_HANDLES 1
#else
#define EMBER_CHECKED_HANDLES 0
#endif

namespace engine {

class Object;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

// The process-wide slot table behind every handle.
class ObjectRegistry {
public:
    static ObjectId add(Object* object);
    static void remove(ObjectId id);
    static Object* find(ObjectId id);
    static std::size_t liveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<std::uint32_t>& freeSlots();
};

// Base of everything a handle can refer to. Copying an object gives the copy its own id.
class Object {
public:
    Object() : id_(ObjectRegistry::add(this)) {}
    Object(const Object&) : id_(ObjectRegistry::add(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { ObjectRegistry::remove(id_); }

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

inline constexpr bool kCheckedHandles = EMBER_CHECKED_HANDLES != 0;

// Reports a '->' or '*' through an empty or dead handle on standard error and aborts.
[[noreturn]] void deadHandleAccess(ObjectId id, const char* type);

template <class T>
class Handle {
public:
    constexpr Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(const T* object) : id_(object ? object->id() : ObjectId{}) {}
    explicit Handle(const T& object) : id_(object.id()) {}
    // A handle to a derived type converts to a handle to its base.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    // The object, or nullptr once it has been destroyed.
    T* get() const { return static_cast<T*>(ObjectRegistry::find(id_)); }
    // The object, which must be alive: test the handle (or use get()) where it may be gone.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { id_ = {}; }

    ObjectId id() const { return id_; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* checked() const {
        T* object = get();
        if constexpr (kCheckedHandles) {
            if (!object) deadHandleAccess(id_, typeid(T).name());
        }
        return object;
    }

    ObjectId id_;
};

// Handle(pointer) and Handle(object) name their own type: Handle(button) is a Handle<Button>.
template <class T>
Handle(T*) -> Handle<T>;

// Narrows a handle to a derived type; empty when the object is gone or of another type.
template <class To, class From>
Handle<To> handle_cast(const Handle<From>& from) {
    return Handle<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
