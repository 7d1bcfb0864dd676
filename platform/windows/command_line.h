// File names on Windows. The judge's command line is read in UTF-16, so that
// every name opens the file it names; the rest of the program sees each
// argument as bytes in the ANSI code page, which is what its messages show.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace platform {

// `units` UTF-16 units in `code_page`, with "?" for a character that it has
// no form for, never a look-alike ("e" for "é" would name another file).
// Writes at most `capacity` bytes and returns how many (0 when they do not
// fit); with a capacity of 0, returns how many it would write.
int ansi_bytes(unsigned code_page, const wchar_t* units, int count, char* into, int capacity);

// The path that opens `name` with the wide calls: the argument's own UTF-16
// form, or for a leaf the file inside the folder's full path as Windows
// resolves the argument's own form; a name of the checker's own, its bytes
// read in the ANSI code page. Made absolute and marked "\\?\", so that no
// length limit applies. Empty, and so opening nothing, for a name that
// cannot name a file. Valid until the next call.
const wchar_t* wide_path(JudgeName name);
const wchar_t* wide_path(const char* name);

// The arguments of the wide command line, argument 0 included; none when it
// could not be had.
struct WideArguments {
    const wchar_t* const* arguments = nullptr;
    std::size_t count = 0;
};
WideArguments command_line_arguments();

}  // namespace platform
