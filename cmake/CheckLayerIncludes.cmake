# cmake -DROOT=<tree> [-DEXPECTED=<file>] -P CheckLayerIncludes.cmake
#
# Checks that every source of src/ and host/ under ROOT includes only its own
# layer and the layers below it. Layers by rank, lowest first; layers of one
# rank are peers and include none of each other:
#   framework, platform, syntax, languages | preferences, model, view, server, host
# A subfolder belongs to its layer. Subfolders named widget, dialogs,
# forms or print hold the layer's Qt user interface: they may include the
# headless parts of their layer and everything below, while no headless
# folder of the layers below view includes any of them. The framework's dialog
# bases stand above the platform, whose Qt conversions they use.
#
# Prints one line per offending include; fails unless those lines are
# exactly the ones of EXPECTED (none without it).

cmake_minimum_required(VERSION 3.25)

set(ranks framework 0 platform 10 syntax 20 languages 30 preferences 30 model 35 view 40 server 50 host 60)
set(framework_ui_rank 15)
set(ui_folders widget dialogs forms print)
set(view_rank 40)

# The layer of a folder ("src/platform/memo/widget", "host"): its name, rank
# and whether it is a user-interface folder; rank -1 for no layer.
function(layer_of folder out_name out_rank out_ui)
  string(REGEX REPLACE "^src/" "" path "${folder}")
  string(REPLACE "/" ";" parts "${path}")
  list(GET parts 0 name)
  list(FIND ranks "${name}" at)
  set(rank -1)
  if(at GREATER_EQUAL 0 AND NOT (name STREQUAL "host" AND NOT folder MATCHES "^host"))
    math(EXPR at "${at} + 1")
    list(GET ranks ${at} rank)
  endif()
  set(ui FALSE)
  list(REMOVE_AT parts 0)
  foreach(part IN LISTS parts)
    if(part IN_LIST ui_folders)
      set(ui TRUE)
    endif()
  endforeach()
  if(ui AND name STREQUAL "framework")
    set(rank ${framework_ui_rank})
  endif()
  set(${out_name} "${name}" PARENT_SCOPE)
  set(${out_rank} ${rank} PARENT_SCOPE)
  set(${out_ui} ${ui} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/host/*.h"
     "${ROOT}/host/*.cpp")
list(SORT sources)
set(found "")
foreach(source IN LISTS sources)
  get_filename_component(folder "${source}" DIRECTORY)
  layer_of("${folder}" name rank ui)
  if(rank EQUAL -1)
    list(APPEND found "${source}: no layer has the folder ${folder}")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    get_filename_component(included_folder "${included}" DIRECTORY)
    if(NOT included_folder MATCHES "^host")
      set(included_folder "src/${included_folder}")
    endif()
    layer_of("${included_folder}" included_name included_rank included_ui)
    if(included_rank EQUAL -1)
      continue()  # not one of ours
    endif()
    if(included_rank GREATER rank OR (included_rank EQUAL rank AND NOT included_name STREQUAL name))
      list(APPEND found "${source}: includes ${included}, a layer not below ${name}")
    elseif(included_ui AND NOT ui AND rank LESS view_rank)
      list(APPEND found "${source}: includes ${included}, user interface in a headless folder")
    endif()
  endforeach()
endforeach()

set(expected "")
if(EXPECTED)
  file(STRINGS "${EXPECTED}" expected)
endif()
foreach(line IN LISTS found)
  message("${line}")
endforeach()
if(NOT found STREQUAL expected)
  list(JOIN expected "\n" expected_text)
  message(FATAL_ERROR "layer includes differ from what is expected:\n${expected_text}")
endif()
