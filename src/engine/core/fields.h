// What a component tells layouts about itself: its values, references, events and handlers.
//
//   void Notice::Describe(Fields& fields) {
//     fields.Value("seconds", seconds);
//     fields.Enum("side", side, {"Left", "Right"});
//     fields.Reference("label", label);
//     fields.Resource("icon", icon);
//     fields.Handler("OnClick", &Notice::OnClick);
//   }
//
// A field that the layout leaves out keeps its value. docs/scenes.md describes the files.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/json_fwd.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"

namespace kv {

// The one optional argument of a handler.
using HandlerArgument = std::variant<std::monostate, int, float, bool, std::string>;
using BoundHandler = std::function<void(const HandlerArgument&)>;

class Fields {
 public:
  // Reads `json` into `target`, which has a Describe of its own: a component, or a resource such as
  // a material. References start from `origin`. Gives the first fault, or an empty text.
  template <class T>
  static std::string Load(const Json& json, T& target, GameObject* origin = nullptr) {
    Fields fields(origin);
    fields.Read(json, target);
    return fields.error;
  }

  // Empty when the component has no such handler. A bound handler outlives its component safely.
  static BoundHandler FindHandler(Component& component, std::string_view name);

  // A bool, number, text, vector, Color, Rect or LayerMask; a struct with a Describe of its own; or
  // a vector, array or optional of these.
  template <class T>
  void Value(std::string_view name, T& value) {
    if (const Json* json = Take(name)) Read(*json, value);
  }

  // A pointer or Handle to a GameObject, Transform or component, or a vector or array of them.
  template <class T>
  void Reference(std::string_view name, T& reference) {
    Value(name, reference);
  }

  // A shared_ptr to a kind of resource, or a vector or array of them, named by resource path.
  template <class T>
  void Resource(std::string_view name, T& resource) {
    Value(name, resource);
  }

  // `names` are in the order of the enumeration's values, from 0.
  template <class T>
  void Enum(std::string_view name, T& value, std::initializer_list<std::string_view> names) {
    if (const Json* json = Take(name)) value = static_cast<T>(ReadChoice(*json, names));
  }

  // Lets the layout bind handlers. One that is given no argument there gets the event's own value.
  template <class... Args>
  void Listeners(std::string_view name, Event<Args...>& event) {
    const Json* json = Take(name);
    if (!json) return;
    for (BoundHandler& handler : ReadHandlers(*json)) {
      event.Add(
          [handler = std::move(handler)](Args... value) { handler(HandlerArgument(value...)); });
    }
  }

  // A method that takes nothing, or one int, float, bool or std::string.
  template <class T, class Result, class... Arg>
  void Handler(std::string_view name, Result (T::*method)(Arg...)) {
    if (!handlerOwner || name != wantedHandler) return;
    foundHandler = WhileAlive(handlerOwner, [self = static_cast<T*>(handlerOwner), method](
                                                [[maybe_unused]] const HandlerArgument& argument) {
      (self->*method)(ArgumentAs<std::decay_t<Arg>>(argument)...);
    });
  }

  // For a field with a form of its own: its JSON, or null when the layout leaves it out.
  const Json* Take(std::string_view name);
  void Fail(std::string_view reason);

  // True while a file is being read, as opposed to a handler being looked up.
  bool IsLoading() const { return group != nullptr; }

 private:
  struct Group {
    const Json& json;
    std::vector<std::string_view> taken;
  };

  explicit Fields(GameObject* origin) : origin(origin) {}

  template <class T>
  static T ArgumentAs(const HandlerArgument& argument) {
    const auto convert = [](const auto& value) {
      if constexpr (std::is_convertible_v<decltype(value), T>) return static_cast<T>(value);
      return T();
    };
    return std::visit(convert, argument);
  }

  void Read(const Json& json, bool& value);
  void Read(const Json& json, int& value);
  void Read(const Json& json, float& value);
  void Read(const Json& json, double& value);
  void Read(const Json& json, std::string& value);
  void Read(const Json& json, Vec2& value);
  void Read(const Json& json, Vec3& value);
  void Read(const Json& json, Vec4& value);
  void Read(const Json& json, Color& value);
  void Read(const Json& json, Rect& value);
  void Read(const Json& json, LayerMask& value);
  void Read(const Json& json, GameObject*& value);
  void Read(const Json& json, Transform*& value);

  template <std::derived_from<Component> T>
  void Read(const Json& json, T*& value) {
    GameObject* object = nullptr;
    Read(json, object);
    value = object ? object->GetComponent<T>() : nullptr;
    if (object && !value) Fail("\"" + object->Name() + "\" lacks the component that is needed");
  }

  template <class T>
  void Read(const Json& json, Handle<T>& value) {
    T* target = nullptr;
    Read(json, target);
    value = target;
  }

  template <class T>
  void Read(const Json& json, std::shared_ptr<T>& value) {
    std::string path;
    Read(json, path);
    using Kind = std::remove_const_t<T>;
    value = path.empty() ? nullptr : Resources::Load<Kind>(path);
    if (value || path.empty()) return;
    // A faulty file's own fault says more than that it is unusable.
    const std::string fault = Resources::Fault<Kind>(path);
    Fail(fault.empty() ? "there is no usable resource \"" + path + "\"" : fault);
  }

  template <class T>
  void Read(const Json& json, std::optional<T>& value) {
    Read(json, value.emplace());
  }

  template <class T>
  void Read(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json* item : Items(json)) Read(*item, values.emplace_back());
  }

  template <class T, size_t N>
  void Read(const Json& json, std::array<T, N>& values) {
    const std::vector<const Json*> items = Items(json);
    if (items.size() != N) return Fail("expected " + std::to_string(N) + " entries");
    for (size_t i = 0; i < N; ++i) Read(*items[i], values[i]);
  }

  template <class T>
  requires requires(T& value, Fields& fields) { value.Describe(fields); }
  void Read(const Json& json, T& value) {
    ReadGroup(json, [&] { value.Describe(*this); });
  }

  void ReadGroup(const Json& json, const std::function<void()>& describe);
  void ReadNumbers(const Json& json, std::span<float> numbers);
  int ReadChoice(const Json& json, std::initializer_list<std::string_view> names);
  std::vector<BoundHandler> ReadHandlers(const Json& json);
  BoundHandler ReadHandler(const Json& json);
  std::vector<const Json*> Items(const Json& json);

  GameObject* origin;
  Group* group = nullptr;
  std::string error;

  Component* handlerOwner = nullptr;
  std::string_view wantedHandler;
  BoundHandler foundHandler;
};

}  // namespace kv
