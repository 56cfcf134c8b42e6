# The installed program finds its instructions document: the build is
# installed into a fresh prefix, the program's folder is found through
# PREFIX/bin/Vorlith, and the instructions button, pressed by a driver placed
# in that folder, opens the document there, the same bytes as shipped. The
# desktop's menu entry (valid by desktop-file-validate) starts PREFIX/bin/Vorlith
# and its icon is in the icon theme's folder, also for a prefix with a blank
# and a per cent sign in its path.

file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install failed (${rc})\n${out}\n${err}")
endif()

set(program "${prefix}/bin/Vorlith")
if(NOT IS_SYMLINK "${program}" AND NOT EXISTS "${program}")
  message(FATAL_ERROR "no program at ${program}:\n${out}")
endif()
file(REAL_PATH "${program}" installed)
if(NOT EXISTS "${installed}" OR IS_DIRECTORY "${installed}")
  message(FATAL_ERROR "${program} leads to no program (${installed})")
endif()
cmake_path(GET installed PARENT_PATH folder)
string(FIND "${folder}" "${prefix}/" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "the program was installed outside the prefix: ${installed}")
endif()

get_filename_component(probe_name "${PROBE}" NAME)
file(COPY "${PROBE}" DESTINATION "${folder}")
file(MAKE_DIRECTORY "${WORK}/home/Documents")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "HOME=${WORK}/home" "XDG_CONFIG_HOME=${WORK}/config"
    "XDG_CACHE_HOME=${WORK}/cache"
    "${folder}/${probe_name}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE "${folder}/${probe_name}")
set(document "${folder}/Morvessa Instructions.doc")
if(NOT rc EQUAL 0 OR NOT out STREQUAL "open|${document}\n")
  message(FATAL_ERROR "the instructions button did not open ${document} (${rc}):\n${out}\n${err}")
endif()

file(SHA256 "${document}" installed_hash)
file(SHA256 "${SHIPPED}" shipped_hash)
if(NOT installed_hash STREQUAL shipped_hash)
  message(FATAL_ERROR "${document} differs from ${SHIPPED}")
endif()

# The menu entry and its icon.
find_program(validate desktop-file-validate)
if(NOT validate)
  message(FATAL_ERROR "desktop-file-validate is missing (Debian package desktop-file-utils, scripts/setup.sh)")
endif()
function(check_desktop_entry prefix exec_line)
  set(entry "${prefix}/share/applications/vorlith.desktop")
  if(NOT EXISTS "${entry}")
    message(FATAL_ERROR "no menu entry at ${entry}")
  endif()
  execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "${entry} does not validate (${rc}):\n${out}\n${err}")
  endif()
  file(STRINGS "${entry}" lines)
  foreach(expected "${exec_line}" "Icon=vorlith" "Type=Application")
    list(FIND lines "${expected}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${entry} lacks the line ${expected}:\n${lines}")
    endif()
  endforeach()
  if(NOT EXISTS "${prefix}/share/icons/hicolor/scalable/apps/vorlith.svg")
    message(FATAL_ERROR "no icon under ${prefix}/share/icons/hicolor")
  endif()
endfunction()
check_desktop_entry("${prefix}" "Exec=\"${prefix}/bin/Vorlith\"")

set(odd "${WORK}/my programs 100%")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${odd}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install into ${odd} failed (${rc})\n${out}\n${err}")
endif()
check_desktop_entry("${odd}" "Exec=\"${WORK}/my programs 100%%/bin/Vorlith\"")
