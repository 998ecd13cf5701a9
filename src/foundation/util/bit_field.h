// Operations on words of flags.
#pragma once

#include <concepts>
#include <type_traits>

namespace kv {
namespace BitField {

template <std::integral Word>
constexpr Word Set(Word /*target*/, std::type_identity_t<Word> value) {
  return value;
}

template <std::integral Word>
constexpr Word Add(Word target, std::type_identity_t<Word> value) {
  return target | value;
}

template <std::integral Word>
constexpr Word Remove(Word target, std::type_identity_t<Word> value) {
  return target & ~value;
}

// Whether every bit of `value` is set in `target`; so always true of 0.
template <std::integral Word>
constexpr bool BitCheck(Word target, std::type_identity_t<Word> value) {
  return (value & ~target) == 0;
}

}  // namespace BitField

namespace VexBitField = BitField;

// A tag for an enumeration field that an editor should offer as a set of bits.
struct EnumMask {};

}  // namespace kv
