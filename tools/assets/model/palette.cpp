/*
 * Turns colour words into paints and derives lighter and darker ones. Find does the work: it tries
 * a word as a name, then peels suffixes off its end, then reads it as hex; Require and Recolour
 * both go through it. Paints are held by value, so redefining a name leaves those already derived
 * from it unchanged.
 */
#include "assets/model/palette.h"

#include <fmt/core.h>

#include <charconv>

#include "assets/model/script.h"

namespace kv::art {
namespace {

std::optional<Paint> ParseHex(std::string_view word) {
  if (word.size() != 7 || word.front() != '#') return std::nullopt;
  uint32_t value = 0;
  const char* end = word.data() + word.size();
  // Refuses a word whose digits stop early, such as "#12G456".
  if (std::from_chars(word.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return Paint{Vec3(value >> 16, value >> 8 & 0xFF, value & 0xFF) / 255.0f};
}

}  // namespace

std::optional<Paint> Palette::Find(std::string_view word) const {
  if (word.empty()) return std::nullopt;
  // Whole names come first, so a name may itself end in a suffix character.
  if (const auto found = paints.find(word); found != paints.end()) return found->second;

  const char last = word.back();
  if (last != '+' && last != '-' && last != '*') return ParseHex(word);
  // Suffixes apply from left to right: "red+*" lightens red, then makes it glow.
  const std::optional<Paint> base = Find(word.substr(0, word.size() - 1));
  if (!base) return std::nullopt;
  if (last == '*') return Paint{base->rgb, 1};
  return last == '+' ? Lighter(*base) : Darker(*base);
}

Paint Palette::Require(std::string_view word, const Arguments& statement) const {
  const std::optional<Paint> paint = Find(word);
  if (!paint) statement.Fail(fmt::format("there is no colour '{}'", word));
  return *paint;
}

bool Palette::Recolour(std::string_view assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) return false;
  const std::optional<Paint> paint = Find(assignment.substr(equals + 1));
  // The colour is found before the name is set, so "red=red-" darkens the present red.
  if (paint) Define(std::string(assignment.substr(0, equals)), *paint);
  return paint.has_value();
}

// Both keep the colour rich, where mixing with black or white would grey it.
Paint Darker(const Paint& paint, float amount) {
  const Vec3 darker = glm::pow(paint.rgb, Vec3(1.25f)) * Vec3(0.86f, 0.81f, 0.86f);
  return {glm::mix(paint.rgb, darker, amount), paint.glow};
}

Paint Lighter(const Paint& paint) {
  return {glm::min(paint.rgb * 1.14f + Vec3(0.07f, 0.065f, 0.05f), 1.0f), paint.glow};
}

}  // namespace kv::art
