# The protocols a program speaks, each a folder of runtime/ with the same
# files as the others (runtime/protocol.h says which). Everything built per
# protocol (the runtime's libraries, the programs, the pkg-config files, the
# manual pages, the tests' checkers) is built from this list, so a new
# protocol is its folder, its manual pages and one line here: its name and
# whom its runtime serves, as the pkg-config file says it.
set(checker_protocols)
macro(checker_protocol name users)
  list(APPEND checker_protocols ${name})
  list(APPEND runtime_protocols ${name})
  set(checker_protocol_users_${name} "${users}")
endmacro()
# A protocol of the jury's own validators of its test data: a runtime
# library and a pkg-config file like the others, but no program of ours is
# built for it, for none of ours judges test data. runtime_protocols lists
# both kinds.
set(runtime_protocols)
macro(data_validator_protocol name users)
  list(APPEND runtime_protocols ${name})
  set(checker_protocol_users_${name} "${users}")
endmacro()

# A protocol of the jury's interactors, which talk with the solution: its
# report and its score are those of the checker protocol `base` for the same
# judge, and its folder holds what differs, its start-up at least (a file of
# the folder stands in for the base's file of that name). A runtime library
# and a pkg-config file like the others; interactor_protocols lists them.
set(interactor_protocols)
macro(interactor_protocol name users base)
  list(APPEND interactor_protocols ${name})
  list(APPEND runtime_protocols ${name})
  set(checker_protocol_users_${name} "${users}")
  set(interactor_protocol_base_${name} ${base})
endmacro()

checker_protocol(classic "checkers")
checker_protocol(validator "output validators")
checker_protocol(ejudge "ejudge checkers")
checker_protocol(cms "CMS checkers")
data_validator_protocol(input_validator "input validators")
data_validator_protocol(answer_validator "answer validators")
interactor_protocol(interactor "interactors" validator)
interactor_protocol(ejudge_interactor "ejudge interactors" ejudge)
interactor_protocol(cms_interactor "CMS interactors" cms)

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
