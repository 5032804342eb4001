// A set of the values of an enumeration whose values run from 0 to at most 63, as one bit each.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

// Keeps a set in one 64-bit word, where the item with value n is bit n: items 0 and 2 give Bits()
// == 5. Include and Exclude change the set in place, while +, - and * return the union, difference
// and intersection as new sets.
template <typename E>
class TSet {
  static_assert(std::is_enum_v<E>, "a set holds values of an enumeration");

 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E item : items) Include(item);
  }

  // Takes the bits as they are, including those that match no enumerator.
  static constexpr TSet FromBits(std::uint64_t bits) {
    TSet result;
    result.FBits = bits;
    return result;
  }
  constexpr std::uint64_t Bits() const { return FBits; }

  constexpr bool Contains(E item) const { return (FBits & Bit(item)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr TSet& Include(E item) {
    FBits |= Bit(item);
    return *this;
  }
  constexpr TSet& Exclude(E item) {
    FBits &= ~Bit(item);
    return *this;
  }

  constexpr TSet operator+(TSet other) const { return FromBits(FBits | other.FBits); }
  constexpr TSet operator-(TSet other) const { return FromBits(FBits & ~other.FBits); }
  constexpr TSet operator*(TSet other) const { return FromBits(FBits & other.FBits); }
  // Subset test: true when no bit of this set is missing from the other, so an empty set passes.
  constexpr bool operator<=(TSet other) const { return (FBits & ~other.FBits) == 0; }
  constexpr bool operator==(const TSet&) const = default;

 private:
  // The one is 64 bits wide so that values above 31 can be shifted; a value outside 0 to 63 is
  // undefined behaviour.
  static constexpr std::uint64_t Bit(E item) { return std::uint64_t{1} << static_cast<unsigned>(item); }

  std::uint64_t FBits = 0;
};
