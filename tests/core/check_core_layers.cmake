# Fails when the core breaks its layering:
# - a file under src/core includes Qt, or pelvoro_core links it;
# - a file of one layer includes a header of a layer listed after its own
#   ("field/..." from core/model/, say). The order is the order in which
#   src/core/CMakeLists.txt adds the layer folders; a layer may include its
#   own headers and those of the layers before it.
# Every violation is listed, by file and include, before the check fails.

file(STRINGS "${CORE_DIR}/CMakeLists.txt" layer_lines REGEX "^[ \t]*add_subdirectory\\(")
set(layers)
foreach(line IN LISTS layer_lines)
  string(REGEX REPLACE "^[ \t]*add_subdirectory\\(([^)]+)\\).*" "\\1" layer "${line}")
  list(APPEND layers "${layer}")
endforeach()
if(NOT layers)
  message(FATAL_ERROR "no layer folders found in ${CORE_DIR}/CMakeLists.txt")
endif()

set(violations)
file(GLOB_RECURSE sources "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative "${CORE_DIR}" "${source}")
  string(REGEX MATCH "^[^/]+" own "${relative}")
  list(FIND layers "${own}" own_rank)
  if(own_rank EQUAL -1 OR relative STREQUAL own)
    list(APPEND violations "${source} is outside the layer folders (${layers})")
    continue()
  endif()
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*).*" "\\1" header "${include}")
    if(header MATCHES "^(Q[A-Za-z]|qt)")
      list(APPEND violations "${source} includes Qt: ${header}")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" used "${header}")
    list(FIND layers "${used}" used_rank)
    if(NOT header STREQUAL used AND used_rank GREATER own_rank)
      list(APPEND violations "${source} includes \"${header}\": ${own} may use only the layers before it, and ${used} comes after")
    endif()
  endforeach()
endforeach()
if(LINKED MATCHES "Qt")
  list(APPEND violations "pelvoro_core links Qt: ${LINKED}")
endif()

if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "The core breaks its layering:\n${report}")
endif()
list(LENGTH sources count)
list(JOIN layers ", " order)
message(STATUS "${count} core files checked: no Qt, each layer uses only those before it (${order})")
