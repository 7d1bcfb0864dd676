# The checker runtime: link checker_runtime::checker_runtime to build a checker on it.
include(${CMAKE_CURRENT_LIST_DIR}/checker_runtime-targets.cmake)
