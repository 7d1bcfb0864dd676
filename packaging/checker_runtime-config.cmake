# The checker runtime: link checker_runtime::checker_runtime to build a
# checker on it, or checker_runtime::validator to build the same main body
# as an output validator.
include(${CMAKE_CURRENT_LIST_DIR}/checker_runtime-targets.cmake)
