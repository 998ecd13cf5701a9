/*
 * Turns a JSON file into a checked tree of nodes and builds game objects from such trees. Decode
 * expands the file and reads it into TemplateNode objects, which later builds share and do not
 * change. Building has two passes: Build creates the objects and components and queues each
 * component with its JSON, and Finish then binds the queue, places the roots and wakes them. The
 * queue lives in one Instantiation, so everything that is built through it is bound together, and
 * one fault discards it all.
 */
#include "engine/core/template.h"

#include "engine/core/component_shorthand.h"
#include "engine/core/fields.h"
#include "engine/core/instantiation.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/template_expansion.h"

namespace kv {

// One object of a template, checked and ready to be made.
struct TemplateNode {
  struct Part {
    std::string type;
    ComponentType::Factory make;
    bool enabled;
    // Stays JSON after decoding, because Bind loads it afresh into the component of every object
    // that is made.
    Json fields;
  };

  std::string file;
  std::string name;
  std::string tag;
  std::string layer = "Default";
  bool active = true;
  Vec3 position = kZero;
  Vec3 rotation = kZero;
  Vec3 scale = kOne;
  std::vector<Part> parts;
  std::vector<Instantiation::Node> children;

  void Describe(Fields& fields) {
    fields.Value("name", name);
    fields.Value("tag", tag);
    fields.Value("layer", layer);
    fields.Value("active", active);
    fields.Value("position", position);
    fields.Value("rotation", rotation);
    fields.Value("scale", scale);
    if (const Json* json = fields.Take("components")) ReadParts(*json, fields);
    // Comes after "components", so that a shorthand key joins a part listed there instead of
    // adding a second one of its type.
    for (const ComponentShorthand* shorthand : ComponentShorthand::All())
      ReadShorthand(*shorthand, fields);
    // Comes after the layer has been read, because ReadChildren hands it down to the children.
    if (const Json* json = fields.Take("children")) ReadChildren(*json);
  }

  // The first fault in this node or below it, behind the path of its object.
  std::string Read(const Json& json) {
    const std::string fault = Fields::Load(json, *this);
    if (!fault.empty()) return name + ": " + fault;
    // A node puts ": " behind its own name and '/' before a child's fault, so a fault F in the
    // child Row of Menu reads "Menu/Row: F".
    return childFault.empty() ? "" : name + '/' + childFault;
  }

 private:
  void ReadParts(const Json& json, Fields& fields) {
    if (!json.is_object()) return fields.Fail("expected components by their type");
    for (const auto& [key, value] : json.items()) {
      // A null entry makes no component. OverlayComponents lets such a null replace what a style
      // or an include gave, so an object can drop an inherited component this way.
      if (value.is_null()) continue;
      // A JSON object holds one value per key, so a suffix tells apart two components of one type:
      // "Image#2" has the type "Image". Without a '#', the whole key is the type.
      const std::string type = key.substr(0, key.find('#'));
      Part part{type, ComponentType::Find(type), true, value};
      if (!part.make) return fields.Fail("unknown component \"" + type + "\"");
      // Build sets this on the component itself, so it is taken out before Bind loads the rest.
      // Only a JSON false disables; a 0 or a null leaves the component enabled.
      if (value.contains("enabled")) {
        part.enabled = value["enabled"] != false;
        part.fields.erase("enabled");
      }
      parts.push_back(std::move(part));
    }
  }

  void ReadShorthand(const ComponentShorthand& shorthand, Fields& fields) {
    for (const std::string_view key : shorthand.keys) {
      const Json* json = fields.Take(key);
      if (!json) continue;
      auto part = std::ranges::find(parts, shorthand.type, &Part::type);
      if (part == parts.end()) {
        // The new part goes to the front, so Build attaches it before those listed under
        // "components". The shorthand's further keys then find it and add to it.
        part = parts.insert(parts.begin(),
                            {std::string(shorthand.type), ComponentType::Find(shorthand.type), true,
                             Json::object()});
      }
      // A key that is also written in the component's own fields takes the shorthand's value.
      // Fields of another kind than an object cannot be indexed by name and stay as they are.
      if (part->fields.is_object()) part->fields[std::string(key)] = *json;
    }
  }

  void ReadChildren(const Json& json) {
    for (const Json& childJson : json) {
      const auto child = std::make_shared<TemplateNode>();
      // Both are set before Read: the file, so that grandchildren get it too, and the layer as a
      // default that the child's own "layer" replaces.
      child->file = file;
      child->layer = layer;
      childFault = child->Read(childJson);
      if (!childFault.empty()) return;
      children.push_back(child);
    }
  }

