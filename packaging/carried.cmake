# The carried runtime: for each protocol, the runtime as two files that a
# jury copies beside its program (packaging/carry.cmake makes them), in
# carried/<protocol>/ of the build tree. The sources are the protocol's
# library's own, as the target lists them, and both systems' platform files,
# so that what is carried follows the runtime's sources by itself. The
# generator is carried the same way, its library's sources beside its header
# runtime/generator.h (packaging/carried_interface.cmake): carried_kinds
# lists every kind that checker-runtime-copy knows.
include(${CMAKE_CURRENT_LIST_DIR}/carried_interface.cmake)
set(carried_kinds ${runtime_protocols} generator)
set(carried_targets)
foreach(protocol IN LISTS carried_kinds)
  get_target_property(pieces_sources checker_pieces SOURCES)
  if(protocol STREQUAL "generator")
    set(shared_sources)
    get_target_property(own_sources checker_runtime_generator SOURCES)
  else()
    checker_runtime_library(${protocol} library)
    get_target_property(shared_sources checker_runtime_shared SOURCES)
    get_target_property(own_sources ${library} SOURCES)
  endif()
  carried_interface(${protocol} interface)
  set(sources ${platform_neutral_sources})
  foreach(source IN LISTS shared_sources pieces_sources own_sources)
    if(source MATCHES "\\.cpp$" AND NOT source MATCHES "^\\$<")
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR}/runtime)
      list(APPEND sources ${source})
    endif()
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/runtime/*.h ${PROJECT_SOURCE_DIR}/platform/*.h
    ${PROJECT_SOURCE_DIR}/kernels/*.h)
  set(folder ${CMAKE_BINARY_DIR}/carried/${protocol})
  set(outputs ${folder}/${interface} ${folder}/checker_runtime_${protocol}.cpp)
  list(JOIN sources "|" sources_argument)
  list(JOIN platform_posix_sources "|" posix_argument)
  list(JOIN platform_windows_sources "|" windows_argument)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DPROTOCOL=${protocol} -DINTERFACE=${interface} -DVERSION=${PROJECT_VERSION}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSOURCES=${sources_argument}
      -DPOSIX_SOURCES=${posix_argument} -DWINDOWS_SOURCES=${windows_argument}
      -DOUTPUT=${folder} -P ${CMAKE_CURRENT_LIST_DIR}/carry.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/carry.cmake ${sources} ${platform_posix_sources}
      ${platform_windows_sources} ${headers}
    COMMENT "Carried runtime for ${protocol}"
    VERBATIM)
  list(APPEND carried_targets ${outputs})
endforeach()
add_custom_target(carried_runtime ALL DEPENDS ${carried_targets})

# The copies committed in examples/, which a package copied from a fresh
# clone builds with: the test carried_runtime_up_to_date (tests/) fails when
# they differ from the build's, and this target writes the build's over them.
add_custom_target(update_carried_runtime
  COMMAND ${CMAKE_COMMAND} -DMODE=update -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DBUILD_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/carried_examples.cmake
  DEPENDS carried_runtime
  COMMENT "The carried runtime in examples/, made again from the sources"
  VERBATIM)
