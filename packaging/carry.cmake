# Makes the carried runtime of one protocol: the runtime as two files that a
# jury copies beside its own source, so that any judge builds the program
# with its own compile line and nothing of ours installed.
#
#     cmake -DPROTOCOL=<protocol> -DINTERFACE=<header> -DVERSION=<version> -DSOURCE_DIR=<tree>
#           -DSOURCES=<a|b|...> -DPOSIX_SOURCES=<...> -DWINDOWS_SOURCES=<...>
#           -DOUTPUT=<folder> -P carry.cmake
#
# writes <folder>/<header> (runtime/checker_runtime.h, or a generator's
# runtime/generator.h), the installed headers in one,
# which a jury's source includes as it includes the installed header, and
# <folder>/checker_runtime_<protocol>.cpp, every source of the protocol's
# library (SOURCES, as the build lists them) and of both systems' platform
# layers, each system's between #if and #endif. The lists come from the
# build, so a file added to the runtime is carried without a word here.
#
# Every project header is written once, where it is first included, with
# its own includes in front of it; a system header stays an #include.
# Within one system's block the headers start again from those written
# before the block, for a header that both systems include must stand in
# each.

cmake_minimum_required(VERSION 3.25)

# The first line of every carried file: checker-runtime-copy overwrites only
# a file that starts with it.
set(carried_mark "// Carried checker runtime")

function(carry_expand file result)
  file(READ ${SOURCE_DIR}/${file} content)
  # A line feed in front, so that every line, the first too, starts with one.
  string(PREPEND content "\n")
  string(REGEX REPLACE "\n#pragma once[^\n]*" "" rest "${content}")
  set(out "")
  while(TRUE)
    string(REGEX MATCH "\n#include \"([^\"]+)\"[^\n]*" line "${rest}")
    if(line STREQUAL "")
      break()
    endif()
    set(header ${CMAKE_MATCH_1})
    string(FIND "${rest}" "${line}" at)
    string(LENGTH "${line}" length)
    string(SUBSTRING "${rest}" 0 ${at} before)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    string(APPEND out "${before}")
    get_property(written GLOBAL PROPERTY carry_written)
    if(NOT header IN_LIST written)
      set_property(GLOBAL APPEND PROPERTY carry_written ${header})
      carry_expand(${header} inner)
      string(APPEND out "\n// ${header}\n${inner}")
    endif()
  endwhile()
  string(APPEND out "${rest}")
  string(SUBSTRING "${out}" 1 -1 out)
  string(REGEX REPLACE "\n$" "" out "${out}")
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(carry_sources sources result)
  set(out "")
  foreach(source IN LISTS sources)
    carry_expand(${source} text)
    string(APPEND out "\n// ${source}\n${text}")
  endforeach()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(carry_relative list result)
  set(out)
  foreach(path IN LISTS list)
    file(RELATIVE_PATH leaf ${SOURCE_DIR} ${path})
    list(APPEND out ${leaf})
  endforeach()
  list(SORT out)
  set(${result} ${out} PARENT_SCOPE)
endfunction()

set(head "${carried_mark} ${VERSION}, protocol ${PROTOCOL}.
// Made by the build from the runtime's sources (packaging/carry.cmake) and
// written into a program's folder by checker-runtime-copy; never edit it,
// copy it again. With checker_runtime_${PROTOCOL}.cpp and
// ${INTERFACE} beside the program's source, its folder builds
// with any C++20 compiler, as
//     g++ -O2 -std=c++20 -o program *.cpp
")

# The linked libraries are built at GCC's -O3 (a Release build); at the -O2
# of a judge's line the same code ran 8% slower on a long file of reals, so
# the carried source keeps the libraries' level. Clang takes no such pragma
# (it would warn of an unknown one), and its -O2 is its -O3 on this code.
set(optimize "#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize(\"O3\")
#endif
")

set_property(GLOBAL PROPERTY carry_written ${INTERFACE})
carry_expand(${INTERFACE} header)
file(WRITE ${OUTPUT}/${INTERFACE}
  "${head}// The interface, as the installed ${INTERFACE} gives it.\n#pragma once\n${header}")

foreach(list IN ITEMS SOURCES POSIX_SOURCES WINDOWS_SOURCES)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
carry_relative("${SOURCES}" shared)
carry_relative("${POSIX_SOURCES}" posix)
carry_relative("${WINDOWS_SOURCES}" windows)
carry_sources("${shared}" body)
get_property(before_systems GLOBAL PROPERTY carry_written)
carry_sources("${posix}" posix_body)
set_property(GLOBAL PROPERTY carry_written ${before_systems})
carry_sources("${windows}" windows_body)
file(WRITE ${OUTPUT}/checker_runtime_${PROTOCOL}.cpp
  "${head}${optimize}#include \"${INTERFACE}\"\n${body}
#if defined(_WIN32)
${windows_body}
#else
${posix_body}
#endif
")
