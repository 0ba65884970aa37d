# The "format" target: clang-format -i over every .h/.cpp/.c of src, tests and bench, with the
# repository's .clang-format. Run it by hand ("ninja format"); no build or test depends on it.
find_program(CLANG_FORMAT NAMES clang-format clang-format-19 clang-format-18 clang-format-17 clang-format-16
                                clang-format-15 clang-format-14)
if(CLANG_FORMAT)
  file(GLOB_RECURSE FORMAT_SOURCES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.c
       ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.c
       ${CMAKE_SOURCE_DIR}/bench/*.h ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.c)
  add_custom_target(format
    COMMAND ${CLANG_FORMAT} -i --style=file ${FORMAT_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "clang-format nos fontes de src, tests e bench"
    VERBATIM)
else()
  add_custom_target(format
    COMMAND ${CMAKE_COMMAND} -E echo "relatorios: clang-format não encontrado (pacote clang-format)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
