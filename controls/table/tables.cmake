# The display tables of the controls: the table root and its layout, the board, the box of
# men, the captured men, the comment box, the move grid, the square objects, the chess font,
# the board picture and the controls' small utility module.
add_library(tables STATIC
  ${CMAKE_CURRENT_LIST_DIR}/bgenutil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cchessfont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cdiagram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctbl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctblboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctblbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctblcaptured.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctblcomments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctblgame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctblgrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctblsquare.cpp
)
target_include_directories(tables PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tables PUBLIC chess common_runtime common_util ui grid picture)

orvanta_test(NAME tables_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/tables_font_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/tables_layout_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/tests/tables_parts_test.cpp
  LIBS tables)
if(TARGET tables_tests)
  target_compile_definitions(tables_tests PRIVATE
    ORVANTA_FONT_FILE="${CMAKE_SOURCE_DIR}/platform/fonts/casefont.ttf")
endif()
