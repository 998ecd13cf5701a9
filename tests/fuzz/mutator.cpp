/*
 * Makes damaged copies of an input for the fuzz targets. A call copies the input, applies several
 * random damages in a row, each to the result of the one before, and cuts the result to size only
 * at the end. Every choice is drawn from the one generator member, so each call also moves on the
 * state from which the next one starts.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kv::Fuzz {
namespace {

// Numbers at the edges of what readers convert them to.
// clang-format off
constexpr std::array<std::string_view, 18> kEdgeNumbers = {
    "0", "-1", "1", "2147483647", "2147483648", "-2147483648", "4294967295", "4294967296", "-0",
    "1e39", "1e309", "-1e309", "nan", "inf", "0.00001", "99999999999999999999", "3.4028235e38",
    "-9223372036854775808"};
// clang-format on

// Bytes that mean something to one reader or another.
constexpr char kSpecial[] = "\0\xff\x80\xc0\"'<>&,;:={}[]\\/\n\r\t _#%-+.0";
// The length is given outright because the first byte is a zero: a view made from the pointer
// alone would be empty. The 1 taken off is the literal's own terminator.
constexpr std::string_view kSpecialBytes{kSpecial, sizeof kSpecial - 1};

// Count must stay last, since it is the exclusive bound of the draw in MutateOnce. A new kind goes
// before it and needs a case there.
enum class Damage {
  FlipBit,
  SetByte,
  InsertBytes,
  Delete,
  Duplicate,
  Splice,
  Truncate,
  EdgeNumber,
  InsertToken,
  Count
};

}  // namespace

// maxSize must be at least 1, because maxSize - 1 would wrap around at 0.
std::string Mutator::Mutate(std::string_view input, std::span<const std::string> others,
                            std::span<const std::string_view> tokens, size_t maxSize) {
  std::string text(input);
  for (int damages = random.Range(1, 5); damages > 0; --damages) MutateOnce(text, others, tokens);
  if (text.size() >= maxSize) text.resize(maxSize - 1);
  return text;
}

void Mutator::MutateOnce(std::string& text, std::span<const std::string> others,
                         std::span<const std::string_view> tokens) {
  switch (static_cast<Damage>(random.Range(0, static_cast<int>(Damage::Count)))) {
    case Damage::FlipBit:
      // The shift is 0 to 7, so exactly one bit changes. Index gives 0 for an empty text, hence
      // the check: there is no byte there to alter.
      if (!text.empty()) text[Index(text.size())] ^= static_cast<char>(1 << random.Range(0, 8));
      break;
    case Damage::SetByte:
      if (!text.empty()) {
        text[Index(text.size())] = random.Range(0, 2) == 0
                                       ? kSpecialBytes[Index(kSpecialBytes.size())]
                                       : static_cast<char>(random.Next());
      }
      break;
    case Damage::InsertBytes: {
      std::string bytes(random.Range(1, 9), '\0');
      for (char& byte : bytes) byte = kSpecialBytes[Index(kSpecialBytes.size())];
      text.insert(Position(text), bytes);
      break;
    }
    case Damage::Delete: {
      const size_t from = Index(text.size());
      // Mostly a few bytes, now and then a long stretch.
      const size_t count = random.Range(0, 4) == 0 ? Index(text.size() - from + 1) : Index(9);
      // Erase clips a count that runs past the end. With 10 bytes and from at 7, a short draw of 8
      // removes the last 3.
      text.erase(from, count);
      break;
    }
    case Damage::Duplicate: {
      const size_t from = Index(text.size());
      // Index excludes its bound, so a piece has at most 63 bytes.
      const std::string piece = text.substr(from, Index(std::min<size_t>(text.size() - from, 64)));
      text.insert(Position(text), piece);
      break;
    }
    case Damage::Splice: {
      if (others.empty()) break;
      const std::string& other = others[Index(others.size())];
      // An empty other adds nothing, as Index(0) is 0 and substr(0) is valid.
      text = text.substr(0, Position(text)) + other.substr(Index(other.size()));
      break;
    }
    case Damage::Truncate: text.resize(Position(text)); break;
    case Damage::EdgeNumber: {
      // Replaces a run of digits, or else puts a number anywhere.
      const std::string_view number = kEdgeNumbers[Index(kEdgeNumbers.size())];
      // The search starts anywhere, so it may begin inside a number: in "x=123" from position 3,
      // only "23" is replaced.
      size_t at = Position(text);
      while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
      size_t end = at;
      while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                   text[end] == '.' || text[end] == '-')) {
        ++end;
      }
      // No digit was found, so at and end meet at a fresh position and the replace becomes a plain
      // insertion.
      if (at == text.size()) at = end = Position(text);
      text.replace(at, end - at, number);
      break;
    }
    case Damage::InsertToken:
      if (!tokens.empty()) text.insert(Position(text), tokens[Index(tokens.size())]);
      break;
    case Damage::Count: break;
  }
}

}  // namespace kv::Fuzz
