#include "runtime/stream_reader.h"

void start_reading(StreamReader& reader, platform::File file) {
    reader.file = file;
    reader.bytes = nullptr;
    reader.position = 0;
    reader.limit = 0;
    // A file that fits in one block is read with one call, which costs less
    // than mapping a window over it.
    std::int64_t size = platform::mappable_size(file);
    reader.size = size > StreamReader::block_size ? size : -1;
    reader.next_offset = 0;
    reader.mapping = reader.size >= 0 && reader.way != ReadWay::blocks;
    reader.cut_short = false;
    reader.trial = WayTrial{};
    reader.trial.trying = reader.way == ReadWay::measured && reader.size >= StreamReader::trial_file_size;
    reader.window = platform::Window{};
}

namespace {

// Moves the window on to the next part of the file. One window at a time
// keeps the memory a run needs the same for a kilobyte and for a gigabyte.
bool map_next_window(StreamReader& reader) {
    std::int64_t length = reader.size - reader.next_offset;
    if (length > StreamReader::window_size) length = StreamReader::window_size;
    reader.window = platform::map_window(reader.file, reader.next_offset, length);
    if (reader.window.bytes == nullptr) return false;
    reader.bytes = reader.window.bytes;
    reader.position = 0;
    reader.limit = length;
    reader.next_offset += length;
    return true;
}

bool read_next_block(StreamReader& reader, std::int64_t capacity) {
    std::int64_t got = platform::read_block(reader.file, reader.block, capacity);
    reader.bytes = reader.block;
    reader.position = 0;
    reader.limit = got > 0 ? got : 0;
    return got > 0;
}

// Reads a regular file's next block, up to its size and the end of the turn.
bool read_at_offset(StreamReader& reader) {
    std::int64_t end = reader.size;
    if (reader.trial.trying && reader.trial.round_end < end) end = reader.trial.round_end;
    std::int64_t capacity = end - reader.next_offset;
    if (capacity > StreamReader::block_size) capacity = StreamReader::block_size;
    if (!read_next_block(reader, capacity)) {
        // Nothing where the file had bytes: it was cut short (or the read
        // failed, which the status holds). Either way never the end.
        reader.cut_short = true;
        return false;
    }
    reader.next_offset += reader.limit;
    return true;
}

// At the end of a turn: keeps its time if it was the fastest of its way, and
// starts the next turn, or, after the last, keeps the faster way. The time of
// a turn runs from its first fetch to the one after its last, so that it
// holds what each way costs: a system call per block and the copy, or the
// mapping and its page faults, which come while the stream scans the window.
// Returns false if the file cannot be read on from here.
bool next_round(StreamReader& reader) {
    WayTrial& trial = reader.trial;
    std::int64_t now = platform::clock_nanoseconds();
    if (trial.round >= 0) {
        std::int64_t& fastest = reader.mapping ? trial.fastest_mapped : trial.fastest_read;
        if (fastest < 0 || now - trial.round_started < fastest) fastest = now - trial.round_started;
    }
    bool was_mapping = reader.mapping;
    if (++trial.round == StreamReader::trial_rounds) {
        reader.mapping = trial.fastest_mapped <= trial.fastest_read;
        trial.trying = false;
    } else {
        reader.mapping = trial.round % 2 == 0;
        trial.round_end += StreamReader::window_size;
        trial.round_started = now;
    }
    // Reading goes on from where the windows left off.
    return reader.mapping || !was_mapping || platform::seek_file(reader.file, reader.next_offset);
}

}  // namespace

bool fetch_more(StreamReader& reader) {
    platform::unmap_window(reader.window);
    reader.window = platform::Window{};
    if (reader.size < 0) return read_next_block(reader, StreamReader::block_size);
    if (reader.next_offset >= reader.size) return false;
    if (reader.trial.trying && reader.next_offset == reader.trial.round_end && !next_round(reader)) return false;
    if (reader.mapping) {
        if (map_next_window(reader)) return true;
        // The system refused the window: the rest of the file is read, from
        // where the window would have started.
        reader.mapping = false;
        reader.trial.trying = false;
        if (!platform::seek_file(reader.file, reader.next_offset)) return false;
    }
    return read_at_offset(reader);
}

bool fetch_failed(StreamReader& reader) {
    bool failed = platform::file_failed() || reader.cut_short;
    reader.cut_short = false;
    return failed;
}

void stop_reading(StreamReader& reader) {
    platform::unmap_window(reader.window);
    reader.window = platform::Window{};
    platform::close_file(reader.file);
}
