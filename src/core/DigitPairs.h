#pragma once

#include <cstdint>

namespace tempirel::core {

// "00" to "99" back to back: the two digits of n start at digitPairs + 2 * n.
inline constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";

inline constexpr const char* digitPair(std::uint32_t n) { return digitPairs + 2 * n; }

} // namespace tempirel::core
