# Every source of src/ compiled once more without the precompiled headers (cmake/precompiled.cmake): a
# file that names a Qt class it does not include compiles in the build only because a precompiled header
# brought it, and would break the day that set changes. The "nopch" target compiles what changed since
# its last run (an object per source, unoptimised, with the headers it read as dependencies), in
# parallel; the "nopch" test runs it. The objects go through the build's compiler launcher (ccache,
# scripts/setup.sh), so a fresh clone finds them in the cache another clone or run left there.

# relatorios_nopch_check(): called once, after every target of src/ is made.
function(relatorios_nopch_check)
  set(dir ${CMAKE_BINARY_DIR}/nopch)
  relatorios_program_targets(targets)
  set(objects "")
  set(autogen "")
  foreach(target IN LISTS targets)
    # The target's own include folders and definitions, those of the libraries it links included.
    set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    set(flags -std=gnu++20 -fPIC -O0 -g0 -w "$<$<BOOL:${includes}>:-I$<JOIN:${includes},$<SEMICOLON>-I>>"
              "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},$<SEMICOLON>-D>>")
    # (Its autogen folder, where a source finds its "x.moc", is among them; it must be made first.)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      list(APPEND autogen ${target}_autogen)
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      if(NOT source MATCHES "\\.cpp$" OR NOT source MATCHES "^${CMAKE_SOURCE_DIR}/src/")
        continue()
      endif()
      file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/src ${source})
      set(object ${dir}/${name}.o)
      if(object IN_LIST objects) # a source of two targets (the Windows console program) once
        continue()
      endif()
      add_custom_command(OUTPUT ${object}
        COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${flags} -MD -MF ${object}.d -c ${source}
                -o ${object}
        DEPENDS ${source} DEPFILE ${object}.d
        COMMENT "Sem cabeçalhos pré-compilados: src/${name}" COMMAND_EXPAND_LISTS VERBATIM)
      list(APPEND objects ${object})
    endforeach()
  endforeach()
  add_custom_target(nopch DEPENDS ${objects})
  if(autogen)
    add_dependencies(nopch ${autogen})
  endif()
endfunction()
