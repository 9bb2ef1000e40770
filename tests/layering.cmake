# Checks who includes what: the game and the entry point see only the game,
# kit/kit.h and the standard library; SDL is seen only under kit/sdl/; the art
# tools reach neither the kit nor any game header that does.
#   cmake -DROOT=<source folder> -P tests/layering.cmake
cmake_minimum_required(VERSION 3.16)

set(STANDARD_HEADERS
  algorithm any array atomic bitset cassert cctype cerrno cfloat charconv chrono
  cinttypes climits clocale cmath codecvt complex condition_variable csetjmp csignal
  cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
  exception execution filesystem forward_list fstream functional future initializer_list
  iomanip ios iosfwd iostream istream iterator limits list locale map memory
  memory_resource mutex new numeric optional ostream queue random ratio regex
  scoped_allocator set shared_mutex sstream stack stdexcept streambuf string
  string_view system_error thread tuple type_traits typeindex typeinfo
  unordered_map unordered_set utility valarray variant vector)

set(faults "")

# Every include line of a file, as "<name>" or "\"name\"".
function(includes_of file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" name "${line}")
    list(APPEND found "${name}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(is_standard include out)
  set(result FALSE)
  if(include MATCHES "^<([a-z_]+)>$" AND CMAKE_MATCH_1 IN_LIST STANDARD_HEADERS)
    set(result TRUE)
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(fault file include why)
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  set(faults "${faults}  ${rel}: ${include} (${why})\n" PARENT_SCOPE)
endfunction()

# The game and the entry point: the game's own headers, the kit's face, the standard library.
file(GLOB game_files "${ROOT}/game/*" "${ROOT}/app/*")
foreach(file IN LISTS game_files)
  includes_of("${file}" includes)
  foreach(include IN LISTS includes)
    is_standard("${include}" standard)
    if(standard OR include STREQUAL "\"kit/kit.h\"")
      continue()
    endif()
    if(include MATCHES "^\"(game/[a-z_]+\\.h)\"$" AND EXISTS "${ROOT}/${CMAKE_MATCH_1}")
      continue()
    endif()
    fault("${file}" "${include}" "the game sees only game/, kit/kit.h and the standard library")
  endforeach()
endforeach()

# The kit's face is the standard library's alone.
includes_of("${ROOT}/kit/kit.h" includes)
foreach(include IN LISTS includes)
  is_standard("${include}" standard)
  if(NOT standard)
    fault("${ROOT}/kit/kit.h" "${include}" "kit/kit.h needs only the standard library")
  endif()
endforeach()

# SDL only under kit/sdl/.
file(GLOB_RECURSE product_files "${ROOT}/app/*" "${ROOT}/game/*" "${ROOT}/kit/*" "${ROOT}/tools/*")
foreach(file IN LISTS product_files)
  string(FIND "${file}" "${ROOT}/kit/sdl/" at)
  if(at EQUAL 0)
    continue()
  endif()
  includes_of("${file}" includes)
  foreach(include IN LISTS includes)
    if(include MATCHES "^[<\"]SDL")
      fault("${file}" "${include}" "SDL is seen only under kit/sdl/")
    endif()
  endforeach()
endforeach()

# A game header is one of the game's constants when it includes nothing but the
# standard library and other such headers: no kit, no game code behind it.
function(first_outside_constants header out)
  set(result "")
  includes_of("${ROOT}/${header}" inner)
  foreach(inner_include IN LISTS inner)
    is_standard("${inner_include}" standard)
    if(standard)
      continue()
    endif()
    if(inner_include MATCHES "^\"(game/[a-z_]+\\.h)\"$" AND EXISTS "${ROOT}/${CMAKE_MATCH_1}"
       AND NOT CMAKE_MATCH_1 STREQUAL header)
      first_outside_constants("${CMAKE_MATCH_1}" deeper)
      if(deeper STREQUAL "")
        continue()
      endif()
      set(result "${deeper}")
    else()
      set(result "${inner_include}")
    endif()
    break()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The art tools: never the kit, and of the game only its constants.
file(GLOB tool_files "${ROOT}/tools/*")
foreach(file IN LISTS tool_files)
  includes_of("${file}" includes)
  foreach(include IN LISTS includes)
    if(include MATCHES "^\"kit/")
      fault("${file}" "${include}" "the art tools do not use the kit")
    elseif(include MATCHES "^\"(game/.*)\"$")
      first_outside_constants("${CMAKE_MATCH_1}" outside)
      if(NOT outside STREQUAL "")
        fault("${file}" "${include}" "it leads to ${outside}; the art tools take only the game's constants")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
message(STATUS "layering: every include keeps to its layer")
