/*
 * Turns JSON descriptions into object trees, and copies live trees. A build starts in buildAsleep,
 * which puts a blank root under an inactive holder and runs apply on it; apply calls itself
 * through templates, children and edits, while one Build record carries the template chain and the
 * object count through the whole recursion. The finished tree is then moved to its parent or
 * scene, and wake must come after that because it reads the parent's active state. Faulty parts
 * are reported and left out while the rest is still built.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/ContentProblems.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Objects nested deeper than this (templates included) are not built: no authored tree comes
// near it, and building, waking and destroying trees recurse once per level.
constexpr int kMaxObjectDepth = 128;
// Nor is a tree of more objects than this (templates that each hold several of the next).
constexpr int kMaxObjectsPerBuild = 100000;

// What one build is making, for the problems it reports.
struct Build {
    std::string source;               // "Scenes/City", "Objects/UI/Item"
    std::string rootTemplate;         // "UI/Item" when the source is a template
    // Holds the templates open at this moment, not all those used so far; both the cycle test and
    // the problem texts read it.
    std::vector<std::string> chain;   // templates being expanded, outermost first
    // Starts at 1 for the root, as buildChildren counts only children; the limit thus allows the
    // root and 99999 objects below it.
    int objects = 1;
};

// "Canvas/PanelTop" below the holder the tree is built in.
std::string pathInTree(const GameObject& object) {
    std::string path = object.name();
    // Stops at the object without a parent, which is the holder, so "(building)" never shows up in
    // a path. For PanelTop in Canvas, Canvas is added in front and the holder ends the loop.
    for (const GameObject* p = object.parent(); p != nullptr && p->parent() != nullptr; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

std::string where(const Build& build, const GameObject& object) {
    std::string text = build.source;
    text += ", object ";
    text += pathInTree(object);
    // Walks the chain backwards to name the innermost template first: a chain of A, then B gives
    // "from template B from template A".
    for (auto t = build.chain.rbegin(); t != build.chain.rend(); ++t) {
        text += " from template ";
        text += *t;
    }
    return text;
}

void problem(const std::string& message) { ContentProblems::report(message); }

void apply(GameObject& object, const Json& desc, Build& build, int depth);

void addComponents(GameObject& object, const Json& list) {
    if (!list.is_array()) {
        problem("\"components\" must be an array");
        return;
    }
    std::vector<std::string> listed;
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            problem("Component entry without a type");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        // A repeated type is reported but still applied: the search below finds the component made
        // by the first entry, and the second entry loads over it.
        if (std::find(listed.begin(), listed.end(), type) != listed.end())
            problem("Component " + type + " is listed twice; the second entry changes the first");
        listed.push_back(type);
        Component* target = nullptr;
        // Finds a component the object already has, from its template or an earlier entry, so that
        // the entry changes it. With several of the same type, the first one is taken.
        for (std::size_t i = 0; i < object.componentCount(); ++i)
            if (ComponentTypes::nameOf(object.componentAt(i)) == type) {
                target = &object.componentAt(i);
                break;
            }
        if (!target) {
            if (!ComponentTypes::known(type)) {
                problem("Unknown component type: " + type);
                continue;
            }
            auto created = ComponentTypes::create(type);
            if (!created) continue;
            target = &object.addComponent(std::move(created));
        }
        // The enabled state is set before the properties are loaded; without the key, a component
        // from a template keeps the state it had.
        if (auto en = entry.find("enabled"); en != entry.end()) {
            if (en->is_boolean()) target->setEnabled(en->get<bool>());
            else problem("Component " + type + ": \"enabled\" must be true or false");
        }
        ContentProblems::ComponentScope scope(type);
        target->load(entry);
    }
}

void buildChildren(GameObject& parent, const Json& list, Build& build, int depth);

void fillFromTemplate(GameObject& object, const std::string& path, Build& build, int depth) {
    // The root template is compared on its own because buildAsleep applies its description
    // directly, without putting it in the chain. If "UI/Item" has a child that uses "UI/Item", the
    // chain is empty and the report reads "UI/Item -> UI/Item".
    if (path == build.rootTemplate || std::find(build.chain.begin(), build.chain.end(), path) != build.chain.end()) {
        std::string cycle = build.rootTemplate.empty() ? std::string() : build.rootTemplate + " -> ";
        for (const std::string& t : build.chain) cycle += t + " -> ";
        problem("Template cycle: " + cycle + path);
        return;
    }
    const Json* desc = Engine::get().resources().json("Objects/" + path);
    if (!desc) {
        ContentProblems::report("Object: " + path + " not founded", LogLevel::Warning);
        return;
    }
    // The path is in the chain only while its description is applied, so siblings can use the same
    // template without counting as a cycle. The depth stays the same because the template fills
    // this very object and adds no level.
    build.chain.push_back(path);
    apply(object, *desc, build, depth);
    build.chain.pop_back();
}

// Reads a [x, y, z] field; a present field of another shape is a problem.
bool readVec3Field(const Json& desc, const char* name, Vec3& out) {
    // An absent field returns false without a report and a malformed one with a report; callers
    // may use the output only after true.
    auto it = desc.find(name);
    if (it == desc.end()) return false;
    if (readVec3(*it, out)) return true;
    problem(std::string("\"") + name + "\" must be [x, y, z]");
    return false;
}

void applyEdits(GameObject& object, const Json& edits, Build& build, int depth) {
    if (!edits.is_array()) {
        problem("\"edit\" must be an array");
        return;
    }
    for (const Json& e : edits) {
        if (!e.is_object() || !e.contains("path") || !e["path"].is_string()) {
            problem("An edit needs a \"path\" to the child it changes");
            continue;
        }
        GameObject* target = object.find(e["path"].get<std::string>());
        if (!target) {
            problem("Edit of a missing child " + e["path"].get<std::string>());
            continue;
        }
        // The edit is applied as a description of the child itself. Without "path" and "template"
        // it cannot expand a template over the child, but its other keys work as usual: "children"
        // adds more children, and "name" renames the child, so later edits must find it under the
        // new name.
        Json copy = e;
        copy.erase("path");
        copy.erase("template");
        apply(*target, copy, build, depth);
    }
}

void apply(GameObject& object, const Json& desc, Build& build, int depth) {
    // The object carries its own name from the start, so that problems name it.
    const auto n = desc.is_object() ? desc.find("name") : desc.end();
    const bool named = desc.is_object() && n != desc.end() && n->is_string();
    if (named) object.setName(n->get<std::string>());
    const ContentProblems::Context context(where(build, object));
    if (!desc.is_object()) {
        problem("An object description must be a JSON object");
        return;
    }
    // The template goes first so that the fields below override it. Absent fields leave the
    // template's values in place, and listed children are added to the template's children, not
    // put in their place.
    if (auto t = desc.find("template"); t != desc.end()) {
        if (t->is_string()) fillFromTemplate(object, t->get<std::string>(), build, depth);
        else problem("\"template\" must be a template path");
    }
    if (named) object.setName(n->get<std::string>());  // over the template's name
    else if (n != desc.end()) problem("\"name\" must be a string");
    Transform& tr = object.transform();
    Vec3 v;
    if (readVec3Field(desc, "position", v)) tr.setLocalPosition(v);
    if (readVec3Field(desc, "rotation", v)) tr.setLocalEulerAngles(v);
    if (readVec3Field(desc, "scale", v)) tr.setLocalScale(v);
    if (auto c = desc.find("components"); c != desc.end()) addComponents(object, *c);
    if (auto ch = desc.find("children"); ch != desc.end()) buildChildren(object, *ch, build, depth);
    // Edits follow the children, so their paths can reach children from the template as well as
    // those listed in this description.
    if (auto ed = desc.find("edit"); ed != desc.end()) applyEdits(object, *ed, build, depth);
    if (auto a = desc.find("active"); a != desc.end()) {
        if (a->is_boolean()) object.setActive(a->get<bool>());
        else problem("\"active\" must be true or false");
    }
}

void buildChildren(GameObject& parent, const Json& list, Build& build, int depth) {
    if (!list.is_array()) {
        problem("\"children\" must be an array");
        return;
    }
    // An empty list returns before the depth test, so an object at the deepest level may carry one
    // without a report.
    if (list.empty()) return;
    // The root has depth 0, so children at depth 128 are still built and only a list below those
    // is refused.
    if (depth + 1 > kMaxObjectDepth) {
        problem("Objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels; the deeper ones are left out");
        return;
    }
    for (const Json& childDesc : list) {
        if (++build.objects > kMaxObjectsPerBuild) {
            // The counter goes on rising when later lists are refused, so this equality holds
            // once, at 100001, and a build reports the limit a single time.
            if (build.objects == kMaxObjectsPerBuild + 1)
                problem("More than " + std::to_string(kMaxObjectsPerBuild) + " objects; the rest are left out");
            return;
        }
        // The child is attached before its description is applied, so problems can give its full
        // path. "GameObject" remains its name if neither the description nor a template sets one.
        GameObject& child = GameObject::create("GameObject", &parent);
        apply(child, childDesc, build, depth + 1);
    }
}

// The scene new objects go to: the parent's, else the active one.
Scene& sceneFor(GameObject* parent) {
    return parent && parent->scene() ? *parent->scene() : Engine::get().scenes().active();
}

// The template's file name names the instance, as the game looks instances up by it.
void nameAfterTemplate(GameObject& object, const Json& description, std::string_view path) {
    // A name in the description itself wins, but one that came from a nested template is replaced.
    // "UI/Item" gives "Item", and a path without a slash is used whole.
    if (description.contains("name")) return;
    const std::size_t slash = path.rfind('/');
    object.setName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
}

}  // namespace

// While a tree is being built its root sits, inactive, in a holding object that belongs to
// no list the engine walks; the finished tree is then moved to its place and woken.
GameObject& Templates::buildAsleep(const Json& description, GameObject* parent, Scene& scene, std::string_view source) {
    GameObject holder("(building)");
    holder.scene_ = &scene;
    holder.activeSelf_ = false;
    holder.activeInHierarchy_ = false;
    GameObject& object = GameObject::create("GameObject", &holder);
    constexpr std::string_view kTemplates = "Objects/";
    // The root template is set only for sources under "Objects/": "Objects/UI/Item" gives
    // "UI/Item", while "Scenes/City" leaves it empty and so takes no part in cycle tests.
    Build build{std::string(source), source.starts_with(kTemplates) ? std::string(source.substr(kTemplates.size())) : "", {}};
    apply(object, description, build, 0);
    // The holder is a local and ends with this function, so the tree must leave it first and keep
    // no parent pointer to it.
    auto owned = object.detach();
    owned->parent_ = nullptr;
    if (parent) {
        owned->attachToAsleep(parent, parent->scene_);
        // The reference is taken before the move, as the owning pointer is null afterwards; the
        // object itself stays where it is.
        GameObject& ref = *owned;
        parent->children_.push_back(std::move(owned));
        return ref;
    }
    owned->attachToAsleep(nullptr, &scene);
    GameObject& ref = *owned;
    scene.roots_.push_back(std::move(owned));
    return ref;
}

void Templates::wake(GameObject& object) {
    // A root counts as having an active parent. An object that is inactive itself or sits under an
    // inactive parent only gets its flags refreshed here, and its tree is not activated.
    object.refreshActiveInHierarchy(object.parent_ ? object.parent_->activeInHierarchy_ : true);
    if (object.activeInHierarchy_) ComponentLifecycle::activateTree(object);
}

GameObject& Templates::fromDescription(const Json& description, GameObject* parent, std::string_view source) {
    GameObject& object = buildAsleep(description, parent, sceneFor(parent), source);
    wake(object);
    return object;
}

GameObject* Templates::instantiate(std::string_view path, GameObject* parent) {
    const std::string source = "Objects/" + std::string(path);
    const Json* desc = Engine::get().resources().json(source);
    // A missing or unreadable template ends the call before anything is built, and nothing is
    // reported here.
    if (!desc) return nullptr;
    GameObject& object = fromDescription(*desc, parent, source);
    nameAfterTemplate(object, *desc, path);
    return &object;
}

GameObject* Templates::instantiate(std::string_view path, Vec3 position, Quat rotation, GameObject* parent) {
    const std::string source = "Objects/" + std::string(path);
    const Json* desc = Engine::get().resources().json(source);
    if (!desc) return nullptr;
    GameObject& object = buildAsleep(*desc, parent, sceneFor(parent), source);
    nameAfterTemplate(object, *desc, path);
    // The place is set between building and waking, so components already find it when they awake;
    // it replaces the position and rotation from the description.
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    wake(object);
    return &object;
}

// The description must be readable for this to be true: a file that is there but broken gives
// false.
bool Templates::exists(std::string_view path) { return Engine::get().resources().json("Objects/" + std::string(path)) != nullptr; }

GameObject& Templates::copy(const GameObject& original, GameObject* parent) {
    // The parent's scene comes first, then the original's, and the active scene serves when
    // neither is set.
    Scene& scene = parent && parent->scene() ? *parent->scene()
                   : original.scene()       ? *original.scene()
                                            : Engine::get().scenes().active();
    GameObject holder("(copying)");
    holder.scene_ = &scene;
    holder.activeSelf_ = false;
    holder.activeInHierarchy_ = false;
    // The copy is made under an inactive holder, as in buildAsleep, and is woken only once it has
    // its final parent or scene.
    GameObject& root = original.copyInto(holder);
    auto owned = root.detach();
    GameObject& ref = *owned;
    if (parent) {
        owned->attachToAsleep(parent, parent->scene_);
        parent->children_.push_back(std::move(owned));
    } else {
        owned->attachToAsleep(nullptr, &scene);
        scene.roots_.push_back(std::move(owned));
    }
    wake(ref);
    return ref;
}

}  // namespace engine
