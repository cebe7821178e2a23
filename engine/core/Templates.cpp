#include "engine/core/Templates.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr int kMaxTemplateDepth = 16;  // guards against templates that include themselves

void apply(GameObject& object, const Json& desc, int depth);

void addComponents(GameObject& object, const Json& list) {
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Log::error("Component entry without a type in " + object.path());
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        Component* target = nullptr;
        for (std::size_t i = 0; i < object.componentCount(); ++i)
            if (ComponentTypes::nameOf(object.componentAt(i)) == type) {
                target = &object.componentAt(i);
                break;
            }
        if (!target) {
            auto created = ComponentTypes::create(type);
            if (!created) continue;
            target = &object.addComponent(std::move(created));
        }
        if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean()) target->setEnabled(en->get<bool>());
        target->load(entry);
    }
}

void buildChildren(GameObject& parent, const Json& list, int depth);

void fillFromTemplate(GameObject& object, std::string_view path, int depth) {
    if (depth > kMaxTemplateDepth) {
        Log::error("Template nesting too deep at " + std::string(path));
        return;
    }
    const Json* desc = Engine::get().resources().json("Objects/" + std::string(path));
    if (!desc) {
        Log::warning("Object: " + std::string(path) + " not founded");
        return;
    }
    apply(object, *desc, depth + 1);
}

void apply(GameObject& object, const Json& desc, int depth) {
    if (!desc.is_object()) return;
    if (auto t = desc.find("template"); t != desc.end() && t->is_string()) fillFromTemplate(object, t->get<std::string>(), depth);
    if (auto n = desc.find("name"); n != desc.end() && n->is_string()) object.setName(n->get<std::string>());
    Transform& tr = object.transform();
    Vec3 v;
    if (auto p = desc.find("position"); p != desc.end() && readVec3(*p, v)) tr.setLocalPosition(v);
    if (auto r = desc.find("rotation"); r != desc.end() && readVec3(*r, v)) tr.setLocalEulerAngles(v);
    if (auto s = desc.find("scale"); s != desc.end() && readVec3(*s, v)) tr.setLocalScale(v);
    if (auto c = desc.find("components"); c != desc.end()) addComponents(object, *c);
    if (auto ch = desc.find("children"); ch != desc.end()) buildChildren(object, *ch, depth);
    if (auto ed = desc.find("edit"); ed != desc.end() && ed->is_array())
        for (const Json& e : *ed) {
            if (!e.is_object() || !e.contains("path") || !e["path"].is_string()) continue;
            GameObject* target = object.find(e["path"].get<std::string>());
            if (!target) {
                Log::error("Edit of a missing child " + e["path"].get<std::string>() + " in " + object.path());
                continue;
            }
            Json copy = e;
            copy.erase("path");
            copy.erase("template");
            apply(*target, copy, depth);
        }
    if (auto a = desc.find("active"); a != desc.end() && a->is_boolean()) object.setActive(a->get<bool>());
}

void buildChildren(GameObject& parent, const Json& list, int depth) {
    if (!list.is_array()) return;
    for (const Json& childDesc : list) {
        GameObject& child = GameObject::create("GameObject", &parent);
        apply(child, childDesc, depth);
    }
}

// The scene new objects go to: the parent's, else the active one.
Scene& sceneFor(GameObject* parent) {
    return parent && parent->scene() ? *parent->scene() : Engine::get().scenes().active();
}

// The template's file name names the instance, as the game looks instances up by it.
void nameAfterTemplate(GameObject& object, const Json& description, std::string_view path) {
    if (description.contains("name")) return;
    const std::size_t slash = path.rfind('/');
    object.setName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
}

}  // namespace

// While a tree is being built its root sits, inactive, in a holding object that belongs to
// no list the engine walks; the finished tree is then moved to its place and woken.
GameObject& Templates::buildAsleep(const Json& description, GameObject* parent, Scene& scene) {
    GameObject holder("(building)");
    holder.scene_ = &scene;
    holder.activeSelf_ = false;
    holder.activeInHierarchy_ = false;
    GameObject& object = GameObject::create("GameObject", &holder);
    apply(object, description, 0);
    auto owned = object.detach();
    owned->parent_ = nullptr;
    if (parent) {
        owned->attachToAsleep(parent, parent->scene_);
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
    object.refreshActiveInHierarchy(object.parent_ ? object.parent_->activeInHierarchy_ : true);
    if (object.activeInHierarchy_) ComponentLifecycle::activateTree(object);
}

GameObject& Templates::fromDescription(const Json& description, GameObject* parent) {
    GameObject& object = buildAsleep(description, parent, sceneFor(parent));
    wake(object);
    return object;
}

GameObject* Templates::instantiate(std::string_view path, GameObject* parent) {
    const Json* desc = Engine::get().resources().json("Objects/" + std::string(path));
    if (!desc) return nullptr;
    GameObject& object = fromDescription(*desc, parent);
    nameAfterTemplate(object, *desc, path);
    return &object;
}

GameObject* Templates::instantiate(std::string_view path, Vec3 position, Quat rotation, GameObject* parent) {
    const Json* desc = Engine::get().resources().json("Objects/" + std::string(path));
    if (!desc) return nullptr;
    GameObject& object = buildAsleep(*desc, parent, sceneFor(parent));
    nameAfterTemplate(object, *desc, path);
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    wake(object);
    return &object;
}

bool Templates::exists(std::string_view path) { return Engine::get().resources().json("Objects/" + std::string(path)) != nullptr; }

GameObject& Templates::copy(const GameObject& original, GameObject* parent) {
    Scene& scene = parent && parent->scene() ? *parent->scene()
                   : original.scene()       ? *original.scene()
                                            : Engine::get().scenes().active();
    GameObject holder("(copying)");
    holder.scene_ = &scene;
    holder.activeSelf_ = false;
    holder.activeInHierarchy_ = false;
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
