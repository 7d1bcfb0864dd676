#include "runtime/stream_reader.h"

namespace runtime_detail {

void start_reading(StreamReader& reader, platform::File file) {
    reader.file = file;
    reader.bytes = nullptr;
    reader.position = 0;
    reader.limit = 0;
    // A file that fits in one block is read, which costs less than mapping
    // a window over it.
    std::int64_t size = platform::mappable_size(file);
    reader.size = size > StreamReader::block_size ? size : -1;
    // Standard input may be a file that was partly read before the program
    // started: the rest is read in blocks from where that reading stopped,
    // and the file must still hold its size at the end, as from its start.
    reader.next_offset = reader.size >= 0 ? platform::read_position(file) : 0;
    bool from_start = reader.next_offset == 0;
    reader.mapping = reader.size >= 0 && from_start && reader.way != ReadWay::blocks;
    reader.cut_short = false;
    reader.trial = WayTrial{};
    reader.trial.trying =
        from_start && reader.way == ReadWay::measured && reader.size >= StreamReader::trial_file_size;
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
    if (reader.trial.trying && reader.trial.edge < end) end = reader.trial.edge;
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

// Keeps the time of the turn that ends now if it was the fastest of its way
// in the set. The time of a turn runs from its first fetch to the one after
// its last, so that it holds what each way costs: a system call per block and
// the copy, or the mapping and its page faults, which come while the stream
// scans the window.
void end_turn(WayTrial& trial, bool mapped, std::int64_t now) {
    std::int64_t& fastest = mapped ? trial.fastest_mapped : trial.fastest_read;
    if (fastest < 0 || now - trial.turn_started < fastest) fastest = now - trial.turn_started;
}

// At the edge of a turn or a set: starts the next turn, or after a set's last
// keeps the faster way until the next set. Returns false if the file cannot
// be read on from here.
bool next_turn(StreamReader& reader) {
    WayTrial& trial = reader.trial;
    std::int64_t now = reader.clock();
    bool was_mapping = reader.mapping;
    if (trial.turn >= 0) end_turn(trial, was_mapping, now);
    if (++trial.turn == StreamReader::turns_in_a_set) {
        reader.mapping = trial.fastest_mapped <= trial.fastest_read;
        trial.turn = -1;
        trial.fastest_read = trial.fastest_mapped = -1;
        ++trial.sets_done;
        trial.set_start = 4 * trial.set_start + StreamReader::gap_between_sets;
        trial.edge = trial.set_start;
        trial.trying = trial.set_start < reader.size;
    } else {
        // Mapped, read, read, mapped: neighbouring parts of a file may cost
        // unlike, and each way meets both.
        reader.mapping = trial.turn == 0 || trial.turn == 3;
        trial.edge += StreamReader::window_size;
        trial.turn_started = now;
    }
    // Reading goes on from where the windows left off.
    return reader.mapping || !was_mapping || platform::seek_file(reader.file, reader.next_offset);
}

}  // namespace

void note_if_shrunk(const StreamReader& reader) {
    if (reader.size >= 0) platform::note_if_shrunk(reader.file, reader.size);
}

bool fetch_more(StreamReader& reader) {
    platform::unmap_window(reader.window);
    reader.window = platform::Window{};
    if (reader.size < 0) {
        bool first = reader.bytes == nullptr;
        bool more = read_next_block(reader, first ? StreamReader::first_read_size : StreamReader::block_size);
        // Never read at, but kept so that a byte's place in the file is
        // known the same way for every kind of file (runtime/streams/span_step.h).
        reader.next_offset += reader.limit;
        return more;
    }
    if (reader.next_offset >= reader.size) {
        // The end of the file's size is its end only if the file still
        // reaches that far: a window shows zeros where it was cut.
        note_if_shrunk(reader);
        return false;
    }
    if (reader.trial.trying && reader.next_offset == reader.trial.edge && !next_turn(reader)) return false;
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

}  // namespace runtime_detail
