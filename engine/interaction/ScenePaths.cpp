/*
 * Resolves script paths to game objects and works out whether, with what text and where on the
 * screen such an object is seen. findPath settles the first segment against the loaded scenes,
 * then steps down child by child; on failure it describes what it met instead. isShown also serves
 * the collider search and shownText. Nothing is cached: each call walks the scenes as they stand.
 */
#include "engine/interaction/ScenePaths.h"

#include <charconv>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::script {
namespace {

// Keeps messages short: of 30 names the first 24 are listed, followed by the total.
constexpr std::size_t kNamesListed = 24;

// "A, B, C" of the objects' names (the first few).
template <class NameAt>
std::string nameList(std::size_t count, NameAt nameAt) {
    if (count == 0) return "none";
    std::string out;
    for (std::size_t i = 0; i < count && i < kNamesListed; ++i) {
        if (i) out += ", ";
        out += nameAt(i);
    }
    if (count > kNamesListed) out += ", … (" + std::to_string(count) + " in all)";
    return out;
}

// Takes '#' and digits up to the end, so "#2" gives 2. "#", "#2x" and a number too large for
// size_t return false, and the caller then looks them up as plain names.
bool childIndex(std::string_view segment, std::size_t& out) {
    if (segment.size() < 2 || segment.front() != '#') return false;
    auto [ptr, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), out);
    return ec == std::errc() && ptr == segment.data() + segment.size();
}

// With `hittable`, only an object on show whose collider is switched on counts.
GameObject* findNamed(GameObject& o, std::string_view name, bool hittable) {
    // A match that fails the hittable test does not end the search; its children and the objects
    // after it are still tried.
    if (o.name() == name) {
        const auto* collider = o.getComponent<Collider>();
        if (!hittable || (collider && collider->enabled() && isShown(o))) return &o;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* found = findNamed(*o.child(i), name, hittable)) return found;
    return nullptr;
}

constexpr std::string_view kHittable = "[collider]";

std::vector<Scene*> loadedScenes() {
    // The order matters: a search stops at its first match, so the active scene wins when both
    // hold the name.
    SceneManager& scenes = Engine::get().scenes();
    return {&scenes.active(), &scenes.persistent()};
}

std::string rootNames() {
    std::vector<std::string> names;
    for (Scene* s : loadedScenes())
        for (std::size_t i = 0; i < s->rootCount(); ++i) names.push_back(s->root(i).name());
    return nameList(names.size(), [&](std::size_t i) { return names[i]; });
}

}  // namespace

Lookup findPath(std::string_view path) {
    Lookup r;
    GameObject* at = nullptr;
    std::string walked;  // the part of the path found so far
    if (path.substr(0, 2) == "//") {
        path.remove_prefix(2);
        std::string_view name = path.substr(0, path.find('/'));
        const bool hittable = name.ends_with(kHittable);
        if (hittable) name.remove_suffix(kHittable.size());
        for (Scene* s : loadedScenes())
            for (std::size_t i = 0; i < s->rootCount() && !at; ++i) at = findNamed(s->root(i), name, hittable);
        if (!at) {
            r.problem = hittable ? "no object named '" + std::string(name) + "' is shown with its collider on"
                                 : "no object is named '" + std::string(name) + "' in the loaded scenes";
            return r;
        }
        walked = "//" + std::string(name) + (hittable ? std::string(kHittable) : std::string());
    } else {
        const std::string_view name = path.substr(0, path.find('/'));
        for (Scene* s : loadedScenes())
            for (std::size_t i = 0; i < s->rootCount() && !at; ++i)
                if (s->root(i).name() == name) at = &s->root(i);
        if (!at) {
            r.problem = "no scene root is named '" + std::string(name) + "' (roots: " + rootNames() + ")";
            return r;
        }
        walked = std::string(name);
    }
    // path still begins with the first name here. For "A/#1/B" the cut after the first slash
    // leaves "#1/B" with the segment "#1", and the next round leaves "B". slash is then npos, so
    // substr takes the whole rest and the loop ends.
    std::size_t slash = path.find('/');
    while (slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        GameObject* next = nullptr;
        std::size_t index = 0;
        if (childIndex(segment, index)) {
            // An index past the last child leaves next null and ends in the same message as an
            // unknown name.
            if (index < at->childCount()) next = at->child(index);
        } else {
            for (std::size_t i = 0; i < at->childCount() && !next; ++i)
                if (at->child(i)->name() == segment) next = at->child(i);
        }
        if (!next) {
            r.problem = walked + " has no child '" + std::string(segment) + "' (its children: " +
                        nameList(at->childCount(), [&](std::size_t i) { return at->child(i)->name(); }) + ")";
            return r;
        }
        at = next;
        walked += '/';
        walked += segment;
    }
    r.object = at;
    return r;
}

