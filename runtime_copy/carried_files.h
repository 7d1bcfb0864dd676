// The carried runtime of every protocol (packaging/carried.cmake), held in
// the program that copies it: runtime_copy/embed.cmake writes the table from
// the build's carried files.
#pragma once

#include <cstddef>

// One file that a program's folder holds, by its name inside the folder.
struct CarriedFile {
    const char* leaf;
    const char* bytes;
    std::size_t size;
};

// A protocol's files: its source, checker_runtime_<protocol>.cpp, and the
// header that the jury's source includes, runtime/checker_runtime.h (a
// generator's: runtime/generator.h).
struct CarriedProtocol {
    const char* name;
    CarriedFile files[2];
};

extern const CarriedProtocol carried_protocols[];
extern const int carried_protocol_count;

// The first bytes of every carried file: a file that starts otherwise was
// not written by the copy, and the copy never overwrites it.
inline constexpr char carried_mark[] = "// Carried checker runtime";
