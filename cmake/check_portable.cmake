# cmake -DDIR=folder -P check_portable.cmake: fails when a source of the
# folder includes or calls what a browser build does not have (CLI11,
# libpng, SDL, POSIX headers) or opens files of its own.
file(GLOB_RECURSE sources "${DIR}/*.cpp" "${DIR}/*.hpp")
set(forbidden
  "#include <CLI/" "#include <png.h>" "#include <SDL" "#include <unistd.h>" "#include <sys/"
  "#include <fcntl.h>" "#include <signal.h>" "#include <csignal>" "#include <fstream>"
  "fopen(" "isatty(" "chdir(" "getenv(")
set(found "")
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  foreach(word IN LISTS forbidden)
    string(FIND "${text}" "${word}" at)
    if(NOT at EQUAL -1)
      string(APPEND found "  ${source}: ${word}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Not portable:\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of ${DIR} portable")
