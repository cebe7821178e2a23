// A weak handle kept as a look-up cache: copying the component that holds it (when a live
// object is instantiated) leaves the copy's cache empty, so the copy looks its own
// objects up instead of pointing into the original.
#pragma once

#include "engine/core/Handle.h"

namespace engine::ui {

template <class T>
struct CachedRef {
    Handle<T> handle;
    CachedRef() = default;
    CachedRef(const CachedRef&) {}
    CachedRef& operator=(const CachedRef&) {
        handle.reset();
        return *this;
    }
    T* get() const { return handle.get(); }
    void set(T* object) { handle = Handle<T>(object); }
    void reset() { handle.reset(); }
};

}  // namespace engine::ui
