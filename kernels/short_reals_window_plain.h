// The plain window of the short reals: the usual real read a word at a time
// from 16 bytes (read_window), as every processor runs it.
#pragma once

#include "runtime/reals/short_readers.h"

namespace runtime_detail::short_reals {

struct PlainWindow {
    template <typename Ends>
    [[gnu::always_inline]] static bool usual_pair(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                  const UsualBound& bound, const unsigned char*& x_end,
                                                  const unsigned char*& y_end) {
        ShortReal s;
        ShortReal r;
        x_end = read(x, ends, s);
        if (x_end == nullptr) return false;
        y_end = read(y, ends, r);
        return y_end != nullptr && usual_within(s, r, bound);
    }
    template <typename Ends>
    [[gnu::always_inline]] static const unsigned char* read(const unsigned char* token, const Ends& ends,
                                                            ShortReal& real) {
#if defined(__SIZEOF_INT128__)
        return read_window(token, ends, real);
#else
        (void)token;
        (void)ends;
        (void)real;
        return nullptr;
#endif
    }
};

}  // namespace runtime_detail::short_reals
