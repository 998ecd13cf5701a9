/*
 * Reads a layout's JSON into whatever a Describe method lists. Read hands an object to ReadGroup,
 * which makes it the current `group` and calls Describe; the calls made there come back through
 * Take, which finds each key and marks it as used. FindHandler runs the same Describe with no
 * group, so that only handlers are looked up. A fault does not stop the reading: Fail keeps the
 * first one, and the targets may still be changed after it.
 */
#include "engine/core/fields.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/scene.h"

namespace kv {
namespace {

// "#Name/rest": the nearest object of that name, looking ever wider from `origin`.
GameObject* FindNearest(GameObject* origin, std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  GameObject* found = nullptr;
  for (GameObject* scope = origin; scope && !found; scope = scope->Parent()) {
    // At each level descendants come before the object itself, and only then does the search move
    // up to the parent.
    found = scope->FindDescendant(name);
    if (!found && scope->Name() == name) found = scope;
  }
  if (!found) found = Scene::FindAnywhere(name);
  // Skips the name and its slash: "Panel/Icon" leaves "Icon". With no slash, the minimum keeps
  // substr from starting beyond the end, which would throw.
  return found ? found->Find(path.substr(std::min(name.size() + 1, path.size()))) : nullptr;
}

// A leading slash starts from the scene and "#" from the nearest match; any other path is relative
// to `origin` and finds nothing without one.
GameObject* Resolve(GameObject* origin, std::string_view path) {
  if (path.starts_with('/')) return Scene::Find(path.substr(1));
  if (path.starts_with('#')) return FindNearest(origin, path.substr(1));
  return origin ? origin->Find(path) : nullptr;
}

BoundHandler FindHandlerOn(GameObject& object, std::string_view name) {
  // Components are asked first, so one that describes its own "SetActive" takes precedence over
  // the built-in one.
  for (const auto& component : object.Components()) {
    if (BoundHandler handler = Fields::FindHandler(*component, name)) return handler;
  }
  if (name != "SetActive") return nullptr;
  return WhileAlive(&object, [&object](const HandlerArgument& argument) {
    // Only the bool true shows the object. The int 1, or no argument, hides it, since variants
    // that hold different types are unequal.
    object.SetActive(argument == HandlerArgument(true));
  });
}

HandlerArgument ToArgument(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Must come before is_number, which also holds for whole numbers: 3 becomes an int and 3.5 a
  // float.
  if (json.is_number_integer()) return json.get<int>();
  if (json.is_number()) return json.get<float>();
  if (json.is_string()) return json.get<std::string>();
  return {};
}

// One entry of an event's list, in its long form.
struct Binding {
  std::string handler;
  GameObject* target = nullptr;
  std::optional<HandlerArgument> argument;

  void Describe(Fields& fields) {
    fields.Value("handler", handler);
    fields.Reference("target", target);
    // Stays unset when left out, which tells ReadHandler to pass on the event's own value.
    if (const Json* json = fields.Take("argument")) argument = ToArgument(*json);
  }
};

}  // namespace

BoundHandler Fields::FindHandler(Component& component, std::string_view name) {
  // Without a group Take gives null, so Describe leaves the component's values alone. If a name is
  // described twice, the later handler is the one returned.
  Fields fields(nullptr);
  fields.handlerOwner = &component;
  fields.wantedHandler = name;
  component.Describe(fields);
  return fields.foundHandler;
}

const Json* Fields::Take(std::string_view name) {
  if (!group) return nullptr;
  const auto found = group->json.find(name);
  if (found == group->json.end() || found->is_null()) return nullptr;
  // A view of the key inside the JSON, which must therefore outlive the group. ReadGroup uses the
  // list to spot unknown keys, and Fail to name the field being read.
  group->taken.push_back(found.key());
  return &*found;
}

void Fields::Fail(std::string_view reason) {
  // Later faults are often only consequences of the first, so they are dropped.
  if (!error.empty()) return;
  if (group && !group->taken.empty())
    error = "field \"" + std::string(group->taken.back()) + "\": ";
  error += reason;
}

void Fields::Read(const Json& json, bool& value) {
  if (!json.is_boolean()) return Fail("expected true or false");
  value = json.get<bool>();
}

void Fields::Read(const Json& json, int& value) {
  if (!json.is_number_integer()) return Fail("expected a whole number");
  value = ToInt(json.get<double>());
}

void Fields::Read(const Json& json, float& value) {
  // Compared as a double, since a value such as 1e39 is a valid number but too large for a float.
  if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) {
    return Fail("expected a number");
  }
  value = json.get<float>();
}

void Fields::Read(const Json& json, double& value) {
  if (!json.is_number()) return Fail("expected a number");
  value = json.get<double>();
}

void Fields::Read(const Json& json, std::string& value) {
  if (!json.is_string()) return Fail("expected a text");
  value = json.get<std::string>();
}

void Fields::Read(const Json& json, Vec2& value) { ReadNumbers(json, {&value[0], 2}); }

