# The Windows portability check: every source of src/ compiled by MinGW-w64 for Windows, syntax only,
# against the toolkit's headers (those of this machine's Qt: the same public headers a Windows Qt
# has, read with the Windows target's macros). The "portability" target compiles what changed since
# its last run, in parallel; the "portability_windows" test runs it (tools/portability/check.sh).

find_program(RELATORIOS_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)

# relatorios_portability_link(DIR HEADER...): links the headers (files or folders) of DIR into the
# check's own include folder. Libraries whose headers sit in the system's include folder beside
# POSIX headers (sqlite3.h in /usr/include) are reached this way, so the system folder itself, with
# its unistd.h, is never on the Windows compiler's path.
function(relatorios_portability_link dir)
  foreach(header ${ARGN})
    file(CREATE_LINK ${dir}/${header} ${CMAKE_BINARY_DIR}/portability/include/${header} SYMBOLIC)
  endforeach()
endfunction()

# relatorios_portability_check(): called once, after every target of src/ is made.
function(relatorios_portability_check)
  set(dir ${CMAKE_BINARY_DIR}/portability)
  if(NOT RELATORIOS_MINGW_CXX)
    message(WARNING "x86_64-w64-mingw32-g++ não encontrado: o teste portability_windows vai falhar "
                    "(pacote g++-mingw-w64-x86-64-posix, instalado por scripts/setup.sh).")
    add_test(NAME portability_windows COMMAND ${CMAKE_COMMAND} -E env
             sh -c "echo 'falta o compilador x86_64-w64-mingw32-g++ (g++-mingw-w64-x86-64-posix)' >&2; exit 1")
    return()
  endif()

  file(MAKE_DIRECTORY ${dir}/include)
  relatorios_portability_link(${SQLite3_INCLUDE_DIRS} sqlite3.h)
  find_path(RELATORIOS_XLSXWRITER_INCLUDE xlsxwriter.h HINTS ${XLSXWRITER_INCLUDE_DIRS})
  relatorios_portability_link(${RELATORIOS_XLSXWRITER_INCLUDE} xlsxwriter.h xlsxwriter)
  relatorios_portability_link(${PostgreSQL_INCLUDE_DIR} libpq-fe.h postgres_ext.h pg_config_ext.h)

  set(includes -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_BINARY_DIR}/generated -isystem${dir}/include)
  # Qt Charts is found by the folder that uses it; its headers are wanted here too.
  find_package(Qt6 REQUIRED COMPONENTS Charts)
  foreach(module Core Gui Widgets PrintSupport Charts)
    get_target_property(module_includes Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(include IN LISTS module_includes)
      # The Linux mkspec's platform definitions give way to Windows' own, from the same Qt.
      string(REGEX REPLACE "/mkspecs/[^/]+$" "/mkspecs/win32-g++" include "${include}")
      list(APPEND includes -isystem${include})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES includes)

  # The moc output a source includes ("ualerta.moc") sits in its target's autogen folder.
  relatorios_targets(${CMAKE_SOURCE_DIR} targets)
  set(autogen "")
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(source_dir ${target} SOURCE_DIR)
    # (The autogen targets are made when the build files are written: named here, not looked up.)
    if(automoc AND source_dir MATCHES "^${CMAKE_SOURCE_DIR}/src(/|$)")
      get_target_property(binary ${target} BINARY_DIR)
      list(APPEND includes -I${binary}/${target}_autogen/include)
      list(APPEND autogen ${target}_autogen)
    endif()
  endforeach()

  # As Qt's win32-g++ mkspec compiles: wide Windows calls. Warnings are errors: this is the only
  # place the Windows branches are compiled before a Windows build.
  set(flags -std=gnu++20 -fsyntax-only -Wall -Wextra -Werror -DUNICODE -D_UNICODE -DWIN32 -DQT_NO_DEBUG
      ${includes})

  # The Qt and standard headers every file uses, parsed once (the build's own precompiled set).
  set(pch ${dir}/pch.h)
  set(pch_text "")
  foreach(header ${RELATORIOS_PCH_WIDGETS})
    string(APPEND pch_text "#include ${header}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${pch} CONTENT "${pch_text}")
  list(REMOVE_ITEM flags -fsyntax-only)
  add_custom_command(OUTPUT ${pch}.gch
    COMMAND ${RELATORIOS_MINGW_CXX} ${flags} -x c++-header -c ${pch} -o ${pch}.gch
    DEPENDS ${pch} COMMENT "Windows (MinGW): cabeçalhos pré-compilados" VERBATIM)
  list(APPEND flags -fsyntax-only -include ${pch})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
  set(stamps "")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/src ${source})
    set(stamp ${dir}/src/${name}.ok)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${RELATORIOS_MINGW_CXX} ${flags} -MD -MF ${stamp}.d -MT ${stamp} ${source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${source} ${pch}.gch DEPFILE ${stamp}.d
      COMMENT "Windows (MinGW): src/${name}" VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  # The executables' icon and version resource, as the Windows build compiles it.
  find_program(RELATORIOS_MINGW_WINDRES NAMES x86_64-w64-mingw32-windres REQUIRED)
  set(RELATORIOS_ICO ${CMAKE_SOURCE_DIR}/resources/relatorios.ico)
  set(RELATORIOS_FILE_NAME relatorios.exe)
  configure_file(${CMAKE_SOURCE_DIR}/resources/relatorios.rc.in ${dir}/relatorios.rc @ONLY)
  add_custom_command(OUTPUT ${dir}/relatorios.res
    COMMAND ${RELATORIOS_MINGW_WINDRES} -O coff -i ${dir}/relatorios.rc -o ${dir}/relatorios.res
    DEPENDS ${dir}/relatorios.rc ${RELATORIOS_ICO}
    COMMENT "Windows (MinGW): recurso de versão e ícone" VERBATIM)
  list(APPEND stamps ${dir}/relatorios.res)

  add_custom_target(portability DEPENDS ${stamps})
  if(autogen)
    add_dependencies(portability ${autogen})
  endif()

  add_test(NAME portability_windows COMMAND ${CMAKE_SOURCE_DIR}/tools/portability/check.sh
           ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR})
  # It builds in build/, as the package test's cpack does: the two never run together.
  set_tests_properties(portability_windows PROPERTIES RESOURCE_LOCK build_tree)
endfunction()
