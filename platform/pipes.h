// Pipes to and from another process, for an interactor and the solution:
// the FIFOs a judge names, a wait for bytes and a write that tells of a
// reader that has gone. Not installed: the runtime's interactors use it
// beneath the jury's headers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

// Standard output, as the process received it, as a file to write to.
File standard_output();
// Which way a FIFO is opened.
enum class PipeEnd : unsigned char { reading, writing };
// Opens the named FIFO for reading or for writing, waiting until the other
// side has opened its end (as a judge that starts both sides expects). A
// failure is in the result alone: the status is left as it was.
OpenedFile open_pipe(JudgeName name, PipeEnd end);
// Waits at most `milliseconds` until `file` has a byte to read or has come
// to its end: true then, false when the time ran out first. A failure sets
// the status and returns true, so that the read that follows reports it.
bool wait_for_bytes(File file, std::int64_t milliseconds);
// The watch of a read of the solution's output (ReadWatch, platform.h).
extern const ReadWatch watched_reads;
// What writing to a pipe came to: all of it written, the reader gone (it
// ended or closed its end: never a signal), or a failure, which also sets
// the status.
enum class PipeWrite : unsigned char { written, reader_gone, failed };
PipeWrite write_to_pipe(File file, const unsigned char* bytes, std::size_t count);

}  // namespace platform
