# dorven_add_web_page(TARGET program
#                     [SITE folder]        # default: <build folder>/<program>-site
#                     [TITLE text]         # the page's title and heading (default: the target's name)
#                     [HELP text]          # a line under the screen: the program's keys
#                     [ENDED text]         # shown when the program ends (default "The program has ended")
#                     [ABOUT text]         # a line beside the title, and the page's description
#                     [README file]        # Markdown, linked from the page as README.html (needs cmark)
#                     [REFERENCE file]     # Markdown, linked as reference.html (needs cmark), with the
#                                          # pictures of the folder of its name beside it (reference/*.png)
#                     [SOURCE_URL address] # the "Source" link (default: DORVEN_SOURCE_URL; none: no link)
#                     [DATA file...]       # files put in the program's working folder (BINARY.BIN, ...)
#                     [DEPENDS target...]  # targets that make the DATA files
#                     [MODES]              # offer the screen-mode chooser (the program reads /S=N)
#                     [PROGRAMS name label folder...]) # a program chooser over sibling pages
#
# PROGRAMS names pages that offer each other, by a chooser and by the
# address's program=name: each one's name, its label in the chooser and its
# folder from this page ("." is this page; the first is the one an unknown
# name gets).
#
# For an emscripten build: links the program as a page's script (its main
# calls RunProgramMain, which reads the page's address query), and makes the
# site folder with index.html (page_start.js written into it), style.css,
# page.js, screenshot.js, README.html when there is a README, the
# program's .js and .wasm (each also gzip'd: the page unpacks them itself, so
# a server that compresses nothing still sends a quarter of the bytes) and
# the DATA files, ready for any static web server. The target
# `<program>_site` (built by default) copies the files.
set(_DORVEN_WEB_PAGE_FILES "${CMAKE_CURRENT_LIST_DIR}/web" CACHE INTERNAL "")
set(_DORVEN_MARKDOWN_PAGE "${CMAKE_CURRENT_LIST_DIR}/dorvenMarkdownPage.cmake" CACHE INTERNAL "")
if(DEFINED DORVEN_WEB_PAGE_FILES)   # the source tree's own copy
  set(_DORVEN_WEB_PAGE_FILES "${DORVEN_WEB_PAGE_FILES}" CACHE INTERNAL "")
endif()