bool isShown(const GameObject& object, std::string* why) {
    if (!object.activeInHierarchy()) {
        if (why) {
            const GameObject* off = &object;
            // The walk does not stop at the first inactive object, so off ends as the topmost one.
            for (const GameObject* o = &object; o; o = o->parent())
                if (!o->activeSelf()) off = o;
            *why = off == &object ? "it is inactive" : off->path() + " is inactive";
        }
        return false;
    }
    // One transparent group or disabled canvas, on the object or on an ancestor, is enough to hide
    // it. A group that is itself disabled does not count.
    for (const GameObject* o = &object; o; o = o->parent()) {
        const auto* group = o->getComponent<ui::CanvasGroup>();
        if (group && group->enabled() && group->alpha <= 0.0f) {
            if (why) *why = o->path() + " is faded out (its canvas group is transparent)";
            return false;
        }
        const auto* canvas = o->getComponent<ui::Canvas>();
        if (canvas && !canvas->enabled()) {
            if (why) *why = "the canvas " + o->path() + " is switched off";
            return false;
        }
    }
    return true;
}

bool shownText(const GameObject& object, std::string& out) {
    // The object's own Text is returned without testing whether it is shown; that test applies to
    // the texts below it.
    if (const auto* t = object.getComponent<ui::Text>()) {
        out = t->text();
        return true;
    }
    std::vector<ui::Text*> texts;
    object.getComponentsInChildren(texts);
    for (const ui::Text* t : texts) {
        if (!t->enabled() || !isShown(t->gameObject())) continue;
        out = t->text();
        return true;
    }
    return false;
}

bool screenPointOf(const GameObject& object, Vec2& out, std::string& problem) {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    if (const auto* rect = object.getComponent<ui::RectTransform>()) {
        // Brings the rectangles up to date first, since the interface may have changed since the
        // last layout.
        ui::UiSystem::get().layout();
        out = rect->screenCentre();
    } else {
        const Camera* camera = Camera::main();
        if (!camera) {
            problem = "there is no main camera to see the scene object";
            return false;
        }
        Vec3 world = object.transform().position();
        if (const auto* collider = object.getComponent<Collider>()) world = object.transform().transformPoint(collider->center);
        const Vec3 screen = camera->worldToScreenPoint(world);
        // A point level with or behind the camera has no usable projection, so its x and y are not
        // read.
        if (screen.z <= 0) {
            problem = "the scene object is behind the camera";
            return false;
        }
        out = {screen.x, screen.y};
    }
    if (out.x < 0 || out.y < 0 || out.x > width || out.y > height) {
        // Screen y runs up while script pixels run down, so the message flips it: at height 720, a
        // centre at y 730 is reported as -10.
        problem = "its centre lies off the screen, at window pixel (" + std::to_string(static_cast<int>(out.x)) + ", " +
                  std::to_string(static_cast<int>(height - out.y)) + ")";
        return false;
    }
    return true;
}

}  // namespace engine::script
