# The checker runtime: link checker_runtime::checker_runtime to build a
# checker on it, checker_runtime::validator to build the same main body as
# an output validator, or checker_runtime::ejudge or checker_runtime::cms
# for a checker that ejudge or CMS calls. checker_runtime_protocols lists
# them by protocol: "classic" is checker_runtime::checker_runtime, any other
# checker_runtime::<protocol>.
set(checker_runtime_protocols "@checker_protocols@")
# The interactors' protocols, checker_runtime::<protocol>: interactor for the
# problem-package judges, ejudge_interactor and cms_interactor.
set(checker_runtime_interactor_protocols "@interactor_protocols@")
# A generator of test data links checker_runtime::generator
# (runtime/generator.h).
include(${CMAKE_CURRENT_LIST_DIR}/checker_runtime-targets.cmake)

# A program on the runtime is linked statically where the system allows it,
# as ours are: judges measure its memory and start-up, and the sandboxes of
# CMS and isolate have no shared libraries to offer. Set
# CHECKER_RUNTIME_STATIC to OFF before find_package for the whole project,
# or the property CHECKER_RUNTIME_DYNAMIC on one program, to link
# dynamically.
if(NOT DEFINED CHECKER_RUNTIME_STATIC)
  set(CHECKER_RUNTIME_STATIC ON)
endif()
if(CHECKER_RUNTIME_STATIC AND CMAKE_SYSTEM_NAME MATCHES "^(Linux|Windows)$")
  foreach(protocol IN LISTS checker_runtime_protocols checker_runtime_interactor_protocols)
    if(protocol STREQUAL "classic")
      set(protocol checker_runtime)
    endif()
    set_property(TARGET checker_runtime::${protocol} APPEND PROPERTY INTERFACE_LINK_OPTIONS
      "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:CHECKER_RUNTIME_DYNAMIC>>>:-static>")
  endforeach()
endif()

# checker_runtime_add_programs(NAME SOURCE...): one main body built for every
# protocol, NAME as a checker and NAME_<protocol> for the others
# (NAME_validator, NAME_ejudge, NAME_cms).
function(checker_runtime_add_programs name)
  foreach(protocol IN LISTS checker_runtime_protocols)
    if(protocol STREQUAL "classic")
      add_executable(${name} ${ARGN})
      target_link_libraries(${name} PRIVATE checker_runtime::checker_runtime)
    else()
      add_executable(${name}_${protocol} ${ARGN})
      target_link_libraries(${name}_${protocol} PRIVATE checker_runtime::${protocol})
    endif()
  endforeach()
endfunction()

# checker_runtime_add_interactors(NAME SOURCE...): one interactor's main body
# built for every judge, NAME_<protocol> (NAME_interactor,
# NAME_ejudge_interactor, NAME_cms_interactor).
function(checker_runtime_add_interactors name)
  foreach(protocol IN LISTS checker_runtime_interactor_protocols)
    add_executable(${name}_${protocol} ${ARGN})
    target_link_libraries(${name}_${protocol} PRIVATE checker_runtime::${protocol})
  endforeach()
endfunction()
