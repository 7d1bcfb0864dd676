# Writes the table of runtime_copy/carried_files.h from the build's carried
# files, each file one raw string literal:
#     cmake -DPROTOCOLS=<a|b|...> -DCARRIED=<build>/carried -DOUTPUT=<file> -P embed.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/carried_interface.cmake)

string(REPLACE "|" ";" PROTOCOLS "${PROTOCOLS}")
set(delimiter carried)
set(literals "")
set(table "")
foreach(protocol IN LISTS PROTOCOLS)
  set(entries "")
  carried_interface(${protocol} interface)
  foreach(leaf IN ITEMS checker_runtime_${protocol}.cpp ${interface})
    file(READ ${CARRIED}/${protocol}/${leaf} content)
    string(FIND "${content}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${leaf} of ${protocol} holds the literal's delimiter")
    endif()
    string(MAKE_C_IDENTIFIER "${protocol}_${leaf}" name)
    string(APPEND literals "constexpr char ${name}[] = R\"${delimiter}(${content})${delimiter}\";\n")
    string(APPEND entries "{\"${leaf}\", ${name}, sizeof ${name} - 1}, ")
  endforeach()
  string(APPEND table "    {\"${protocol}\", {${entries}}},\n")
endforeach()
list(LENGTH PROTOCOLS count)
file(WRITE ${OUTPUT}.new "// Made by the build (runtime_copy/embed.cmake); never edit it.
#include \"runtime_copy/carried_files.h\"

// A whole file in one literal, longer than a compiler must take.
#pragma GCC diagnostic ignored \"-Woverlength-strings\"

namespace {
${literals}}  // namespace

const CarriedProtocol carried_protocols[] = {
${table}};
const int carried_protocol_count = ${count};
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
