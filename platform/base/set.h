/*
 * Holds the members of an enumeration as the bits of one 64-bit word, so union, difference,
 * intersection and equality are each a single bitwise operation on that word.
 */
#pragma once
// A set of enumeration members; member n is bit n, as the design's stored set values expect.

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace vcl {

template <typename Enum>
class Set {
  static_assert(std::is_enum_v<Enum>);

 public:
  constexpr Set() = default;
  constexpr Set(std::initializer_list<Enum> members) {
    for (Enum m : members) bits_ |= Bit(m);
  }
  // Takes raw bits without checking them, as from a stored value; FromBits(5) holds members 0 and
  // 2.
  static constexpr Set FromBits(uint64_t bits) {
    Set s;
    s.bits_ = bits;
    return s;
  }

  constexpr bool Contains(Enum m) const { return (bits_ & Bit(m)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr uint64_t Bits() const { return bits_; }

  // The compound operators change the set in place and return it, so calls can be chained.
  constexpr Set& operator+=(Set other) { return bits_ |= other.bits_, *this; }
  constexpr Set& operator-=(Set other) { return bits_ &= ~other.bits_, *this; }
  constexpr Set& operator*=(Set other) { return bits_ &= other.bits_, *this; }
  constexpr Set& operator<<(Enum m) { return bits_ |= Bit(m), *this; }
  constexpr Set& operator>>(Enum m) { return bits_ &= ~Bit(m), *this; }

  // + is union, - difference and * intersection, each applying the compound form to a copy.
  friend constexpr Set operator+(Set a, Set b) { return a += b; }
  friend constexpr Set operator-(Set a, Set b) { return a -= b; }
  friend constexpr Set operator*(Set a, Set b) { return a *= b; }
  friend constexpr bool operator==(Set a, Set b) { return a.bits_ == b.bits_; }

 private:
  // A member's value is its shift count, so members must have values 0 to 63 to fit the word.
  static constexpr uint64_t Bit(Enum m) { return uint64_t{1} << static_cast<unsigned>(m); }
  uint64_t bits_ = 0;
};

}  // namespace vcl
