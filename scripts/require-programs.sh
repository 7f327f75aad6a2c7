# shellcheck shell=bash
# Sourced by the scripts. Plain bash: it calls no program of its own.
#   require_programs NAME PROGRAM...  checks that each program is on PATH; for each missing one it
#                                     says which Debian package provides it and returns 1
#   listed_lines FILE                 the lines of a list file without comments and blank lines
# scripts/programs.txt names each program with its package; scripts/packages.txt lists them all.
programs_list=${BASH_SOURCE[0]%/*}/programs.txt

listed_lines() {
  local line words
  while IFS= read -r line || [ -n "$line" ]; do
    read -r -a words <<<"${line%%#*}"
    if [ ${#words[@]} -gt 0 ]; then echo "${words[*]}"; fi
  done <"$1"
}

# The package scripts/programs.txt names for program $1, or nothing.
package_of_program() {
  local program package
  while read -r program package; do
    if [ "$program" = "$1" ]; then
      echo "$package"
      return 0
    fi
  done < <(listed_lines "$programs_list")
}

require_programs() {
  local who=$1 program package missing=0
  shift
  for program in "$@"; do
    if ! command -v "$program" >/dev/null 2>&1; then
      package=$(package_of_program "$program")
      echo "$who: $program is missing: not on PATH (Debian package ${package:-unknown, not in scripts/programs.txt})" >&2
      missing=1
    fi
  done
  return "$missing"
}
