# Reads every #include "..." line of the source tree SRC and fails when one
# reaches a folder that its own folder may not use. Then reads the
# parvelonde_library(...) lines of SRC/CMakeLists.txt and fails when a library
# links one of ours that its files never include from, links upward or
# sideways, or includes from a library it does not link itself. Run with
#   cmake -DSRC=<folder> -P CheckLayers.cmake
#
# The layers, lowest first: platform/core <- modules <- data;
# platform/core <- platform <- shell; platform and modules <- pageview;
# shell, pageview and data <- the windows <- app <- main.
# Windows (mainwindow, canvas, editor, packages, pdfviewer) never include one
# another; only app, which makes them, and main.cpp include window headers.
cmake_minimum_required(VERSION 3.25)
if(NOT SRC)
  message(FATAL_ERROR "Give the source folder as -DSRC=<folder>.")
endif()
# A relative folder is taken from the working folder, as a shell user means it.
get_filename_component(SRC "${SRC}" ABSOLUTE)

set(windows mainwindow canvas editor packages pdfviewer)
set(window_uses pageview shell platform platform/core modules data)

set(allowed_platform/core platform/core)
set(allowed_platform platform platform/core)
set(allowed_modules modules platform/core)
set(allowed_data data modules platform/core)
set(allowed_shell shell platform platform/core)
set(allowed_pageview pageview platform platform/core modules)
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
# uses_<layer>: the other layers that the layer's files include from.
foreach(layer ${known})
  set(uses_${layer} "")
endforeach()
foreach(file ${files})
  layer_of(${file} from)
  # The top files may include anything; so may the application, whose
  # includes are still read for its link line.
  if(from STREQUAL "")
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
    if(NOT to STREQUAL from)
      list(APPEND uses_${from} ${to})
    endif()
    if(from STREQUAL "app")
      continue()
    endif()
    if(NOT to IN_LIST allowed_${from})
      string(JOIN ", " uses ${allowed_${from}})
      message(NOTICE "${file}: includes \"${target}\", but ${from} may use only ${uses}")
      math(EXPR breaks "${breaks} + 1")
    endif()
  endforeach()
endforeach()

# The link lines. A library is named by parvelonde_library(<name> src/<folder>
# <links>...); a link with "::" is a Qt or system library and is not checked.
set(link_breaks 0)
set(cmake_file ${SRC}/CMakeLists.txt)
if(NOT EXISTS ${cmake_file})
  message(NOTICE "${cmake_file} is missing: its link lines cannot be checked.")
  math(EXPR link_breaks "${link_breaks} + 1")
else()
  file(READ ${cmake_file} text)
  # Drop comments, so a parenthesis in one cannot end a call.
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "parvelonde_library\\([^)]*\\)" calls "${text}")
  set(names "")
  foreach(call ${calls})
    string(REGEX REPLACE "^parvelonde_library\\(|\\)$" "" call "${call}")
    string(REGEX REPLACE "[ \t\r\n]+" ";" call "${call}")
    list(FILTER call EXCLUDE REGEX "^$")
    list(POP_FRONT call name folder)
    string(REGEX REPLACE "^src/" "" layer_${name} "${folder}")
    list(APPEND names ${name})
    set(links_${name} ${call})
  endforeach()
  foreach(name ${names})
    set(layer ${layer_${name}})
    if(NOT layer IN_LIST known)
      message(NOTICE "${name}: the folder ${layer} has no place in the layers; add it to ${CMAKE_CURRENT_LIST_FILE}.")
      math(EXPR link_breaks "${link_breaks} + 1")
      continue()
    endif()
    set(linked "")
    foreach(link ${links_${name}})
      if(link MATCHES "::" OR NOT link IN_LIST names)
        continue()
      endif()
      set(to ${layer_${link}})
      list(APPEND linked ${to})
      if(NOT layer STREQUAL "app" AND NOT to IN_LIST allowed_${layer} OR to STREQUAL layer)
        string(JOIN ", " uses ${allowed_${layer}})
        message(NOTICE "${name} links ${link}, but ${layer} may use only ${uses}")
        math(EXPR link_breaks "${link_breaks} + 1")
      elseif(NOT to IN_LIST uses_${layer})
        message(NOTICE "${name} links ${link}, but no file of ${layer} includes from ${to}")
        math(EXPR link_breaks "${link_breaks} + 1")
      endif()
    endforeach()
    # An include that only builds through another library's link: the
    # include lines above already report the ones the layers forbid.
    list(REMOVE_DUPLICATES uses_${layer})
    foreach(to ${uses_${layer}})
      if(NOT to IN_LIST linked AND (layer STREQUAL "app" OR to IN_LIST allowed_${layer}))
        message(NOTICE "${name}: its files include from ${to}, which it does not link")
        math(EXPR link_breaks "${link_breaks} + 1")
      endif()
    endforeach()
  endforeach()
endif()

if(breaks GREATER 0 OR link_breaks GREATER 0)
  message(FATAL_ERROR "${breaks} include line(s) and ${link_breaks} link edge(s) break the layers.")
endif()
message(STATUS "Every include line and every link edge keeps to the layers.")
