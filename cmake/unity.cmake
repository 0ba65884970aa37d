# Unity builds of the program's libraries. Compiling a file here is mostly the toolkit's headers and
# the inline code they bring, parsed and optimised again in every file; a library compiled as a few
# large files pays that once per batch, which roughly halves the processor time of a first build
# (bench/BUILD.md). The price is on incremental work: a change recompiles its whole batch, and a name
# defined in an anonymous namespace must be unique in its library (two files' helpers meet in one
# batch). Developers who rebuild often turn it off: cmake -B build -DRELATORIOS_UNITY_BUILD=OFF.
# Each file still compiles alone: the nopch check (cmake/nopch.cmake) and the Windows portability
# check compile every source on its own.

option(RELATORIOS_UNITY_BUILD "Compile the program's libraries as unity batches" ON)
# 16 makes every library one batch today (the largest has 16 sources) and no batch costs much over 15 s
# of processor, so the two cores of a small machine stay busy until the link.
set(RELATORIOS_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch (0: one batch per library)")

# relatorios_unity_build(): called once, after every target of src/ is made.
function(relatorios_unity_build)
  if(NOT RELATORIOS_UNITY_BUILD)
    return()
  endif()
  relatorios_program_targets(targets)
  foreach(target IN LISTS targets)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RELATORIOS_UNITY_BATCH_SIZE})
  endforeach()
endfunction()