  std::string childFault;
};

std::shared_ptr<Template> Template::Decode(const ResourceFile& file, std::string& error) {
  std::optional<Json> written = ParseJson(file.bytes, &error);
  // Does nothing when the file gives a name. The file's stem, "Row" for Row.json, goes in before
  // expansion, so it also wins over a name that the root would get from a style or an include.
  if (written && written->is_object()) written->emplace("name", file.file.stem().string());
  // A failed parse skips the expansion, which leaves the parser's reason in `error`.
  const std::optional<Json> expanded = written ? ExpandTemplate(*written, error) : std::nullopt;
  if (!expanded) return nullptr;

  const auto root = std::make_shared<TemplateNode>();
  root->file = file.file.string();
  error = root->Read(*expanded);
  if (!error.empty()) return nullptr;

  const auto result = std::make_shared<Template>();
  result->root = root;
  return result;
}

const std::string& Template::Name() const { return root->name; }

// Borrowed pointers, needed from Build to Bind: the component belongs to its object, and the part
// lies in a node whose list of parts no longer changes.
struct Instantiation::Unbound {
  Component* component;
  const TemplateNode::Part* part;
};

GameObject* Instantiation::Make(const Template& source, GameObject* parent, bool required) {
  Instantiation making;
  GameObject* object = making.Build(source.root, parent);
  if (std::string fault = making.Finish({&object, 1}, parent); !fault.empty()) {
    if (required) {
      Runtime::Fail(std::move(fault));
    } else {
      Resources::RepeatsFault(fault) ? Log::HandOn(fault) : Log::Error("{}", fault);
    }
    // Finish has deleted the object by now, so its pointer must not be handed out.
    return nullptr;
  }
  return object;
}

GameObject* Instantiation::MakeCopy(const GameObject& original, GameObject* parent) {
  if (!original.origin) {
    Log::Error("{} was not made from a file, so it cannot be copied", original.Path());
    return nullptr;
  }
  // The copy is bound beside the original, where the references that lead outside it hold.
  Instantiation making;
  GameObject* copy = making.Build(original.origin, original.parent);
  // Must be set before Finish, which marks the activity and refreshes the tree. Build took the
  // state from the file.
  copy->activeSelf = original.activeSelf;
  // Finish moves the copy under `parent` even when that is null, so it stays beside the original
  // only if that parent is asked for.
  if (const std::string fault = making.Finish({&copy, 1}, parent, &original.transform);
      !fault.empty()) {
    Resources::RepeatsFault(fault) ? Log::HandOn(fault) : Log::Error("{}", fault);
    return nullptr;
  }
  return copy;
}

std::string Instantiation::MakeScene(const Template& scene) {
  Instantiation making;
  std::vector<GameObject*> roots;
  // The scene's own root is not made; its children become the roots. They share one Instantiation,
  // so all of them exist before the first field is bound.
  for (const Node& node : scene.root->children) roots.push_back(making.Build(node, nullptr));
  return making.Finish(roots, nullptr);
}

GameObject* Instantiation::Build(const Node& node, GameObject* parent) {
  auto* object = new GameObject(node->name, parent);
  object->origin = node;
  object->tag = node->tag;
  object->layer = Layers::Index(node->layer);
  object->activeSelf = node->active;
  object->transform.SetLocalPosition(node->position);
  // A new transform already has the identity rotation, so zero angles need no conversion.
  if (node->rotation != kZero) object->transform.SetLocalEuler(node->rotation);
  object->transform.SetLocalScale(node->scale);
  for (const TemplateNode::Part& part : node->parts) {
    std::unique_ptr<Component> component = part.make();
    component->enabled = part.enabled;
    unbound.push_back({component.get(), &part});
    object->Attach(std::move(component));
  }
  for (const Node& child : node->children) Build(child, object);
  return object;
}

std::string Instantiation::Bind() {
  // Stops at the first fault and leaves the rest unbound, as Finish then deletes every root.
  for (const auto& [component, part] : unbound) {
    GameObject& object = component->Object();
    const std::string fault = Fields::Load(part->fields, *component, &object);
    if (fault.empty()) continue;
    return fmt::format("{}: {}: {}: {}", object.origin->file, object.Path(), part->type, fault);
  }
  return {};
}

std::string Instantiation::Finish(std::span<GameObject* const> roots, GameObject* parent,
                                  const Transform* pose) {
  if (std::string fault = Bind(); !fault.empty()) {
    for (GameObject* root : roots) delete root;
    return fault;
  }
  for (GameObject* root : roots) {
    if (pose) {
      // Copies the offset and not the local position, which includes the anchor's origin. With an
      // offset of 5, an original at origin 100 stands at 105, and its copy at origin 40 stands at
      // 45.
      root->transform.SetOffset(pose->Offset());
      root->transform.SetLocalRotation(pose->LocalRotation());
      root->transform.SetLocalScale(pose->LocalScale());
    }
    if (root->parent != parent) root->MoveUnder(parent);
    root->MarkActivity();
  }
  if (parent) parent->NotifyChildrenChanged();
  // A loop of its own, so that no root is refreshed before all of them are placed and marked.
  for (GameObject* root : roots) root->RefreshTree();
  return {};
}

GameObject* Instantiate(const Template& source, GameObject* parent) {
  return Instantiation::Make(source, parent);
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
  if (const std::shared_ptr<Template> source = Resources::Load<Template>(path))
    return Instantiate(*source, parent);
  // Load gives null for a missing file and for a faulty one alike. Only the missing one is logged
  // here.
  if (!Resources::Locate(path, Template::kExtensions))
    Log::Error("There is no template \"{}\"", path);
  return nullptr;
}

GameObject* InstantiateRequired(const Template& source, GameObject* parent) {
  return Instantiation::Make(source, parent, true);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  return Instantiation::MakeCopy(original, parent);
}

}  // namespace kv
