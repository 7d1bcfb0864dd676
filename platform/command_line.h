// The command line as the platform keeps it: the arguments, and the files
// that the judge names by them.
#pragma once

#include <cstddef>

namespace platform {

// Remembers the command line that main received (on Windows, the command
// line itself is read in UTF-16, and main's ANSI arguments serve only where
// it cannot be had). Elsewhere it first opens /dev/null as any of standard
// input, output and error that the program was started without, so that no
// file it opens takes their number: a test file as descriptor 0 would be
// read as standard input.
void keep_command_line(int argc, char** argv);
// The number of arguments, argument 0 not counted.
int argument_count();
// Argument `index` (0 is the program's own path) as bytes for messages: as
// the system gave them, or on Windows in the ANSI code page with "?" for a
// character that it has no form for. These bytes open the file that they
// spell; the file that the argument names opens by its JudgeName.
const char* argument(int index);

// A file that the judge named: the argument `argument`, or with a `leaf`,
// the file of that name in the folder that the argument names. It opens the
// file that the command line names, whatever its bytes can spell: on
// Windows from the argument's own UTF-16 form. A name that the checker makes
// itself opens by its bytes, with the calls that take a `const char*`.
struct JudgeName {
    int argument = 0;
    const char* leaf = nullptr;
};

// The bytes that show `name` in messages: the argument's bytes, and for a
// leaf a separator unless the system's rules join the two without one (the
// folder's name ends in one, or it is a drive alone or empty), and the leaf.
// Written into `into` of `capacity` bytes with a NUL, cut to fit; false
// when cut.
bool judge_name_bytes(JudgeName name, char* into, std::size_t capacity);

// Where the file's own name starts in argument `index`'s bytes: after its
// last folder separator ("/" or "\\"), judged by characters on Windows,
// where the second byte of a double-byte character may be a backslash.
std::size_t file_name_start(int index);

}  // namespace platform
