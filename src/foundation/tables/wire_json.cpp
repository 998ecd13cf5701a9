/*
 * Checks the encoding, then lets the nlohmann SAX parser drive a Builder that keeps the open
 * containers on a stack. Opening pushes a container, closing pops it and adds it to the one
 * beneath, and the outermost value ends in `root`. A callback that returns false stops the parse,
 * and the caller's document is assigned only after a full success.
 */
#include "foundation/tables/wire_json.h"

#include "engine/core/json.h"
#include "foundation/tables/text_parsing.h"

namespace kv {
namespace {

// The library's own builder keeps the last of two members and knows no limit of depth.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  Json root;
  // The parser reports just true or false, so this tells a refused depth from bad syntax.
  bool tooDeep = false;

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::object()); }
  bool start_array(size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    // The name waits in its own object's entry, so it survives while a nested container is built
    // as its value.
    open.back().nextKey = std::move(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

 private:
  struct Container {
    Json value;
    std::string nextKey;
  };

  bool Open(Json container) {
    open.push_back({std::move(container), {}});
    // The 32nd nested container still passes; the 33rd is refused.
    tooDeep = open.size() > kMaxWireDepth;
    return !tooDeep;
  }

  bool Close() {
    // The value is moved out before its entry is popped, so that Add finds the parent on top.
    Json finished = std::move(open.back().value);
    open.pop_back();
    return Add(std::move(finished));
  }

  bool Add(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (Container& parent = open.back(); parent.value.is_array()) {
      parent.value.push_back(std::move(value));
    } else {
      // emplace leaves an existing member alone: {"a":1,"a":2} keeps 1.
      parent.value.emplace(parent.nextKey, std::move(value));
    }
    return true;
  }

  std::vector<Container> open;
};

}  // namespace

WireFault ReadWireJson(std::string_view text, Json& document) {
  // The parser checks only the bytes within strings, and tells any other as bad syntax.
  if (!TextParsing::IsUtf8(text)) return WireFault::NotUtf8;
  Builder builder;
  if (!Json::sax_parse(text, &builder)) {
    return builder.tooDeep ? WireFault::TooDeep : WireFault::NotJson;
  }
  document = std::move(builder.root);
  return WireFault::None;
}

}  // namespace kv
