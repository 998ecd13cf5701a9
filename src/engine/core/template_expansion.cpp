/*
 * Rewrites a JSON object until no style, include, parameter or repeat is left in it. Expand does
 * this recursively: it puts the parameters in, expands the bases, expands the children, and lays
 * the object over its bases so that the nearer value wins. A Use carries values down to a base and
 * brings back which of them found no parameter. Faults travel as exceptions, gain the names of the
 * objects they pass, and become an error text in ExpandTemplate. Style sheets and included files
 * are kept between calls until the global reset.
 */
#include "engine/core/template_expansion.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/global_reset.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"

namespace kv {
namespace {

// Deeper than this, a style or an include must be using itself.
constexpr int kMaxDepth = 64;
constexpr int kMaxRepeats = 1000;

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Read at first use: every style by name, and the files that are included.
std::optional<std::map<std::string, Json>> styles;
// Documents are kept as written, not expanded, because the result depends on the values that each
// user gives.
std::map<std::string, Json> includes;

const GlobalReset kReset([] {
  styles.reset();
  includes.clear();
});

Json ReadDocument(const std::string& path) {
  std::string unreadable;
  const std::optional<ResourceFile> file = Resources::Read(path, Template::kExtensions, unreadable);
  // An empty `unreadable` means that no file was found; otherwise it holds the reason why one
  // could not be read.
  if (!file) throw Fault(unreadable.empty() ? "there is no file \"" + path + "\"" : unreadable);
  std::string error;
  std::optional<Json> json = ParseJson(file->bytes, &error);
  if (!json || !json->is_object()) {
    // Every template that uses it hands this on.
    const std::string fault = file->file.string() + ": " + (json ? "expected an object" : error);
    Resources::LogFault(path, fault);
    throw Fault(fault);
  }
  return *std::move(json);
}

const Json& Style(const std::string& name) {
  if (!styles) {
    // Filled apart and moved over at the end. If a sheet throws, `styles` stays unset and the next
    // use reads them all again, rather than finding half of them.
    std::map<std::string, Json> all;
    for (const std::string& path : Resources::List("Styles")) {
      Json sheet = ReadDocument(path);
      for (auto& [key, style] : sheet.items()) {
        // All sheets share one set of names, so a second style of the same name is a fault
        // whichever sheet it is in.
        if (!all.emplace(key, std::move(style)).second)
          throw Fault("two styles are named \"" + key + "\"");
      }
    }
    styles = std::move(all);
  }
  const auto found = styles->find(name);
  if (found == styles->end()) throw Fault("unknown style \"" + name + "\"");
  return found->second;
}

const Json& Included(const std::string& path) {
  // A file that throws is not entered, so its next use reads it again.
  if (!includes.contains(path)) includes.emplace(path, ReadDocument(path));
  return includes.at(path);
}

// Removes a member and gives it; null when there is none.
Json Extract(Json& object, const std::string& key) {
  // A member that is there but null gives the same result, so "each": null counts as no "each".
  // Anything but an object also gives null, and Expand rejects it later.
  if (!object.contains(key)) return nullptr;
  Json value = std::move(object[key]);
  object.erase(key);
  return value;
}

void Substitute(Json& json, const Json& values) {
  if (json.is_structured()) {
    // Visits values only; the names of members stay as written.
    for (Json& item : json) Substitute(item, values);
    return;
  }
  if (!json.is_string() || json.get_ref<std::string&>().find('$') == std::string::npos) return;

  std::string text = json.get<std::string>();
  // A string that is just "$count" becomes the value itself and keeps its type: with count 3 it
  // turns into the number 3. "${count} left" becomes the text "3 left". Marks without a value
  // stay, for a later call with other values.
  if (text[0] == '$' && values.contains(text.substr(1))) {
    json = values[text.substr(1)];
    return;
  }
  for (const auto& [name, value] : values.items()) {
    const std::string mark = "${" + name + "}";
    const std::string spelling = value.is_string() ? value.get<std::string>() : value.dump();
    // The search goes on behind the inserted text, so a value that contains its own mark cannot
    // loop forever.
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + spelling.size())) {
      text.replace(at, mark.size(), spelling);
    }
  }
  json = std::move(text);
}

// The sets of values that an "each" stands for.
Json Repeats(const Json& each) {
  // A list of objects gives the sets directly, and an empty list gives no copies. A number counts
  // from zero, so 3 gives i = 0, 1, 2. A pair includes both ends, so [2, 4] gives 2, 3, 4. A count
  // of 0 or a falling pair gives none.
  if (each.is_array() && (each.empty() || each[0].is_object())) return each;
  const int64_t first = each.is_array() ? each.at(0).get<int>() : 0;
  // The bounds are widened to 64 bits, so neither this subtraction nor the difference below can
  // overflow an int.
  const int64_t last = each.is_array() ? each.at(1).get<int>() : each.get<int>() - int64_t{1};
  if (last - first > kMaxRepeats) throw Fault("\"each\" repeats too often");
  Json sets = Json::array();
  for (int64_t i = first; i <= last; ++i) sets.push_back({{"i", i}});
  return sets;
}

void Overlay(Json& base, Json top);

void OverlayComponents(Json& base, Json top) {
  for (auto& [type, fields] : top.items()) {
    if (fields.is_object() && base.contains(type) && base[type].is_object()) {
      for (auto& [name, value] : fields.items()) {
        // A null field keeps the base's value. A null for the whole component goes to the branch
        // below and replaces it. The merge is one level deep: a field's value is replaced whole.
        if (!value.is_null()) base[type][name] = std::move(value);
      }
    } else {
      base[type] = std::move(fields);
    }
  }
}

