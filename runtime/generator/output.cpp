// The writer of the test: one buffer over standard output, written out when
// full and when the program ends. A write that fails is never a short test
// taken for a whole one: the generator ends with generator_failed.
#include <charconv>
#include <cstring>

#include "platform/platform.h"
#include "runtime/generator.h"
#include "runtime/generator/output.h"
#include "runtime/generator/generator_texts.h"
#include "runtime/texts/pieces.h"

namespace {

// Large enough that a write to the system costs little beside the bytes;
// every single value written fits in `room` at its end.
constexpr std::size_t buffer_size = std::size_t{1} << 16;
constexpr std::size_t room = 128;
char buffer[buffer_size];
std::size_t used = 0;

void write_out() {
    const bool written = platform::write_standard(platform::StandardStream::output,
                                                  reinterpret_cast<const unsigned char*>(buffer), used);
    used = 0;
    if (!written) {
        checker_pieces::console_write(checker_pieces::colour_light_grey,
                                      ShortText(text_generator_cannot_write) + text_generator_line_end);
        platform::end_process(generator_failed);
    }
}

char* make_room() {
    if (buffer_size - used < room) write_out();
    return buffer + used;
}

// What is left is written when the program ends, as main returns or exit()
// is called: the buffer itself, a plain array, outlives this.
struct WriteAtEnd {
    ~WriteAtEnd() {
        if (used > 0) write_out();
    }
} write_at_end;

}  // namespace

void generator_detail::discard_output() { used = 0; }

void generator_detail::write_integer(long long value) {
    char* at = make_room();
    used = static_cast<std::size_t>(std::to_chars(at, buffer + buffer_size, value).ptr - buffer);
}

void generator_detail::write_unsigned(unsigned long long value) {
    char* at = make_room();
    used = static_cast<std::size_t>(std::to_chars(at, buffer + buffer_size, value).ptr - buffer);
}

void generator_detail::write_integer_then(long long value, char byte) {
    char* at = make_room();
    // Within the room that make_room left, which every value fits.
    char* end = std::to_chars(at, at + room - 1, value).ptr;
    *end++ = byte;
    used = static_cast<std::size_t>(end - buffer);
}

void generator_detail::write_unsigned_then(unsigned long long value, char byte) {
    char* at = make_room();
    // Within the room that make_room left, which every value fits.
    char* end = std::to_chars(at, at + room - 1, value).ptr;
    *end++ = byte;
    used = static_cast<std::size_t>(end - buffer);
}

void generator_detail::write_byte(char byte) {
    if (used == buffer_size) write_out();
    buffer[used++] = byte;
}

void generator_detail::write_bytes(const char* bytes, std::size_t count) {
    while (count > 0) {
        if (used == buffer_size) write_out();
        const std::size_t part = count < buffer_size - used ? count : buffer_size - used;
        std::memcpy(buffer + used, bytes, part);
        used += part;
        bytes += part;
        count -= part;
    }
}

void write(std::string_view text) { generator_detail::write_bytes(text.data(), text.size()); }

void write(FixedReal real) {
    char text[64];
    const std::size_t length = generator_detail::fixed_real_text(real, text);
    generator_detail::write_bytes(text, length);
}

void write_fixed(double value, int decimals) {
    // std::to_chars rounds the double's exact binary value, with no locale
    // and alike in every library that has it; 100 decimals and the integer
    // part of the largest double fit.
    static char text[420];
    if (decimals < 0 || decimals > 100) {
        generator_detail::refuse("write_fixed", {decimals}, generator_detail::Refusal::too_many_decimals);
    }
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    generator_detail::write_bytes(text, static_cast<std::size_t>(result.ptr - text));
}

void write_lines(const std::vector<Edge>& edges) {
    for (const Edge& edge : edges) write_line(edge.from, edge.to);
}

void write_lines(const std::vector<Point>& points) {
    for (const Point& point : points) write_line(point.x, point.y);
}

void flush_output() {
    if (used > 0) write_out();
}
