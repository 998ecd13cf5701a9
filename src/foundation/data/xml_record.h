// Maps plain records onto XML: one element for each field, list items named after their type, and
// enumerations by name. A record takes part by listing its fields once:
//
//   template <>
//   struct XmlRecord<Point> {
//     static constexpr std::string_view kName = "Point";
//     static void Fields(auto&& field, auto& point) {
//       field("x", point.x);
//       field("y", point.y);
//     }
//   };
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace kv {

template <class T>
struct XmlRecord;

// An enumeration takes part with an XmlRecord that has `static EnumNames Names()`.
struct EnumNames {
  int first = 0;                            // The value that names[0] stands for.
  std::span<const std::string_view> names;  // Empty where a value is unused.

  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
};

template <>
struct XmlRecord<Vec3> {
  static constexpr std::string_view kName = "Vector3";
  static void Fields(auto&& field, auto& vector) {
    field("x", vector.x);
    field("y", vector.y);
    field("z", vector.z);
  }
};

// A document as a tree, between the records and the text.
struct XmlElement {
  // Known only of an element made from a record; its JSON form needs it.
  enum class Kind { Text, Literal, Record, List };

  std::string name;
  std::string text;
  Kind kind = Kind::Text;
  bool isNil = false;
  std::vector<XmlElement> children;

  // None, with the reason in `error`, when the text is not a well-formed document.
  static std::optional<XmlElement> Parse(std::string_view xml, std::string& error);
  std::string ToXml() const;
  std::string ToJson() const;

  const XmlElement* Child(std::string_view childName) const;
};

namespace XmlMapping {

template <class T>
struct Shape {
  static constexpr bool kIsList = false;
  static constexpr bool kIsOptional = false;
  static std::string Name() { return std::string(XmlRecord<T>::kName); }
};
template <class T>
struct Shape<std::vector<T>> {
  static constexpr bool kIsList = true;
  static constexpr bool kIsOptional = false;
  static std::string Name() {
    std::string item = Shape<T>::Name();
    if (item[0] >= 'a') item[0] += 'A' - 'a';
    return "ArrayOf" + item;
  }
};
template <class T>
struct Shape<std::optional<T>> : Shape<T> {
  static constexpr bool kIsList = false;
  static constexpr bool kIsOptional = true;
};
// clang-format off
template <> inline std::string Shape<bool>::Name() { return "boolean"; }
template <> inline std::string Shape<int>::Name() { return "int"; }
template <> inline std::string Shape<float>::Name() { return "float"; }
template <> inline std::string Shape<std::string>::Name() { return "string"; }
// clang-format on

// Each reader gives the first fault with the path that leads to it, or the empty text.
std::string Read(const XmlElement& element, bool& value);
std::string Read(const XmlElement& element, int& value);
std::string Read(const XmlElement& element, float& value);
std::string Read(const XmlElement& element, std::string& value);
std::string Unexpected(const XmlElement& element, std::string_view wanted);

void Write(XmlElement& element, bool value);
void Write(XmlElement& element, int value);
void Write(XmlElement& element, float value);
void Write(XmlElement& element, const std::string& value);

template <class T>
std::string Read(const XmlElement& element, T& value) {
  std::string fault;
  if constexpr (Shape<T>::kIsOptional) {
    value.reset();
    if (!element.isNil) fault = Read(element, value.emplace());
  } else if constexpr (Shape<T>::kIsList) {
    value.clear();
    const std::string itemName = Shape<typename T::value_type>::Name();
    for (const XmlElement& item : element.children) {
      fault = item.name == itemName ? Read(item, value.emplace_back()) : ": expected " + itemName;
      if (!fault.empty()) {
        return "/" + item.name + "[" + std::to_string(&item - element.children.data() + 1) + "]" +
               fault;
      }
    }
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<int> number = XmlRecord<T>::Names().ValueOf(element.text);
    if (!number) return Unexpected(element, "a known name");
    value = static_cast<T>(*number);
  } else {
    // A field whose element is missing keeps its value.
    XmlRecord<T>::Fields(
        [&](std::string_view name, auto& field) {
          const XmlElement* child = fault.empty() ? element.Child(name) : nullptr;
          if (!child) return;
          fault = Read(*child, field);
          if (!fault.empty()) fault = "/" + child->name + fault;
        },
        value);
  }
  return fault;
}

template <class T>
void Write(XmlElement& element, const T& value) {
  const auto add = [&element](std::string_view name, const auto& part) {
    Write(element.children.emplace_back(XmlElement{.name = std::string(name)}), part);
  };
  if constexpr (Shape<T>::kIsOptional) {
    element.isNil = !value;
    if (value) Write(element, *value);
  } else if constexpr (Shape<T>::kIsList) {
    element.kind = XmlElement::Kind::List;
    for (const auto& item : value) add(Shape<typename T::value_type>::Name(), item);
  } else if constexpr (std::is_enum_v<T>) {
    element.text = XmlRecord<T>::Names().NameOf(static_cast<int>(value));
  } else {
    element.kind = XmlElement::Kind::Record;
    XmlRecord<T>::Fields(add, value);
  }
}

}  // namespace XmlMapping

// None, with the reason in `error`, when `xml` is not a document of a T.
template <class T>
std::optional<T> RecordFromXml(std::string_view xml, std::string& error) {
  const std::optional<XmlElement> root = XmlElement::Parse(xml, error);
  if (!root) return std::nullopt;
  T record{};
  const std::string name = XmlMapping::Shape<T>::Name();
  error = root->name == name ? XmlMapping::Read(*root, record) : ": expected " + name;
  if (error.empty()) return record;
  error.insert(0, root->name);
  return std::nullopt;
}

template <class T>
XmlElement RecordToXml(const T& record) {
  XmlElement root{.name = XmlMapping::Shape<T>::Name()};
  XmlMapping::Write(root, record);
  return root;
}

}  // namespace kv
