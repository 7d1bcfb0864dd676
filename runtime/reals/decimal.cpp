/*
 * Compares, adds and multiplies Decimals exactly, digit by digit. add and multiply_magnitudes lay
 * their digits out in an int array, settle the carries from the lowest place up and hand it to
 * normalize, which restores the form without zeros at either end. The comparisons rely on that
 * form, and compare_prefix extends them to values of which just the first digits are held.
 */
#include "runtime/reals/decimal.h"

#include <algorithm>

namespace runtime_detail {
namespace {

// Digits worked on in a wider type, index 0 at place `top_exponent` - 1 and
// each next one place lower, already free of carries. Strips the zeros at
// both ends into `into`; false when what is left is longer than a Decimal.
bool normalize(const int* work, int width, std::int64_t top_exponent, bool negative, Decimal& into) {
    int first = 0;
    while (first < width && work[first] == 0) ++first;
    // Set before any return, so an all-zero result is a proper zero and a result too long leaves
    // zero behind.
    into.negative = false;
    into.exponent = 0;
    into.count = 0;
    if (first == width) return true;
    int last = width - 1;
    while (work[last] == 0) --last;
    if (last - first + 1 > Decimal::capacity) return false;
    into.negative = negative;
    // Each leading zero dropped lowers the exponent: 1 - 0.98 arrives as 0, 0, 0, 2 with top
    // exponent 2 and becomes 0.2 × 10^-1.
    into.exponent = top_exponent - first;
    into.count = last - first + 1;
    for (int i = 0; i < into.count; ++i) into.digits[i] = static_cast<unsigned char>(work[first + i]);
    return true;
}

int sign_of(const Decimal& x) {
    if (x.count == 0) return 0;
    return x.negative ? -1 : 1;
}

}  // namespace

void assign(Decimal& to, const Decimal& from) {
    to.negative = from.negative;
    to.exponent = from.exponent;
    to.count = from.count;
    std::copy_n(from.digits, from.count, to.digits);
}

int compare_magnitudes(const Decimal& x, const Decimal& y) {
    // Zero's exponent of 0 says nothing of its size: compared by exponent, it would pass for
    // larger than 0.05.
    if (x.count == 0 || y.count == 0) return (x.count != 0) - (y.count != 0);
    if (x.exponent != y.exponent) return x.exponent < y.exponent ? -1 : 1;
    int common = std::min(x.count, y.count);
    for (int i = 0; i < common; ++i) {
        if (x.digits[i] != y.digits[i]) return x.digits[i] < y.digits[i] ? -1 : 1;
    }
    // The longer one is larger, since its last digit is not zero: 0.125 is above 0.12.
    return (x.count > y.count) - (x.count < y.count);
}

int compare_values(const Decimal& x, const Decimal& y) {
    int sx = sign_of(x);
    int sy = sign_of(y);
    if (sx != sy) return sx < sy ? -1 : 1;
    return sx * compare_magnitudes(x, y);
}

bool add(const Decimal& x, const Decimal& y, Decimal& sum) {
    if (x.count == 0 || y.count == 0) {
        assign(sum, x.count == 0 ? y : x);
        return true;
    }
    // Place `high` takes the carry; digit i of a value is at place
    // exponent - 1 - i.
    std::int64_t high = std::max(x.exponent, y.exponent);
    std::int64_t low = std::min(x.exponent - x.count, y.exponent - y.count);
    if (high - low + 1 > Decimal::capacity + 1) return false;
    int width = static_cast<int>(high - low + 1);
    // Only the places in use are cleared: the sum of two short values is
    // made for every value read.
    int work[Decimal::capacity + 1];
    std::fill_n(work, width, 0);
    // Taking the smaller magnitude from the larger leaves no borrow at the top, and the larger
    // one's sign is the sum's.
    bool x_larger = compare_magnitudes(x, y) >= 0;
    const Decimal& larger = x_larger ? x : y;
    const Decimal& smaller = x_larger ? y : x;
    int step = larger.negative == smaller.negative ? 1 : -1;
    for (int i = 0; i < larger.count; ++i) work[high - (larger.exponent - 1 - i)] += larger.digits[i];
    for (int i = 0; i < smaller.count; ++i) work[high - (smaller.exponent - 1 - i)] += step * smaller.digits[i];
    // A column holds -9 to 18 before its neighbour's carry or borrow of 1, so one correction is
    // enough.
    for (int j = width - 1; j > 0; --j) {
        if (work[j] >= 10) {
            work[j] -= 10;
            ++work[j - 1];
        } else if (work[j] < 0) {
            work[j] += 10;
            --work[j - 1];
        }
    }
    return normalize(work, width, high + 1, larger.negative, sum);
}

bool multiply_magnitudes(const Decimal& x, const Decimal& y, Decimal& product) {
    if (x.count == 0 || y.count == 0) {
        product.negative = false;
        product.exponent = 0;
        product.count = 0;
        return true;
    }
    // Judged by the counts alone, before any zeros are stripped; `product` is left untouched.
    if (x.count + y.count > Decimal::capacity) return false;
    int width = x.count + y.count;
    int work[Decimal::capacity];
    std::fill_n(work, width, 0);
    for (int i = 0; i < x.count; ++i) {
        // Index 0 stays free for the carry. For 0.25 · 4 the columns are 0, 8, 20, which settle to
        // 1, 0, 0. A column sums at most 1024 products of 81, well within an int.
        for (int j = 0; j < y.count; ++j) work[i + j + 1] += x.digits[i] * y.digits[j];
    }
    for (int k = width - 1; k > 0; --k) {
        work[k - 1] += work[k] / 10;
        work[k] %= 10;
    }
    return normalize(work, width, x.exponent + y.exponent, false, product);
}

int compare_prefix(const Decimal& prefix, bool more, const Decimal& bound) {
    int sp = sign_of(prefix);
    int sb = sign_of(bound);
    if (sp != sb) return sp < sb ? -1 : 1;
    int magnitude = compare_magnitudes(prefix, bound);
    // Digits beyond the prefix matter just on a tie, where they put the magnitude above the
    // bound's; for negative values the sign then turns that into below.
    if (magnitude == 0 && more) magnitude = 1;
    return sp * magnitude;
}

bool within_bounds(const Decimal& prefix, bool more, const Decimal& low, const Decimal& high) {
    return compare_prefix(prefix, more, low) >= 0 && compare_prefix(prefix, more, high) <= 0;
}

}  // namespace runtime_detail
