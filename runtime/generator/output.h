// What the generator's sources share beneath runtime/generator.h.
#pragma once

#include <cstddef>

#include "runtime/generator.h"

namespace generator_detail {
// Drops what the buffer holds, for a generator that ends refused: what was
// not yet written is never written.
void discard_output();
// A FixedReal's decimal text into `into` (64 bytes at least); its length.
std::size_t fixed_real_text(FixedReal real, char* into);
}  // namespace generator_detail

struct ShortText;
namespace generator_detail {
// Ends the generator for argument `index`, quoted when there is one.
[[noreturn]] void refuse_argument(int index, const ShortText& reason);
}  // namespace generator_detail
