# Reads every #include "..." line of the source tree SRC and fails when one
# reaches a folder that its own folder may not use. Run with
#   cmake -DSRC=<folder> -P CheckLayers.cmake
#
# The layers, lowest first: platform/core <- modules <- data;
# platform/core <- platform <- shell <- pageview <- the windows <- app <- main.
# Windows (mainwindow, canvas, editor, packages, pdfviewer) never include one
# another; only app, which makes them, and main.cpp include window headers.
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "Give the source folder as -DSRC=<folder>.")
endif()

set(windows mainwindow canvas editor packages pdfviewer)
set(window_uses pageview shell platform platform/core modules data)

set(allowed_platform/core platform/core)
set(allowed_platform platform platform/core)
set(allowed_modules modules platform/core)
set(allowed_data data modules platform/core)
set(allowed_shell shell platform platform/core)
set(allowed_pageview pageview shell platform platform/core modules)
foreach(window ${windows})
  set(allowed_${window} ${window} ${window_uses})
endforeach()
set(known platform/core platform modules data shell pageview ${windows} app)

# The layer a path below SRC belongs to: "platform/core", a top folder, or
# "" for the files at the top (main.cpp).
function(layer_of path result)
  if(path MATCHES "^platform/core/")
    set(${result} platform/core PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
list(SORT files)
set(breaks 0)
foreach(file ${files})
  layer_of(${file} from)
  # The top files and the application may include anything.
  if(from STREQUAL "" OR from STREQUAL "app")
    continue()
  endif()
  if(NOT from IN_LIST known)
    message(NOTICE "${file}: the folder ${from} has no place in the layers; add it to ${CMAKE_CURRENT_LIST_FILE}.")
    math(EXPR breaks "${breaks} + 1")
    continue()
  endif()
  file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" target "${line}")
    if(target MATCHES "(^|/)\\.\\./")
      message(NOTICE "${file}: includes \"${target}\" by a relative path; name it from src/.")
      math(EXPR breaks "${breaks} + 1")
      continue()
    endif()
    # A name without a folder is a file of the includer's own folder.
    if(NOT target MATCHES "/")
      continue()
    endif()
    layer_of(${target} to)
    if(NOT to IN_LIST allowed_${from})
      string(JOIN ", " uses ${allowed_${from}})
      message(NOTICE "${file}: includes \"${target}\", but ${from} may use only ${uses}")
      math(EXPR breaks "${breaks} + 1")
    endif()
  endforeach()
endforeach()

if(breaks GREATER 0)
  message(FATAL_ERROR "${breaks} include line(s) break the layers.")
endif()
message(STATUS "Every include line keeps to the layers.")