function(dorven_add_web_page)
  # PARSE_ARGV keeps a semicolon inside a text (the HELP line has some).
  cmake_parse_arguments(PARSE_ARGV 0 W "MODES" "TARGET;SITE;TITLE;HELP;ENDED;ABOUT;README;REFERENCE;SOURCE_URL"
                        "DATA;DEPENDS;PROGRAMS")
  if(NOT W_TARGET)
    message(FATAL_ERROR "dorven_add_web_page: TARGET is needed")
  endif()
  if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "dorven_add_web_page: the page is built with emscripten (emcmake cmake ...)")
  endif()
  if(NOT W_SITE)
    set(W_SITE ${CMAKE_CURRENT_BINARY_DIR}/${W_TARGET}-site)
  endif()
  if(NOT W_TITLE)
    set(W_TITLE ${W_TARGET})
  endif()
  if(NOT W_ENDED)
    set(W_ENDED "The program has ended")
  endif()
  if(NOT DEFINED W_SOURCE_URL)
    set(W_SOURCE_URL "${DORVEN_SOURCE_URL}")
  endif()
  set(files ${_DORVEN_WEB_PAGE_FILES})

  set_target_properties(${W_TARGET} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${W_SITE})
  # The program's loop never returns to the browser: ASYNCIFY lets it give
  # the browser its turns from inside. The calls through which a C++
  # exception can pass (invoke_*) may be on the stack of such a turn.
  target_compile_options(${W_TARGET} PRIVATE -fexceptions)
  target_link_options(${W_TARGET} PRIVATE
    -fexceptions
    -sASYNCIFY=1
    "-sASYNCIFY_IMPORTS=['invoke_*','dorven_page_yield','dorven_page_wait_for_key','dorven_page_sleep']"
    -sASYNCIFY_STACK_SIZE=65536
    -sDISABLE_EXCEPTION_CATCHING=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")

  # index.html names the script, the data files and the page's words.
  set(DORVEN_PAGE_TITLE "${W_TITLE}")
  set(DORVEN_PAGE_HELP "${W_HELP}")
  set(DORVEN_PAGE_ENDED "${W_ENDED}")
  set(DORVEN_PAGE_SCRIPT "${W_TARGET}.js")
  set(DORVEN_PAGE_WASM "${W_TARGET}.wasm")
  set(DORVEN_PAGE_ABOUT "${W_ABOUT}")
  set(DORVEN_SOURCE_URL "${W_SOURCE_URL}")
  # The line beside the title: the words and the README and Source links,
  # or nothing when there are none.
  set(DORVEN_PAGE_DESCRIPTION "")
  if(W_ABOUT)
    set(DORVEN_PAGE_DESCRIPTION "<meta name=\"description\" content=\"${W_ABOUT}\">\n")
  endif()
  set(links "")
  if(W_README)
    list(APPEND links "<a id=\"readme\" href=\"README.html\">README</a>")
  endif()
  if(W_REFERENCE)
    list(APPEND links "<a id=\"reference\" href=\"reference.html\">Library reference</a>")
  endif()
  if(W_SOURCE_URL)
    list(APPEND links "<a id=\"source\" href=\"${W_SOURCE_URL}\">Source</a>")
  endif()
  list(JOIN links " &middot; " links)
  set(DORVEN_PAGE_ABOUT_LINE "")
  if(W_ABOUT OR links)
    set(DORVEN_PAGE_ABOUT_LINE "    <p id=\"about\">${W_ABOUT}\n      ${links}</p>\n")
  endif()
  set(DORVEN_PAGE_MODES " hidden")
  if(W_MODES)
    set(DORVEN_PAGE_MODES "")
  endif()
  # The program chooser's options: the name, the page's folder, the label.
  set(DORVEN_PAGE_PROGRAMS_HIDDEN " hidden")
  set(DORVEN_PAGE_PROGRAMS "")
  set(programs)
  list(LENGTH W_PROGRAMS count)
  math(EXPR rest "${count} % 3")
  if(rest)
    message(FATAL_ERROR "dorven_add_web_page: PROGRAMS takes a name, a label and a folder for each page")
  endif()
  if(count)
    set(DORVEN_PAGE_PROGRAMS_HIDDEN "")
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 3)
      math(EXPR l "${i} + 1")
      math(EXPR f "${i} + 2")
      list(GET W_PROGRAMS ${i} name)
      list(GET W_PROGRAMS ${l} label)
      list(GET W_PROGRAMS ${f} folder)
      string(TOLOWER "${name}" name)
      string(REGEX REPLACE "/+$" "" folder "${folder}")
      string(APPEND DORVEN_PAGE_PROGRAMS "<option value=\"${name}\" data-href=\"${folder}/\">${label}</option>")
      list(APPEND programs "{ name: \"${name}\", href: \"${folder}/\" }")
    endforeach()
  endif()
  list(JOIN programs ", " DORVEN_PAGE_PROGRAM_LIST)
  set(names)
  foreach(f IN LISTS W_DATA)
    get_filename_component(name ${f} NAME)
    list(APPEND names "\"${name}\"")
  endforeach()
  list(JOIN names ", " DORVEN_PAGE_DATA)
  # The page's first moments are in index.html itself: they wait for no
  # download (page_start.js says what they are).
  file(READ ${files}/page_start.js DORVEN_PAGE_START)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files}/page_start.js)
  configure_file(${files}/index.html.in ${W_SITE}/index.html @ONLY)

  set(out ${W_SITE}/index.html)
  # The plain files stay for browsers without DecompressionStream.
  add_custom_command(TARGET ${W_TARGET} POST_BUILD
    COMMAND gzip -9 -n -f -k ${W_SITE}/${W_TARGET}.wasm ${W_SITE}/${W_TARGET}.js
    VERBATIM)
  foreach(f style.css page.js screenshot.js)
    add_custom_command(OUTPUT ${W_SITE}/${f}
      COMMAND ${CMAKE_COMMAND} -E copy ${files}/${f} ${W_SITE}/${f}
      DEPENDS ${files}/${f})
    list(APPEND out ${W_SITE}/${f})
  endforeach()
  foreach(f IN LISTS W_DATA)
    get_filename_component(name ${f} NAME)
    add_custom_command(OUTPUT ${W_SITE}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${f} ${W_SITE}/${name}
      DEPENDS ${f} ${W_DEPENDS})
    list(APPEND out ${W_SITE}/${name})
  endforeach()
  # The README and the reference as pages of the site, rendered from their
  # Markdown by cmark.
  if(W_README OR W_REFERENCE)
    find_program(DORVEN_CMARK cmark)
    if(NOT DORVEN_CMARK)
      message(FATAL_ERROR "dorven_add_web_page: README and REFERENCE need cmark (Debian's package cmark)")
    endif()
  endif()
  foreach(page README reference)
    string(TOUPPER ${page} arg)
    if(W_${arg})
      add_custom_command(OUTPUT ${W_SITE}/${page}.html
        COMMAND ${CMAKE_COMMAND} -DCMARK=${DORVEN_CMARK} -DIN=${W_${arg}} -DOUT=${W_SITE}/${page}.html
                "-DTITLE=${W_TITLE}" -DNAME=${page} -P ${_DORVEN_MARKDOWN_PAGE}
        DEPENDS ${W_${arg}} ${_DORVEN_MARKDOWN_PAGE})
      list(APPEND out ${W_SITE}/${page}.html)
    endif()
  endforeach()
  if(W_REFERENCE)
    # The pictures the reference shows, at the paths it names them by.
    get_filename_component(dir ${W_REFERENCE} DIRECTORY)
    get_filename_component(stem ${W_REFERENCE} NAME_WE)
    file(GLOB pictures CONFIGURE_DEPENDS ${dir}/${stem}/*.png)
    foreach(f IN LISTS pictures)
      get_filename_component(name ${f} NAME)
      add_custom_command(OUTPUT ${W_SITE}/${stem}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${f} ${W_SITE}/${stem}/${name}
        DEPENDS ${f})
      list(APPEND out ${W_SITE}/${stem}/${name})
    endforeach()
  endif()
  add_custom_target(${W_TARGET}_site ALL DEPENDS ${out})
endfunction()
