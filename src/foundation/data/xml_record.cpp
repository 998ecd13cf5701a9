/*
 * Converts between XML text, the XmlElement tree and single values, as the groundwork for the
 * record templates. Parse lets pugixml read the text and copies its nodes into a tree of its own,
 * and ToXml goes the opposite way. The Read functions turn an element's text into a value and
 * return a fault as text, to which the callers add the path. The Write functions also set the kind
 * of an element, by which ToJson tells numbers from strings.
 */
#include "foundation/data/xml_record.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/json.h"
#include "foundation/tables/text_parsing.h"

namespace kv {
namespace {

// Bounds the recursion of Import. The root counts as 1, so 32 nested levels pass and a 33rd is
// refused.
constexpr int kMaxDepth = 32;

bool IsMarkedNil(pugi::xml_node node) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    // Any namespace prefix is accepted, and the first such attribute decides.
    if (std::string_view(attribute.name()).ends_with(":nil")) return attribute.as_bool();
  }
  return false;
}

// False when the document is nested too deeply.
bool Import(pugi::xml_node node, XmlElement& element, int depth) {
  if (depth > kMaxDepth) return false;
  element.name = node.name();
  // Takes the first piece of text or CDATA directly inside the node, and is empty when there is
  // none.
  element.text = node.child_value();
  element.isNil = IsMarkedNil(node);
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    // The new child's reference stays good during the call, because the recursion adds only to the
    // child's own list.
    if (!Import(child, element.children.emplace_back(), depth + 1)) return false;
  }
  return true;
}

void Export(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  // The xsi prefix is declared by ToXml on the root element.
  if (element.isNil) node.append_attribute("xsi:nil") = true;
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const XmlElement& child : element.children) Export(child, node);
}

Json ToJsonValue(const XmlElement& element) {
  using Kind = XmlElement::Kind;
  if (element.isNil) return nullptr;
  if (element.kind == Kind::Text) return element.text;
  // JSON has no infinity, so that stays a text.
  if (element.kind == Kind::Literal) return ParseJson(element.text).value_or(Json(element.text));

  // An object keeps one value for each name, so list items, which share a name, need an array.
  Json value = element.kind == Kind::List ? Json::array() : Json::object();
  for (const XmlElement& child : element.children) {
    (value.is_array() ? value.emplace_back() : value[child.name]) = ToJsonValue(child);
  }
  return value;
}

void WriteLiteral(XmlElement& element, std::string text) {
  element.kind = XmlElement::Kind::Literal;
  element.text = std::move(text);
}

}  // namespace

std::string_view EnumNames::NameOf(int value) const {
  // Widened first, so that the subtraction cannot overflow. With `first` 1 and three names, 3
  // gives index 2 and 0 gives -1, which has no name.
  const int64_t index = int64_t{value} - first;
  return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(names, TextParsing::Trim(name));
  // Blank text would match the empty name of an unused value, so it is refused here.
  if (found == names.end() || found->empty()) return std::nullopt;
  return first + static_cast<int>(found - names.begin());
}

std::optional<XmlElement> XmlElement::Parse(std::string_view xml, std::string& error) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    const auto line = std::ranges::count(xml.substr(0, result.offset), '\n') + 1;
    error = fmt::format("line {}: {}", line, result.description());
    return std::nullopt;
  }
  XmlElement root;
  if (Import(document.document_element(), root, 1)) return root;
  error = "the elements are nested too deeply";
  return std::nullopt;
}

std::string XmlElement::ToXml() const {
  pugi::xml_document document;
  Export(*this, document);
  // Must follow Export, which creates the root element.
  document.document_element().prepend_attribute("xmlns:xsi") =
      "http://www.w3.org/2001/XMLSchema-instance";
  std::ostringstream xml;
  document.save(xml, "  ");
  return xml.str();
}

std::string XmlElement::ToJson() const {
  // Writes a single line, leaves non-ASCII characters as they are and replaces invalid UTF-8,
  // where the default handler would throw.
  return ToJsonValue(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found != children.end() ? &*found : nullptr;
}

namespace XmlMapping {

// Starts with a colon so that callers can put the path in front, as in /x: "abc" is not a number.
std::string Unexpected(const XmlElement& element, std::string_view wanted) {
  return fmt::format(": \"{}\" is not {}", element.text, wanted);
}

std::string Read(const XmlElement& element, bool& value) {
  const std::string_view text = TextParsing::Trim(element.text);
  // The comparison is case-sensitive: "True" is a fault and leaves the value false.
  value = text == "true" || text == "1";
  return value || text == "false" || text == "0" ? "" : Unexpected(element, "true or false");
}

std::string Read(const XmlElement& element, int& value) {
  const std::optional<int> number = TextParsing::ParseNumber<int>(element.text);
  value = number.value_or(0);
  return number ? "" : Unexpected(element, "a whole number");
}

std::string Read(const XmlElement& element, float& value) {
  const std::string_view text = TextParsing::Trim(element.text);
  std::optional<float> number = TextParsing::ParseNumber<float>(text);
  // These are the spellings that Write gives the infinities, so they survive a save and a load.
  if (text == "INF") number = kInfinity;
  if (text == "-INF") number = -kInfinity;
  value = number.value_or(0);
  return number ? "" : Unexpected(element, "a number");
}

std::string Read(const XmlElement& element, std::string& value) {
  // Kept untrimmed, unlike the other values.
  value = element.text;
  return {};
}

void Write(XmlElement& element, bool value) { WriteLiteral(element, value ? "true" : "false"); }

void Write(XmlElement& element, int value) { WriteLiteral(element, std::to_string(value)); }

// fmt picks the shortest text that reads back as the same float, so 0.1f becomes 0.1.
void Write(XmlElement& element, float value) {
  WriteLiteral(element,
               std::isinf(value) ? (value > 0 ? "INF" : "-INF") : fmt::format("{}", value));
}

// The kind stays Text, so a string such as "123" remains a string in JSON.
void Write(XmlElement& element, const std::string& value) { element.text = value; }

}  // namespace XmlMapping
}  // namespace kv