void OverlayChildren(Json& base, Json top) {
  // Only inherited children are matched by name. Laying [B, C, C] over [A, B] changes B in its
  // place and appends both C's, giving A, B, C, C.
  const auto inheritedCount = std::ssize(base);
  for (Json& child : top) {
    // Worked out anew for each child, because push_back may invalidate iterators.
    const auto inheritedEnd = base.begin() + inheritedCount;
    const auto namesake = std::find_if(base.begin(), inheritedEnd, [&](const Json& inherited) {
      return child.contains("name") && inherited.contains("name") &&
             inherited["name"] == child["name"];
    });
    if (namesake != inheritedEnd) {
      Overlay(*namesake, std::move(child));
    } else {
      base.push_back(std::move(child));
    }
  }
}

void Overlay(Json& base, Json top) {
  for (auto& [key, value] : top.items()) {
    // A null leaves the base's member as it is, so it cannot remove one.
    if (value.is_null()) continue;
    if (key == "components" && base.contains(key)) {
      OverlayComponents(base[key], std::move(value));
    } else if (key == "children" && base.contains(key)) {
      OverlayChildren(base[key], std::move(value));
    } else {
      base[key] = std::move(value);
    }
  }
}

// An object that is being expanded for its user, who gave it values for some of its parameters.
struct Use {
  // Keeps all that the user gave, while `unclaimed` loses a name once a parameter takes it. A name
  // left there at the end met no parameter.
  Json values = Json::object();
  Json unclaimed = Json::object();  // Values for which no parameter has been met yet.
};

Json Expand(Json object, Use& use, int depth);

Json ExpandChildren(Json children, int depth) {
  if (!children.is_array()) throw Fault("\"children\" must be a list");
  Json expanded = Json::array();
  for (Json& child : children) {
    // Starts empty: a parent's values reach its children through Substitute, not through a Use.
    Use own;
    const Json each = Extract(child, "each");
    if (each.is_null()) {
      expanded.push_back(Expand(std::move(child), own, depth));
      continue;
    }
    for (const Json& values : Repeats(each)) {
      Json copy = child;
      // Fills the copy to its full depth before its own children are expanded. In a repeat inside
      // a numbered repeat, "$i" is therefore the outer index.
      Substitute(copy, values);
      expanded.push_back(Expand(std::move(copy), own, depth));
    }
  }
  return expanded;
}

void BindParameters(Json& object, Use& use) {
  Json parameters = Extract(object, "params");
  if (parameters.is_null()) return;
  for (auto& [name, value] : parameters.items()) {
    // "params" holds the defaults, and a value from the user replaces the one of its name.
    if (use.values.contains(name)) value = use.values[name];
    use.unclaimed.erase(name);
  }
  // Reaches the children before they are expanded, so a child's "each" may be written as "$count".
  Substitute(object, parameters);
}

// What the object is laid over. Values that it has no parameter for pass on to these bases, so a
// style that only varies another need not repeat that one's parameters.
Json ExpandBases(Json& object, Use& use, int depth) {
  const Json with = Extract(object, "with");
  const Json include = Extract(object, "include");
  const Json style = Extract(object, "style");

  Use inner{with.is_null() ? Json::object() : with};
  // The user's value overwrites one of the same name in "with". If a style passes size 2 to its
  // base and its user gives size 5, for which the style has no parameter, the base gets 5.
  inner.values.update(use.unclaimed);
  inner.unclaimed = inner.values;

  Json result = Json::object();
  const auto addBase = [&](const Json& base) {
    // Every base starts with the full set, so a value that the include has claimed still reaches
    // the styles. One claim by any base is enough.
    Use fresh{inner.values, inner.values};
    Overlay(result, Expand(base, fresh, depth));
    for (const auto& [name, value] : inner.values.items()) {
      if (!fresh.unclaimed.contains(name)) inner.unclaimed.erase(name);
    }
  };
  // The order sets the precedence: the include lies lowest, the styles follow as listed, and
  // Expand puts the object itself on top.
  if (!include.is_null()) addBase(Included(include));
  // A lone name iterates as a list of one.
  for (const Json& name : style) addBase(Style(name));

  // A name in this object's own "with" that no base claimed is a fault. One that came only from
  // the user stays unclaimed, for the user's own check.
  for (const auto& [name, value] : inner.values.items()) {
    if (!inner.unclaimed.contains(name)) {
      use.unclaimed.erase(name);
    } else if (with.contains(name)) {
      throw Fault("unknown parameter \"" + name + "\"");
    }
  }
  return result;
}

Json Expand(Json object, Use& use, int depth) {
  // Children count towards the depth as well as bases, so this also limits how deep objects may
  // nest.
  if (depth > kMaxDepth) throw Fault("a style or an include uses itself");
  if (!object.is_object()) throw Fault("expected an object");
  try {
    // Comes first, because "with", "include" and "style" may themselves contain marks.
    BindParameters(object, use);
    Json result = ExpandBases(object, use, depth + 1);
    if (object.contains("children"))
      object["children"] = ExpandChildren(std::move(object["children"]), depth + 1);
    Overlay(result, std::move(object));
    return result;
  } catch (const std::exception& fault) {
    // Each named object on the way out adds its name, so a fault F in Row, a child of Menu,
    // arrives as "Menu: Row: F".
    if (!object.contains("name") || !object["name"].is_string()) throw;
    throw Fault(object["name"].get<std::string>() + ": " + fault.what());
  }
}

}  // namespace

std::optional<Json> ExpandTemplate(const Json& object, std::string& error) {
  try {
    // The outermost object has no user, so its parameters take their defaults.
    Use use;
    return Expand(object, use, 0);
  } catch (const std::exception& fault) {
    // Catches the JSON library's exceptions too, such as a wrong type in "each".
    error = fault.what();
    return std::nullopt;
  }
}

}  // namespace kv
