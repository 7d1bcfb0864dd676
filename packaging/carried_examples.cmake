# The carried runtime committed in examples/: every checker_runtime_<protocol>.cpp
# there that is a file (not a link), with the header beside it
# (runtime/checker_runtime.h, or a generator's runtime/generator.h),
# against what the build made from today's sources.
#
#     cmake -DMODE=check|update -DSOURCE_DIR=<tree> -DBUILD_DIR=<build> -P carried_examples.cmake
#
# check fails, naming each copy that differs, and says how to make them
# again; update writes the build's files over them.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/carried_interface.cmake)

set(CARRIED ${BUILD_DIR}/carried)
set(update_command "cmake --build ${BUILD_DIR} --target update_carried_runtime")
file(GLOB_RECURSE carried_sources LIST_DIRECTORIES false ${SOURCE_DIR}/examples/checker_runtime_*.cpp)
set(stale)
foreach(source IN LISTS carried_sources)
  if(IS_SYMLINK ${source})
    continue()
  endif()
  get_filename_component(folder ${source} DIRECTORY)
  string(REGEX REPLACE "^.*/checker_runtime_(.+)\\.cpp$" "\\1" protocol ${source})
  carried_interface(${protocol} interface)
  foreach(leaf IN ITEMS checker_runtime_${protocol}.cpp ${interface})
    set(made ${CARRIED}/${protocol}/${leaf})
    if(NOT EXISTS ${made})
      message(FATAL_ERROR "${source}: the build makes no carried runtime for ${protocol}")
    endif()
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${folder}/${leaf})
    if(MODE STREQUAL "update")
      file(COPY_FILE ${made} ${folder}/${leaf} ONLY_IF_DIFFERENT)
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${made} ${folder}/${leaf}
        RESULT_VARIABLE differs)
      if(NOT differs EQUAL 0)
        list(APPEND stale ${shown})
      endif()
    endif()
  endforeach()
endforeach()
if(carried_sources STREQUAL "")
  message(FATAL_ERROR "no carried runtime under ${SOURCE_DIR}/examples")
endif()
if(stale)
  list(JOIN stale "\n  " stale)
  message(FATAL_ERROR "The carried runtime committed in examples/ differs from what the build makes "
    "from today's sources:\n  ${stale}\nMake it again, and commit what changes, with\n  ${update_command}")
endif()
