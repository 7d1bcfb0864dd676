// The reader under a test stream: a file's bytes, a span at a time. A
// regular file larger than a block is mapped a window after another or read
// in blocks, whichever the reader finds faster for that file; anything else
// (a small file, a pipe, a device) is read in blocks into the reader's own
// buffer, and so is a file the system will not map. Every way gives the same
// bytes (a regular file up to the size it had when reading started); none
// looks at them, which is the stream's business.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// How a reader gets a regular file's bytes. The way is settled in
// start_reading and fetch_more, which the stream above never sees.
enum class ReadWay : unsigned char {
    // A large file is mapped and read by turns for a few windows' worth, each
    // turn timed, and the faster way is kept for the rest; a smaller one is
    // seen through windows.
    measured,
    windows_where_possible,  // a regular file larger than a block is mapped
    blocks,                  // every file is read in blocks
};

// The timed turns of ReadWay::measured.
struct WayTrial {
    bool trying = false;
    // The turn under way, from -1 before the first.
    int round = -1;
    // The offset where the turn under way ends, and when it began.
    std::int64_t round_end = 0;
    std::int64_t round_started = 0;
    // The fastest turn of each way in nanoseconds, -1 before its first.
    std::int64_t fastest_read = -1;
    std::int64_t fastest_mapped = -1;
};

struct StreamReader {
    static constexpr std::int64_t block_size = 1 << 18;
    // A file the page cache holds in 2 MiB folios is mapped a folio at a time.
    static constexpr std::int64_t window_size = 1 << 21;
    static_assert(window_size % platform::window_alignment == 0 && window_size % block_size == 0);
    // The trial: this many turns of a window's worth of bytes, mapped and
    // read by turns, for a file at least this large, whose reading the
    // slower turns then hardly lengthen.
    static constexpr int trial_rounds = 6;
    static constexpr std::int64_t trial_file_size = 2 * trial_rounds * window_size;

    // Kept across start_reading: the owner sets it before the file is opened.
    ReadWay way = ReadWay::measured;
    platform::File file;
    // The span fetched last; bytes[position] is the next unread byte.
    const unsigned char* bytes = nullptr;
    std::int64_t position = 0;
    std::int64_t limit = 0;
    // The size of a regular file read by offsets, -1 for one read to its end.
    std::int64_t size = -1;
    // Where the next span starts, and whether it is a window.
    std::int64_t next_offset = 0;
    bool mapping = false;
    // The file ended before its size: it shrank while it was read.
    bool cut_short = false;
    WayTrial trial;
    platform::Window window;
    alignas(4096) unsigned char block[block_size];
};

// Sets the reader up over an open file; nothing is fetched yet.
void start_reading(StreamReader& reader, platform::File file);
// Replaces the used-up span with the next one: false at the end of the file,
// and false after a failure, which fetch_failed then reports.
bool fetch_more(StreamReader& reader);
// True if the last fetch failed (the platform's status, or a file that
// shrank); clears the platform's status.
bool fetch_failed(StreamReader& reader);
// Unmaps the window and closes the file.
void stop_reading(StreamReader& reader);
