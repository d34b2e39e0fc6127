#!/usr/bin/env bash
# Holds every include of the game's folders to the links the build states: a folder may include its own files
# and those of the folders its library links, directly or through them (CMakeLists.txt's tv_folder_library and
# tv_link lines are the one list of layers, platform's own folders among them). A file belongs to the deepest
# folder with a library of its own that holds it, and so does an include, so platform/physics/... and
# platform/render/... are layers apart although both sit in platform/. Anything else is an include that points
# up or sideways.
# Usage: check-layers.sh [SOURCE_ROOT]; prints each offending include and exits 1 when there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cmake_lists="$root/CMakeLists.txt"

declare -A folder_of target_of links reach_of
while read -r target folder; do
    folder_of[$target]=$folder
    target_of[$folder]=$target
done < <(sed -nE 's/^tv_folder_library\((tv_[a-z_]+) ([a-z/]+).*/\1 \2/p' "$cmake_lists")
while read -r target deps; do
    links[$target]="${links[$target]:-} $deps"
done < <(sed -nE 's/^tv_link\((tv_[a-z_]+) ([^)]*)\)/\1 \2/p' "$cmake_lists")

# The folders a target reaches: its own and, transitively, those of every tv_ library it links (a library
# without a folder of its own, such as one that gathers others, is passed through).
reach() {
    local target=$1 dep out=${folder_of[$1]:-}
    for dep in ${links[$target]:-}; do
        [[ $dep == tv_* ]] && out+=" $(reach "$dep")"
    done
    echo "$out"
}

# Sets `found` to the deepest folder with a library that holds a path, or to nothing.
owner() {
    found=$1
    while [[ $found == */* ]]; do
        found=${found%/*}
        [[ -z ${target_of[$found]:-} ]] || return 0
    done
    found=
}

status=0
tops=$(for folder in "${!target_of[@]}"; do echo "${folder%%/*}"; done | sort -u)
while IFS=: read -r file line include; do
    file=${file#"$root"/}
    owner "$file"
    from=$found
    owner "$include"
    to=$found
    [[ -n $from && -n $to ]] || continue
    [[ -n ${reach_of[$from]:-} ]] || reach_of[$from]=" $(reach "${target_of[$from]}") "
    [[ ${reach_of[$from]} != *" $to "* ]] || continue
    echo "$file:$line: $from may not include \"$include\" (${target_of[$from]} does not link ${target_of[$to]})"
    status=1
done < <(for top in $tops; do
             [[ -d $root/$top ]] || continue
             grep -rnoE '^#include "[a-z]+/[^"]+"' --include='*.h' --include='*.cpp' "$root/$top" || true
         done | sed -E 's/#include "([^"]+)"/\1/')
exit $status
