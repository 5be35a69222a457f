#!/bin/sh
# Doxygen's filter for the Markdown pages (docs/Doxyfile): the anchors that
# GitHub gives the reference's headings ("## WriteScreenPng and WritePng" is
# #writescreenpng-and-writepng) become Doxygen labels, and the guide's links
# into the reference (reference.md#dchar) point at those labels, their
# words plain (this Doxygen shows backticks in a link's words as they are).
#   doxygen_markdown.sh FILE
case "$1" in
  *reference.md)
    awk '/^## / {
      slug = tolower(substr($0, 4))
      gsub(/[^a-z0-9 _-]/, "", slug)
      gsub(/ /, "-", slug)
      print $0 " {#" slug "}"
      next
    }
    { print }' "$1" ;;
  *) sed -e 's/\[`\([^`]*\)`\](reference\.md#/[\1](#/g' -e 's/](reference\.md#/](#/g' "$1" ;;
esac
