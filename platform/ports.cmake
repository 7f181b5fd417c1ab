# Discovery of the serial ports present and what hardware is behind them, for the port list.
add_library(quivo_ports STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ports_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_name_rule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_details_linux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_description.cpp
)
target_include_directories(quivo_ports PUBLIC ${CMAKE_CURRENT_LIST_DIR})