void Fields::Read(const Json& json, Vec3& value) { ReadNumbers(json, {&value[0], 3}); }

void Fields::Read(const Json& json, Vec4& value) { ReadNumbers(json, {&value[0], 4}); }

void Fields::Read(const Json& json, Color& value) {
  if (json.is_string()) {
    const std::optional<Color> color = Color::Parse(json.get_ref<const std::string&>());
    if (!color) return Fail("expected #RRGGBB or #RRGGBBAA");
    value = *color;
    return;
  }
  // Starts from the present colour, so parts that can't be read keep their value.
  Vec4 parts = value.ToVec4();
  Read(json, parts);
  value = {parts.r, parts.g, parts.b, parts.a};
}

void Fields::Read(const Json& json, Rect& value) {
  Vec4 parts(0);
  Read(json, parts);
  value = {parts[0], parts[1], parts[2], parts[3]};
}

void Fields::Read(const Json& json, LayerMask& value) {
  if (json.is_string() && json == "Everything") {
    value = LayerMask::Everything();
    return;
  }
  // Anything but the text "Everything" must be a list of layer names; an empty list clears the
  // mask.
  std::vector<std::string> names;
  Read(json, names);
  value = {};
  for (const std::string& name : names) value = value | LayerMask::Of({name});
}

void Fields::Read(const Json& json, GameObject*& value) {
  std::string path;
  Read(json, path);
  // An empty path is a deliberate null and no fault.
  value = path.empty() ? nullptr : Resolve(origin, path);
  if (!value && !path.empty()) Fail("there is no object \"" + path + "\"");
}

void Fields::Read(const Json& json, Transform*& value) {
  GameObject* object = nullptr;
  Read(json, object);
  value = object ? &object->GetTransform() : nullptr;
}

void Fields::ReadGroup(const Json& json, const std::function<void()>& describe) {
  if (!json.is_object()) return Fail("expected a group of fields");
  Group inner{json};
  // `inner` lives on the stack, so the outer group has to be put back before returning. Doing so
  // before the check below also makes an unknown key be reported under the field that holds this
  // group.
  Group* outer = std::exchange(group, &inner);
  describe();
  group = outer;
  for (auto field = json.begin(); field != json.end(); ++field) {
    if (!field->is_null() && std::ranges::find(inner.taken, field.key()) == inner.taken.end()) {
      return Fail("unknown field \"" + field.key() + "\"");
    }
  }
}

void Fields::ReadNumbers(const Json& json, std::span<float> numbers) {
  if (json.is_array() && json.size() != numbers.size()) {
    return Fail("expected " + std::to_string(numbers.size()) + " numbers");
  }
  // A single number fills every part: 2 read into a Vec3 gives 2, 2, 2. A list must have exactly
  // as many entries as there are parts.
  for (size_t i = 0; i < numbers.size(); ++i) Read(json.is_array() ? json[i] : json, numbers[i]);
}

int Fields::ReadChoice(const Json& json, std::initializer_list<std::string_view> names) {
  std::string name;
  Read(json, name);
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  // The 0 returned after this still reaches the target, so a faulty choice ends up as the first
  // name's value.
  Fail("unknown value \"" + name + "\"");
  return 0;
}

std::vector<BoundHandler> Fields::ReadHandlers(const Json& json) {
  std::vector<BoundHandler> handlers;
  // A lone entry is treated as a list of one. Entries without a usable handler are left out.
  for (const Json* item : json.is_array() ? Items(json) : std::vector{&json}) {
    if (BoundHandler handler = ReadHandler(*item)) handlers.push_back(std::move(handler));
  }
  return handlers;
}

BoundHandler Fields::ReadHandler(const Json& json) {
  Binding binding;
  // The long form is a group with a target and an argument; the short form is just the handler's
  // name.
  if (json.is_object()) {
    Read(json, binding);
  } else {
    Read(json, binding.handler);
  }
  if (binding.handler.empty()) return nullptr;

  BoundHandler handler = binding.target ? FindHandlerOn(*binding.target, binding.handler) : nullptr;
  // With a target, only that object is searched. Otherwise the search climbs from `origin` through
  // its ancestors, and the nearest handler wins.
  for (GameObject* object = origin; object && !handler && !binding.target;
       object = object->Parent()) {
    handler = FindHandlerOn(*object, binding.handler);
  }
  if (!handler) Fail("there is no handler \"" + binding.handler + "\"");
  if (!handler || !binding.argument) return handler;
  // The layout's fixed argument replaces the event's value. It is copied, because `binding` ends
  // with this call.
  return [handler, argument = *binding.argument](const HandlerArgument&) { handler(argument); };
}

std::vector<const Json*> Fields::Items(const Json& json) {
  // The pointers refer into `json` and are good only while it lives. Anything but a list gives a
  // fault and no items.
  std::vector<const Json*> items;
  if (!json.is_array()) {
    Fail("expected a list");
    return items;
  }
  for (const Json& item : json) items.push_back(&item);
  return items;
}

}  // namespace kv
