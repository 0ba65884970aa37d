# Precompiled headers. Parsing the Qt and standard headers is about half of compiling a file here, so
# they are parsed once for the whole build instead of once per file: one header set without widgets
# and one with them, each compiled once (by pch_core and pch_widgets) and reused by every target of
# its kind. A target gets the widget set only if it links Qt6::Widgets, so a layer below the widgets
# still fails to compile if it names one. The two owners have the compile options every target has
# (GCC refuses a precompiled header made with other options, and says so with -Winvalid-pch).

set(RELATORIOS_PCH_CORE
  <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <utility> <vector>
  <QDate> <QDateTime> <QDir> <QFile> <QHash> <QList> <QObject> <QPointer> <QString> <QStringList>
  <QVariant>
)
set(RELATORIOS_PCH_WIDGETS ${RELATORIOS_PCH_CORE}
  <QApplication> <QDialog> <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPushButton>
  <QRadioButton> <QVBoxLayout> <QWidget>
)

# relatorios_links(TARGET LIBRARY OUT): whether TARGET links LIBRARY, directly or through others.
function(relatorios_links target library out)
  set(seen "")
  get_target_property(pending ${target} LINK_LIBRARIES)
  while(pending)
    list(POP_FRONT pending lib)
    if(lib STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(next ${lib} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND pending ${next})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# relatorios_targets(DIR OUT): the targets made in DIR and the folders below it.
function(relatorios_targets dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    relatorios_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# relatorios_program_targets(OUT): the libraries and executables that src/ makes (the program's code).
function(relatorios_program_targets out)
  relatorios_targets(${CMAKE_SOURCE_DIR} targets)
  set(program "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" AND source_dir MATCHES "^${CMAKE_SOURCE_DIR}/src(/|$)")
      list(APPEND program ${target})
    endif()
  endforeach()
  set(${out} ${program} PARENT_SCOPE)
endfunction()

# relatorios_precompile_headers(): called once, after every target is made.
function(relatorios_precompile_headers)
  set(empty ${CMAKE_BINARY_DIR}/generated/pch_empty.cpp)
  file(WRITE ${empty} "")
  add_library(pch_core OBJECT ${empty})
  target_link_libraries(pch_core PRIVATE Qt6::Core)
  target_precompile_headers(pch_core PRIVATE ${RELATORIOS_PCH_CORE})
  add_library(pch_widgets OBJECT ${empty})
  target_link_libraries(pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(pch_widgets PRIVATE ${RELATORIOS_PCH_WIDGETS})
  set_target_properties(pch_core pch_widgets PROPERTIES AUTOMOC OFF)

  relatorios_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR disabled)
      continue()
    endif()
    relatorios_links(${target} Qt6::Widgets widgets)
    relatorios_links(${target} Qt6::Core core)
    if(widgets)
      target_precompile_headers(${target} REUSE_FROM pch_widgets)
    elseif(core)
      target_precompile_headers(${target} REUSE_FROM pch_core)
    else()
      continue()
    endif()
    # A file with options of its own (such as -frounding-math) cannot use the shared header.
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      get_source_file_property(options ${source} DIRECTORY ${source_dir} COMPILE_OPTIONS)
      if(options)
        set_source_files_properties(${source} DIRECTORY ${source_dir} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
