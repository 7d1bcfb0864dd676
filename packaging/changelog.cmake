# CHANGELOG.md is the one record of the releases: the manual pages take
# their date from it and the Debian changelog is made from it.

# checker_release_date(<changelog> <version> <out-var>): the date of
# <version>'s heading "## [<version>] - YYYY-MM-DD"; a version that the
# changelog does not list yet stops the configure.
function(checker_release_date changelog version out_var)
  file(READ ${changelog} text)
  string(REPLACE "." "\\." version_pattern ${version})
  if(NOT text MATCHES "\n## \\[${version_pattern}\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\n")
    message(FATAL_ERROR "${changelog} has no heading \"## [${version}] - YYYY-MM-DD\" for this version")
  endif()
  set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# "2026-12-22" as "Tue, 22 Dec 2026 00:00:00 +0000", the date a Debian
# changelog's entry ends with; the weekday by Zeller's congruence.
function(checker_debian_date iso_date out_var)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ ${iso_date})
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(y ${year})
  set(m ${month})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + 13 * (${m} + 1) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out_var} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# checker_debian_changelog(<changelog> <package> <maintainer> <out-file>):
# writes the Debian changelog of every release in <changelog>, newest
# first. A "### Kind" heading becomes an item "* Kind:" and the items under
# it "- ..." sub-items; the unreleased changes are left out.
function(checker_debian_changelog changelog package maintainer out_file)
  file(READ ${changelog} text)
  # A list splits at semicolons and keeps brackets together: keep those of
  # the text out of its way.
  string(ASCII 29 open)
  string(ASCII 30 close)
  string(ASCII 31 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open}" text "${text}")
  string(REPLACE "]" "${close}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(out "")
  set(entry_open FALSE)
  set(trailer "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ${open}([^${close}]+)${close} - ([0-9-]+)$")
      string(APPEND out "${trailer}")
      checker_debian_date(${CMAKE_MATCH_2} date)
      string(APPEND out "${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n")
      set(trailer "\n -- ${maintainer}  ${date}\n\n")
      set(entry_open TRUE)
    elseif(line MATCHES "^## ")
      set(entry_open FALSE)
    elseif(NOT entry_open)
    elseif(line MATCHES "^### (.+)$")
      string(APPEND out "\n  * ${CMAKE_MATCH_1}:\n")
    elseif(line MATCHES "^- (.+)$")
      string(APPEND out "    - ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  +(.+)$")
      string(APPEND out "      ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(APPEND out "${trailer}")
  string(STRIP "${out}" out)
  string(REPLACE "${semicolon}" ";" out "${out}")
  string(REPLACE "${open}" "[" out "${out}")
  string(REPLACE "${close}" "]" out "${out}")
  file(WRITE ${out_file} "${out}\n")
endfunction()
