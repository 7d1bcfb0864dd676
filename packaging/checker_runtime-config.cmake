# The checker runtime: link checker_runtime::checker_runtime to build a
# checker on it, checker_runtime::validator to build the same main body as
# an output validator, or checker_runtime::ejudge or checker_runtime::cms
# for a checker that ejudge or CMS calls. checker_runtime_protocols lists
# them by protocol: "classic" is checker_runtime::checker_runtime, any other
# checker_runtime::<protocol>.
set(checker_runtime_protocols "@checker_protocols@")
include(${CMAKE_CURRENT_LIST_DIR}/checker_runtime-targets.cmake)
