# Finds the installed typefaces and links them among the generated resources, under Fonts/.

find_program(FC_LIST fc-list REQUIRED)

function(korvane_font resource pattern)
  execute_process(COMMAND ${FC_LIST} --format "%{file};" "${pattern}" OUTPUT_VARIABLE files)
  if(NOT files)
    message(FATAL_ERROR "The font \"${pattern}\" is not installed; see scripts/packages.txt.")
  endif()
  list(GET files 0 file)
  cmake_path(GET file EXTENSION LAST_ONLY extension)
  set(folder ${PROJECT_BINARY_DIR}/resources/generated/Fonts)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${file} ${folder}/${resource}${extension} SYMBOLIC)
endfunction()

korvane_font(Regular "League Spartan:style=Medium")
korvane_font(Bold "League Spartan:style=Bold")
korvane_font(RegularCjk "Noto Sans CJK JP:style=Regular")
korvane_font(BoldCjk "Noto Sans CJK JP:style=Bold")
