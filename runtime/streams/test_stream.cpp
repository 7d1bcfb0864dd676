#include "runtime/test_stream.h"

#include "kernels/blank_scan.h"
#include "runtime/streams/excerpts.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/texts.h"

TestStream input_stream;
TestStream output_stream;
TestStream answer_stream;

using namespace runtime_detail;

std::int64_t runtime_detail::measure_file_size(platform::File file, const ShortText& file_name) {
    std::int64_t size = platform::measure_size(file);
    if (platform::file_failed()) finish(verdict_checker_error, text_open_error + file_name);
    return size;
}

void TestStream::open_named(const ShortText& file_name, platform::OpenedFile opened, StreamRole stream_role) {
    open_none(file_name, stream_role);
    if (opened.status == platform::OpenStatus::opened) {
        file_open = true;
        file_size = measure_file_size(opened.file, file_name_text);
        start(opened.file);
        return;
    }
    // Only a file that is not there is missing. One that is there but cannot
    // be opened (no permission, a loop of links, no descriptor left) is never
    // taken for an empty one: a correct output would be judged against an
    // empty answer.
    if (opened.status == platform::OpenStatus::refused) finish(verdict_checker_error, text_open_error + file_name_text);
    if (stream_role_kept == role_output) report_failure(verdict_presentation_error, text_missing_file + file_name_text);
}

void TestStream::start(platform::File file) {
    start_reading(reader, file);
    set_end(false);
    ended_by_26 = false;
    advance();
}

void TestStream::open(platform::JudgeName file_name, StreamRole stream_role) {
    open_named(judge_name_text(file_name), platform::open_for_reading(file_name), stream_role);
}

void TestStream::open(const char* file_name, StreamRole stream_role) {
    open_named(outside_text(file_name), platform::open_for_reading(file_name), stream_role);
}

// The size is left 0: nothing reads it after the open, and a pipe has none.
void TestStream::open_standard_input(StreamRole stream_role) {
    open_none(text_standard_input, stream_role);
    platform::File file = platform::standard_input();
    if (platform::file_failed()) finish(verdict_checker_error, text_open_error + file_name_text);
    file_open = true;
    start(file);
}

void TestStream::open_none(const ShortText& file_name, StreamRole stream_role) {
    file_name_text = file_name;
    stream_role_kept = stream_role;
    file_size = 0;
    file_open = false;
    from_solution = false;
    set_end(true);
}

void TestStream::open_from_solution(platform::File file, const ShortText& file_name, platform::ReadWatch watch) {
    open_none(file_name, role_output);
    read_watch = watch;
    file_open = true;
    from_solution = true;
    start_reading(reader, file);
    ended_by_26 = false;
    awaiting = true;
}

namespace {

// The stream whose solution is waited for, for the watch that may find it
// silent.
TestStream* awaited = nullptr;

[[noreturn]] void report_awaited_silence() { awaited->report_silence(); }

}  // namespace

void TestStream::report_silence() {
    std::int64_t from = reader.position > Head::capacity ? reader.position - Head::capacity : 0;
    report_silent_solution(reader.bytes + from, reader.position - from);
}

bool TestStream::take_awaited() {
    awaiting = false;
    awaited = this;
    if (reader.position == reader.limit) {
        // Only the read is watched: a failure is reported once the watch is
        // off. A failed read is never taken for the end.
        read_watch.begin(reader.file, solution_wait(), report_awaited_silence);
        const bool more = fetch_more(reader);
        read_watch.end();
        if (fetch_failed(reader)) report_failure(verdict_checker_error, text_read_error);
        if (!more) return false;
    }
    current_byte = reader.bytes[reader.position++];
    ended = false;
    return true;
}

void TestStream::close() {
    if (file_open) stop_reading(reader);
    file_open = false;
}

void TestStream::report_failure(VerdictCode code, const ShortText& message) {
    if (stream_role_kept == role_output) finish(code, message);
    finish(verdict_checker_error, message + text_opening_parenthesis + file_name_text + text_closing_parenthesis);
}

bool TestStream::byte_at_hand() {
    if (reader.position < reader.limit) return true;
    bool more = fetch_more(reader);
    // A failed read is never taken for the end: the rest of the file would be
    // judged as if it were absent.
    if (fetch_failed(reader)) report_failure(verdict_checker_error, text_read_error);
    return more;
}

// Under the classic rule nothing after the 26 is read, and no span after it
// is fetched. Otherwise it ends the file only when no byte follows it.
bool TestStream::ends_file_here() { return byte_26_ends_files || !byte_at_hand(); }

unsigned char TestStream::peek() {
    if (at_end() && !allow_read_past_end) report_failure(verdict_checker_error, text_read_past_end);
    return current_byte;
}

// A solution's next span is not fetched until a reader asks for its byte:
// the solution may write it only once it is answered.
bool TestStream::next_span() {
    set_end(true);
    if (from_solution) {
        awaiting = true;
        return false;
    }
    if (!byte_at_hand()) return false;
    ended = false;
    return true;
}

unsigned char TestStream::advance() {
    unsigned char c = peek();
    if (!file_open) return c;
    if (reader.position == reader.limit && !next_span()) return c;
    unsigned char next = reader.bytes[reader.position++];
    if (next == end_marker && !from_solution && ends_file_here()) {
        set_end(true);
        ended_by_26 = true;
        return c;
    }
    current_byte = next;
    // A mapped file that shrank under its window reads as zeros from its new
    // end on. Pages it lost set the status; a zero may also be one of those
    // after the new end on its last page, which only the file's size tells.
    if (current_byte == 0 && reader.window.bytes != nullptr) note_if_shrunk(reader);
    if (platform::file_failed()) report_failure(verdict_checker_error, text_read_error);
    return c;
}

void TestStream::skip_over(const CharSet& set) {
    if (set == blank_chars) {
        skip_blanks();
        return;
    }
    while (!at_end() && set.contains(current_byte)) advance();
}

// A solution may print its answer and then a gigabyte of blanks. They are
// skipped by the vector scan over each fetched span. The scan stops at the
// first other byte, a byte 26 among them, and advance() then takes that byte
// or ends the stream there, exactly as a byte-by-byte loop would: nothing
// after a 26 counts, and no span after it is fetched.
void TestStream::skip_blanks() {
    while (!at_end() && blank_chars.contains(current_byte)) {
        const unsigned char* from = reader.bytes + reader.position;
        reader.position += platform::skip_blanks(from, reader.bytes + reader.limit) - from;
        advance();
    }
}

bool TestStream::only_blanks_left() {
    skip_over(blank_chars);
    return at_end();
}

void TestStream::to_next_line() {
    while (!at_end() && current_byte != '\n' && current_byte != '\r') advance();
    if (!at_end() && current_byte == '\r') advance();
    if (!at_end() && current_byte == '\n') advance();
}

ShortText TestStream::read_until(const CharSet& skip_set, const CharSet& stop_set) {
    skip_over(skip_set);
    ShortText result;
    int n = 0;
    while (!at_end() && !stop_set.contains(current_byte)) {
        ++n;
        if (n > ShortText::capacity) report_failure(verdict_presentation_error, text_line_too_long);
        append(result, advance(), true);
    }
    return result;
}

ShortText TestStream::read_line() {
    ShortText line = read_until(no_chars, line_break_chars);
    to_next_line();
    return line;
}
