// The reader under a test stream: a file's bytes, a span at a time. A
// regular file larger than a block is mapped a window after another or read
// in blocks, whichever the reader finds faster for that file; anything else
// (a small file, a pipe, a device) is read in blocks into the reader's own
// buffer, and so is a file the system will not map. Every way gives the same
// bytes (a regular file up to the size it had when reading started); none
// looks at them, which is the stream's business.
#pragma once

#include <cstdint>

#include "platform/files.h"
#include "platform/mapping.h"
#include "platform/process.h"

namespace runtime_detail {

// How a reader gets a regular file's bytes. The way is settled in
// start_reading and fetch_more, which the stream above never sees.
enum class ReadWay : unsigned char {
    // A large file is mapped and read by timed turns now and then, and
    // between them the way that was faster in the last turns is kept; a
    // smaller one is seen through windows.
    measured,
    windows_where_possible,  // a regular file larger than a block is mapped
    blocks,                  // every file is read in blocks
};

// The timed turns of ReadWay::measured: sets of a few turns, each a window's
// worth of bytes mapped or read, at offsets ever farther apart (0, 32 MiB,
// 160 MiB, 672 MiB and so on).
struct WayTrial {
    bool trying = false;
    // The turn under way in the set, -1 between sets.
    int turn = -1;
    // Where the set under way or the next one starts, and the offset of the
    // next change: the end of the turn under way, or the next set's start.
    std::int64_t set_start = 0;
    std::int64_t edge = 0;
    // When the turn under way began, and the fastest turn of each way in
    // the set, in nanoseconds, -1 before its first.
    std::int64_t turn_started = 0;
    std::int64_t fastest_read = -1;
    std::int64_t fastest_mapped = -1;
    int sets_done = 0;
};

struct StreamReader {
    static constexpr std::int64_t block_size = 1 << 18;
    // What the first read of a file read to its end asks for: the input is
    // never read past its first byte, nor the answer past its first line,
    // and the part of the block that a read fills is memory the run holds.
    static constexpr std::int64_t first_read_size = 1 << 12;
    // One window at most is mapped at a time, so a run needs about the same
    // memory for a file of 1 MiB as for one of a gigabyte.
    static constexpr std::int64_t window_size = 1 << 20;
    static_assert(window_size % platform::window_alignment == 0 && window_size % block_size == 0);
    // The timed turns: sets of this many, the first at the file's start and
    // each next one four times as far on plus the gap, in a file at least
    // this large, whose reading the slower turns then hardly lengthen. The
    // first tens of MiB of a file may cost unlike the rest (the page cache can
    // hold them in smaller pages), so later sets decide again.
    static constexpr int turns_in_a_set = 4;
    static constexpr std::int64_t gap_between_sets = 32 * window_size;
    static constexpr std::int64_t trial_file_size = 4 * turns_in_a_set * window_size;

    // Kept across start_reading: the owner sets them before the file is
    // opened. The clock times the turns; a test may steer it.
    ReadWay way = ReadWay::measured;
    std::int64_t (*clock)() = platform::clock_nanoseconds;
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
    // Aligned to a cache line for the copy; aligned to a page, the three
    // streams made every run start measurably slower.
    alignas(64) unsigned char block[block_size];
};

// Sets the reader up over an open file; nothing is fetched yet.
void start_reading(StreamReader& reader, platform::File file);
// Replaces the used-up span with the next one: false at the end of the file,
// and false after a failure, which fetch_failed then reports.
bool fetch_more(StreamReader& reader);
// True if the last fetch failed (the platform's status, or a file that
// shrank); clears the platform's status.
bool fetch_failed(StreamReader& reader);
// Sets the platform's status when the regular file has become shorter than
// it was when reading started: a window then shows zeros past the new end,
// and a cut file is no file to judge.
void note_if_shrunk(const StreamReader& reader);
// Unmaps the window and closes the file.
void stop_reading(StreamReader& reader);

}  // namespace runtime_detail
