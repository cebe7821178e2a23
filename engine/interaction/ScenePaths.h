// Finding what a play script names, and what a player would see of it.
//
// Paths: "CanvasInterface/PanelMain/World" starts at a root of the active scene (then of
// the persistent objects); a segment "#N" is the N-th child counted from 0; a path that
// begins with "//" starts at the first object of that name anywhere in the loaded scenes
// (depth first, the active scene before the persistent objects), shown or not;
// "//Name[collider]" takes the first one on show whose collider is switched on (the one a
// tap can hit: of several creatures of a kind, one that still stands).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::script {

struct Lookup {
    GameObject* object = nullptr;
    // When nothing is found: what is there instead, for instance
    // "CanvasInterface has no child 'PanelOptons' (its children: PanelTop, PanelMain)".
    std::string problem;
};

Lookup findPath(std::string_view path);

// The object is on show: active in the hierarchy and not faded out by a transparent
// canvas group above it. When it is not, `why` says what hides it.
bool isShown(const GameObject& object, std::string* why = nullptr);

// The text a player reads on the element: its own Text, else the first shown Text below it.
// False when it has none.
bool shownText(const GameObject& object, std::string& out);

// Where a tap on the object lands, in screen pixels (origin bottom-left): the centre of an
// interface element, or the screen projection of a scene object (the centre of its
// collider when it has one). False, with the reason, when it is not on the screen.
bool screenPointOf(const GameObject& object, Vec2& out, std::string& problem);

}  // namespace engine::script
