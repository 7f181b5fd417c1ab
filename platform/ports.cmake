# Discovery of the serial ports present, for the dialog's port list.
add_library(quivo_ports STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ports_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_name_rule.cpp
)
target_include_directories(quivo_ports PUBLIC ${CMAKE_CURRENT_LIST_DIR})
