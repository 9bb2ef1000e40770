# Checks who includes what: the game and the entry point see only the game,
# kit/kit.h and the standard library; SDL is seen only under kit/sdl/; the art
# tools reach neither the kit nor any game header that does.
#   cmake -DROOT=<source folder> -P tests/layering.cmake
# Each include is judged by the file the compiler would open for it, whatever
# its spelling: a "quoted" name is looked for beside the including file, then in
# the source folder (the one include folder the build adds); an <angled> name in
# the source folder only. A name found in neither is a system header.
cmake_minimum_required(VERSION 3.16)

get_filename_component(ROOT "${ROOT}" ABSOLUTE)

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

# The includes of a file, read once and kept in three lists of the same length:
#   written: the include as the file spells it, "<name>", "\"name\"" or a macro;
#   kinds:   project (a file of the source tree), standard, or outside (any
#            other system header, and a macro, which cannot be followed);
#   targets: the project file relative to ROOT, or the header's normalised name.
function(read_includes file)
  get_property(known GLOBAL PROPERTY "layering_kinds:${file}" SET)
  if(known)
    return()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  set(written "")
  set(kinds "")
  set(targets "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<[^>]*>|\"[^\"]*\")")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include(.*)$" "\\1" macro "${line}")
      string(STRIP "${macro}" macro)
      list(APPEND written "${macro}")
      list(APPEND kinds outside)
      list(APPEND targets "${macro}")
      continue()
    endif()
    set(include "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^.(.*).$" "\\1" name "${include}")
    if(IS_ABSOLUTE "${name}")
      set(candidates "${name}")
    elseif(include MATCHES "^\"")
      set(candidates "${folder}/${name}" "${ROOT}/${name}")
    else()
      set(candidates "${ROOT}/${name}")
    endif()
    set(kind "")
    foreach(candidate IN LISTS candidates)
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        get_filename_component(path "${candidate}" ABSOLUTE)
        file(RELATIVE_PATH target "${ROOT}" "${path}")
        if(NOT target MATCHES "^\\.\\./" AND NOT IS_ABSOLUTE "${target}")
          set(kind project)
        endif()
        break()
      endif()
    endforeach()
    if(NOT kind)
      # A system header: judged by its name, "./SDL.h" as SDL.h.
      if(IS_ABSOLUTE "${name}")
        get_filename_component(target "${name}" ABSOLUTE)
      else()
        get_filename_component(path "${name}" ABSOLUTE BASE_DIR "/")
        string(REGEX REPLACE "^/" "" target "${path}")
      endif()
      if(target IN_LIST STANDARD_HEADERS)
        set(kind standard)
      else()
        set(kind outside)
      endif()
    endif()
    list(APPEND written "${include}")
    list(APPEND kinds ${kind})
    list(APPEND targets "${target}")
  endforeach()
  set_property(GLOBAL PROPERTY "layering_written:${file}" "${written}")
  set_property(GLOBAL PROPERTY "layering_kinds:${file}" "${kinds}")
  set_property(GLOBAL PROPERTY "layering_targets:${file}" "${targets}")
endfunction()

# Into the caller's written, kinds and targets: the includes of file; into
# indexes, their positions in those lists.
macro(includes_of file)
  read_includes("${file}")
  get_property(written GLOBAL PROPERTY "layering_written:${file}")
  get_property(kinds GLOBAL PROPERTY "layering_kinds:${file}")
  get_property(targets GLOBAL PROPERTY "layering_targets:${file}")
  set(indexes "")
  list(LENGTH kinds count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      list(APPEND indexes ${index})
    endforeach()
  endif()
endmacro()

# Into the caller's include, kind and target: entry index of the lists above,
# the include named with the file it opens where its spelling hides that.
macro(include_at index)
  list(GET written ${index} include)
  list(GET kinds ${index} kind)
  list(GET targets ${index} target)
  string(REGEX REPLACE "^.(.*).$" "\\1" spelt "${include}")
  if(kind STREQUAL "project" AND NOT spelt STREQUAL target)
    set(include "${include}, which is ${target}")
  endif()
endmacro()

function(is_game_header target out)
  if(target MATCHES "^game/[^/]+\\.h$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(fault file include why)
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  set_property(GLOBAL APPEND_STRING PROPERTY layering_faults "  ${rel}: ${include} (${why})\n")
endfunction()

# The game and the entry point: the game's own headers, the kit's face, the standard library.
file(GLOB game_files LIST_DIRECTORIES false "${ROOT}/game/*" "${ROOT}/app/*")
foreach(file IN LISTS game_files)
  includes_of("${file}")
  foreach(index IN LISTS indexes)
    include_at(${index})
    if(kind STREQUAL "standard")
      continue()
    endif()
    is_game_header("${target}" game_header)
    if(kind STREQUAL "project" AND (game_header OR target STREQUAL "kit/kit.h"))
      continue()
    endif()
    fault("${file}" "${include}" "the game sees only game/, kit/kit.h and the standard library")
  endforeach()
endforeach()

# The kit's face is the standard library's alone.
includes_of("${ROOT}/kit/kit.h")
foreach(index IN LISTS indexes)
  include_at(${index})
  if(NOT kind STREQUAL "standard")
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
  includes_of("${file}")
  foreach(index IN LISTS indexes)
    include_at(${index})
    if(kind STREQUAL "outside" AND target MATCHES "(^|/)SDL")
      fault("${file}" "${include}" "SDL is seen only under kit/sdl/")
    endif()
  endforeach()
endforeach()

# A game header is one of the game's constants when it leads to nothing but the
# standard library and other such headers: no kit, no game code behind it.
# Headers may include each other, so the walk keeps the ones it has seen. Into
# out: empty for a constant, else the chain to the first include that is not.
function(first_outside_constants header out)
  set(queue "${header}")
  set(seen "${header}")
  while(queue)
    list(POP_FRONT queue current)
    includes_of("${ROOT}/${current}")
    foreach(index IN LISTS indexes)
      include_at(${index})
      if(kind STREQUAL "standard")
        continue()
      endif()
      is_game_header("${target}" game_header)
      if(kind STREQUAL "project" AND game_header)
        if(NOT target IN_LIST seen)
          list(APPEND seen "${target}")
          list(APPEND queue "${target}")
          set("reached_from_${target}" "${current}")
        endif()
        continue()
      endif()
      set(chain "${current} -> ${include}")
      while(NOT current STREQUAL header)
        set(current "${reached_from_${current}}")
        set(chain "${current} -> ${chain}")
      endwhile()
      set(${out} "${chain}" PARENT_SCOPE)
      return()
    endforeach()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The art tools: never the kit, and of the game only its constants.
file(GLOB tool_files LIST_DIRECTORIES false "${ROOT}/tools/*")
foreach(file IN LISTS tool_files)
  includes_of("${file}")
  foreach(index IN LISTS indexes)
    include_at(${index})
    if(NOT kind STREQUAL "project")
      continue()
    endif()
    is_game_header("${target}" game_header)
    if(target MATCHES "^kit/")
      fault("${file}" "${include}" "the art tools do not use the kit")
    elseif(game_header)
      first_outside_constants("${target}" outside)
      if(NOT outside STREQUAL "")
        fault("${file}" "${include}" "it leads to ${outside}; the art tools take only the game's constants")
      endif()
    elseif(target MATCHES "^game/")
      fault("${file}" "${include}" "the art tools take only the game's constant headers")
    endif()
  endforeach()
endforeach()

get_property(faults GLOBAL PROPERTY layering_faults)
if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
message(STATUS "layering: every include keeps to its layer")
