# moc runs for the libraries that link the widgets only. The layers below them have no QObject, and
# moc's output for a library, even empty, is one more file to compile with the precompiled headers
# (about a second each, in fourteen libraries). A QObject added below the widgets fails to link
# ("undefined reference to `vtable for ...'"): its library then needs AUTOMOC ON.

# relatorios_moc_for_widgets_only(): called once, after every target of src/ is made.
function(relatorios_moc_for_widgets_only)
  relatorios_program_targets(targets)
  foreach(target IN LISTS targets)
    relatorios_links(${target} Qt6::Widgets widgets)
    if(NOT widgets)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
