# The protocols a program speaks, each a folder of runtime/protocols/ that
# holds what is its own (runtime/protocol.h says which hooks a protocol
# defines). Everything built per protocol (the runtime's libraries, the
# programs, the pkg-config files, the manual pages, the tests' checkers) is
# built from this list, so a new protocol is its folder, its manual pages and
# one line here: its name, whom its runtime serves, as the pkg-config file
# says it, and the bases it shares with other protocols, named each time:
# nothing is taken from a base by the name of a file. A base is a folder of
# runtime/ (all its sources) or one source of one, without ".cpp":
# - protocols/default/<hook>: the hooks most protocols write alike, one file
#   each (no feedback directory, a byte 26 that ends a file only as its last
#   byte, no flags, a score as points beside the verdict);
# - protocols/<protocol>/<file>: a file of another protocol's folder, for an
#   interactor whose report is that of the checker of the same judge;
# - feedback: the feedback directory of the problem-package judges, and a
#   next pass's input;
# - data_validation: the data validators' base, strict reading and the
#   constraints notes with it (runtime/data_validation/data_validation.h);
# - interaction: talking to the solution (runtime/interaction.h).
# Each kind of protocol adds what every protocol of its kind takes: the
# checkers and interactors read leniently (readers/lenient_reading), and all
# but the interactors talk to no solution (protocols/default/no_solution).
set(runtime_protocols)
function(runtime_protocol name users)
  set(runtime_protocols ${runtime_protocols} ${name} PARENT_SCOPE)
  set(checker_protocol_users_${name} "${users}" PARENT_SCOPE)
  set(runtime_protocol_bases_${name} ${ARGN} PARENT_SCOPE)
endfunction()

# A protocol of a checker or an output validator: programs of ours (the
# checker, the token comparison) are built for it; checker_protocols lists
# them.
set(checker_protocols)
macro(checker_protocol name users)
  list(APPEND checker_protocols ${name})
  runtime_protocol(${name} "${users}" ${ARGN} readers/lenient_reading protocols/default/no_solution)
endmacro()

# A protocol of the jury's own validators of its test data: a runtime
# library and a pkg-config file like the others, but no program of ours is
# built for it, for none of ours judges test data.
macro(data_validator_protocol name users)
  runtime_protocol(${name} "${users}" ${ARGN} data_validation protocols/default/no_solution)
endmacro()

# A protocol of the jury's interactors, which talk with the solution: a
# runtime library and a pkg-config file like the others;
# interactor_protocols lists them.
set(interactor_protocols)
macro(interactor_protocol name users)
  list(APPEND interactor_protocols ${name})
  runtime_protocol(${name} "${users}" ${ARGN} readers/lenient_reading interaction)
endmacro()

checker_protocol(classic "checkers"
  protocols/default/no_feedback_directory protocols/default/no_flags)
checker_protocol(validator "output validators"
  feedback protocols/default/byte_26_at_end protocols/default/points)
checker_protocol(ejudge "ejudge checkers"
  protocols/default/no_feedback_directory protocols/default/byte_26_at_end protocols/default/no_flags
  protocols/default/points)
checker_protocol(cms "CMS checkers"
  protocols/default/no_feedback_directory protocols/default/byte_26_at_end protocols/default/no_flags
  protocols/default/points)
data_validator_protocol(input_validator "input validators"
  protocols/default/no_feedback_directory protocols/default/byte_26_at_end)
data_validator_protocol(answer_validator "answer validators"
  protocols/default/no_feedback_directory protocols/default/byte_26_at_end)
# The interactors report as the checker of the same judge does.
interactor_protocol(interactor "interactors"
  feedback protocols/validator/report protocols/validator/flags protocols/default/byte_26_at_end
  protocols/default/points)
interactor_protocol(ejudge_interactor "ejudge interactors"
  protocols/ejudge/report protocols/default/no_feedback_directory protocols/default/byte_26_at_end
  protocols/default/no_flags)
interactor_protocol(cms_interactor "CMS interactors"
  protocols/cms/report protocols/cms/escape protocols/default/no_feedback_directory
  protocols/default/byte_26_at_end protocols/default/no_flags protocols/default/points)

# The runtime library of `protocol`, into `variable`: checker_runtime for the
# classic checker, checker_runtime_<protocol> for the others.
function(checker_runtime_library protocol variable)
  if(protocol STREQUAL "classic")
    set(${variable} checker_runtime PARENT_SCOPE)
  else()
    set(${variable} checker_runtime_${protocol} PARENT_SCOPE)
  endif()
endfunction()

# The program `base` built for `protocol`, into `variable`: `base` itself for
# the classic checker, `base`-<protocol> for the others.
function(checker_protocol_program base protocol variable)
  if(protocol STREQUAL "classic")
    set(${variable} ${base} PARENT_SCOPE)
  else()
    set(${variable} ${base}-${protocol} PARENT_SCOPE)
  endif()
endfunction()

# The protocols whose judge gives a program neither flags nor an environment
# to choose its language with (CMS): each program built for one is built in
# English too, as <program>-en.
set(english_program_protocols cms)

# Links `target` statically on Linux: a static executable starts faster, with
# no dynamic loader and no libraries to map.
function(checker_link_statically target)
  if(CHECKER_STATIC AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()

# checker_protocol_programs(<base> <variable> SOURCES <source>...
#   [LIBRARIES <library>...] [EXCEPT <protocol>...]): the program `base`
# (checker_protocol_program names it) for every protocol of
# checker_protocols but those EXCEPT names, each of `sources` linked with the
# libraries and the runtime of its protocol, statically, and in English too
# where english_program_protocols says; the programs' names into `variable`.
function(checker_protocol_programs base variable)
  cmake_parse_arguments(PARSE_ARGV 2 programs "" "" "SOURCES;LIBRARIES;EXCEPT")
  set(built)
  foreach(protocol IN LISTS checker_protocols)
    if(protocol IN_LIST programs_EXCEPT)
      continue()
    endif()
    checker_protocol_program(${base} ${protocol} program)
    checker_runtime_library(${protocol} library)
    set(builds ${program})
    if(protocol IN_LIST english_program_protocols)
      list(APPEND builds ${program}-en)
    endif()
    foreach(build IN LISTS builds)
      add_executable(${build} ${programs_SOURCES})
      target_include_directories(${build} PRIVATE ${PROJECT_SOURCE_DIR})
      target_link_libraries(${build} PRIVATE ${programs_LIBRARIES} ${library})
      checker_link_statically(${build})
      list(APPEND built ${build})
    endforeach()
    if(protocol IN_LIST english_program_protocols)
      target_compile_definitions(${program}-en PRIVATE CHECKER_ENGLISH)
    endif()
  endforeach()
  set(${variable} ${built} PARENT_SCOPE)
endfunction()
