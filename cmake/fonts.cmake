# Finds the installed typefaces and links them among the generated resources, under Fonts/.

find_program(FC_LIST fc-list REQUIRED)

function(korvane_font resource pattern)
  execute_process(COMMAND ${FC_LIST} --format "%{file};" "${pattern}" OUTPUT_VARIABLE files)
  if(NOT files)
    message(FATAL_ERROR "The font \"${pattern}\" is not installed; see scripts/packages.txt.")
  endif()
  list(GET files 0 file)
  cmake_path(GET file EXTENSION LAST_ONLY extension)
  # Made during the build, so that the links come back along with the rest of a removed folder.
  set(link ${PROJECT_BINARY_DIR}/resources/generated/Fonts/${resource}${extension})
  add_custom_command(
    OUTPUT ${link}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/resources/generated/Fonts
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${file} ${link})
  set_property(GLOBAL APPEND PROPERTY korvane_font_links ${link})
endfunction()

korvane_font(Regular "League Spartan:style=Medium")
korvane_font(Bold "League Spartan:style=Bold")
korvane_font(RegularCjk "Noto Sans CJK JP:style=Regular")
korvane_font(BoldCjk "Noto Sans CJK JP:style=Bold")
get_property(font_links GLOBAL PROPERTY korvane_font_links)
add_custom_target(fonts DEPENDS ${font_links})
