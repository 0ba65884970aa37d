# The "format" target: clang-format -i over every .h/.cpp/.c of src, tests and bench, with the
# repository's .clang-format. Run it by hand ("ninja format"); no build depends on it. The "format"
# test (tests/CMakeLists.txt) runs the same list with CHECK=ON: it changes nothing and fails on the
# first file whose formatting drifted.
# Included from the top CMakeLists.txt this adds the target; the target runs this file as a script
# (cmake -P), which lists the files when it runs, so a file added since configuring is formatted too.
if(CMAKE_SCRIPT_MODE_FILE)
  set(sources)
  foreach(folder src tests bench)
    file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.c)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  list(LENGTH sources count)
  if(CHECK)
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${sources} WORKING_DIRECTORY ${ROOT}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "clang-format: há arquivos fora da formatação (veja acima); corrija com \"ninja -C build format\"")
    endif()
    message(STATUS "clang-format: ${count} arquivos formatados")
    return()
  endif()
  execute_process(COMMAND ${CLANG_FORMAT} -i --style=file ${sources} WORKING_DIRECTORY ${ROOT}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-format terminou com ${status}")
  endif()
  message(STATUS "clang-format: ${count} arquivos")
  return()
endif()

find_program(CLANG_FORMAT NAMES clang-format clang-format-19 clang-format-18 clang-format-17 clang-format-16
                                clang-format-15 clang-format-14)
if(CLANG_FORMAT)
  add_custom_target(format
    COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "clang-format nos fontes de src, tests e bench"
    VERBATIM)
else()
  add_custom_target(format
    COMMAND ${CMAKE_COMMAND} -E echo "relatorios: clang-format não encontrado (pacote clang-format)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
