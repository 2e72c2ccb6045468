# SPDX-FileCopyrightText: 2026 The ORVA developers
# SPDX-License-Identifier: MIT
# orva_quellzeit(VARIABLE): the time of the sources, in seconds since 1970, that the Debian package and the Windows
# installer give what they hold, so that two builds of one source give the same bytes, whenever and wherever they
# run: the last commit's, and in a tree without git (an exported one) that of the newest entry of the Debian changelog
# (packaging/changelog.Debian.in), as Debian takes it. A build that finds neither fails here.
function(orva_quellzeit variable)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE zeit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT zeit MATCHES "^[0-9]+$")
    # The entry's last line: " -- NAME <ADDRESS>  DATE", the date in RFC 5322's form, after two spaces.
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in unterschrift REGEX "^ -- .*  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*  " "" datum "${unterschrift}")
    execute_process(COMMAND date -u -d "${datum}" +%s OUTPUT_VARIABLE zeit OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
  endif()
  if(NOT zeit MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no time for the packages: neither git nor the changelog (packaging/changelog.Debian.in) "
                        "gave one")
  endif()
  set(${variable} ${zeit} PARENT_SCOPE)
endfunction()
