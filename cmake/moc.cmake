# moc runs for the libraries that link the widgets only. The layers below them have no QObject, and
# moc's output for a library, even empty, is one more file to compile with the precompiled headers
# (about a second each, in fourteen libraries). A QObject added below the widgets fails to link
# ("undefined reference to `vtable for ...'"): its library then needs AUTOMOC ON.

# relatorios_moc_for_widgets_only(): called once, after every target of src/ is made.
function(relatorios_moc_for_widgets_only)
  relatorios_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR NOT source_dir MATCHES "^${CMAKE_SOURCE_DIR}/src(/|$)")
      continue()
    endif()
    relatorios_links(${target} Qt6::Widgets widgets)
    if(NOT widgets)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
