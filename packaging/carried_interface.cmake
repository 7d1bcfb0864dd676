# The header that a program of a carried kind includes, the interface that
# travels beside its source: runtime/generator.h for a generator, which
# speaks no judge's protocol, and runtime/checker_runtime.h for every
# protocol's program. The build, checker-runtime-copy's table and the check
# of the examples' copies take it from here.
function(carried_interface kind variable)
  if(kind STREQUAL "generator")
    set(${variable} runtime/generator.h PARENT_SCOPE)
  else()
    set(${variable} runtime/checker_runtime.h PARENT_SCOPE)
  endif()
endfunction()
