# cmake -DCMARK=cmark -DIN=README.md -DOUT=README.html -DTITLE=text [-DNAME=README] -P dorvenMarkdownPage.cmake
#
# A Markdown file as a page of its own: cmark's HTML in a page with the
# site's colours. Raw HTML in the file is left out (cmark's safe mode).
if(NOT NAME)
  set(NAME README)
endif()
execute_process(COMMAND ${CMARK} --to html --smart ${IN} OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmark could not render ${IN}")
endif()
file(WRITE ${OUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${TITLE}: ${NAME}</title>
<style>
body { margin: 0 auto; max-width: 50em; padding: 1em; background: #111; color: #ccc;
  font: 15px/1.5 system-ui, sans-serif; }
a { color: #9bd; }
pre, code { background: #1b1b1b; }
pre { padding: 0.5em; overflow: auto; }
table { border-collapse: collapse; }
td, th { border: 1px solid #333; padding: 0.2em 0.5em; vertical-align: top; }
img { max-width: 100%; }
</style>
</head>
<body>
<p><a href=\"./\">Back to the page</a></p>
${body}</body>
</html>
")
