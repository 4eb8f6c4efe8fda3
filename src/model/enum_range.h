// Typed input fields whose values run without gaps from a first to a last
// enumerator: the roof type, the eaves, ridge and collar-joint types and the
// material family. In memory they are scoped enums, so a raw number never
// stands for one of them; the component file, the choice lists and the
// exports hold their integers. These helpers are the conversions at those
// boundaries.
#pragma once
#include <algorithm>
#include <optional>
#include <type_traits>

namespace kv {

// The enumerators first..last, both included, and every integer between them.
template <typename E>
struct EnumRange {
  E first;
  E last;
};

// The integer of an enumerator: its value in the files, its index in a choice list.
template <typename E>
  requires std::is_enum_v<E>
constexpr int Enum_Int(E value) {
  return static_cast<int>(value);
}

// Whether `value` is the integer of an enumerator of the range (bounds included).
template <typename E>
constexpr bool Is_Enum_Value(int value, EnumRange<E> range) {
  return value >= Enum_Int(range.first) && value <= Enum_Int(range.last);
}

// Whether an enumerator lies within the range (bounds included).
template <typename E>
constexpr bool In_Enum_Range(E value, EnumRange<E> range) {
  return Is_Enum_Value(Enum_Int(value), range);
}

// The number of enumerators of the range.
template <typename E>
constexpr int Enum_Count(EnumRange<E> range) {
  return Enum_Int(range.last) - Enum_Int(range.first) + 1;
}

// The enumerator of `value`, or nullopt when the range holds none.
template <typename E>
constexpr std::optional<E> Enum_From_Int(int value, EnumRange<E> range) {
  if (!Is_Enum_Value(value, range)) return std::nullopt;
  return static_cast<E>(value);
}

// The place of an enumerator in a choice list that offers the range in
// order: 0 for `first`.
template <typename E>
constexpr int Choice_Index(E value, EnumRange<E> range) {
  return Enum_Int(value) - Enum_Int(range.first);
}

// The enumerator at place `index` of such a choice list, the index clamped
// into the list first. Cannot fail.
template <typename E>
constexpr E Choice_Enum(int index, EnumRange<E> range) {
  return static_cast<E>(Enum_Int(range.first) + std::clamp(index, 0, Enum_Count(range) - 1));
}

}  // namespace kv
