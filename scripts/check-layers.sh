#!/usr/bin/env bash
# Holds every include of the game's folders to the links the build states: a folder may include its own files
# and those of the folders its library links, directly or through them (CMakeLists.txt's tv_folder_library and
# tv_link lines are the one list of layers). Anything else is an include that points up or sideways.
# Usage: check-layers.sh [SOURCE_ROOT]; prints each offending include and exits 1 when there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cmake_lists="$root/CMakeLists.txt"

declare -A folder_of target_of links
while read -r target folder; do
    folder_of[$target]=$folder
    target_of[$folder]=$target
done < <(sed -nE 's/^tv_folder_library\((tv_[a-z_]+) ([a-z]+).*/\1 \2/p' "$cmake_lists")
while read -r target deps; do
    links[$target]="${links[$target]:-} $deps"
done < <(sed -nE 's/^tv_link\((tv_[a-z_]+) ([^)]*)\)/\1 \2/p' "$cmake_lists")

# The folders a target reaches: its own and, transitively, those of every tv_ library it links.
reach() {
    local target=$1 dep out=${folder_of[$1]}
    for dep in ${links[$target]:-}; do
        [[ -n ${folder_of[$dep]:-} ]] && out+=" $(reach "$dep")"
    done
    echo "$out"
}

status=0
for folder in "${!target_of[@]}"; do
    [[ -d $root/$folder ]] || continue
    allowed=" $(reach "${target_of[$folder]}") "
    while IFS=: read -r file line include; do
        top=${include%%/*}
        [[ -n ${target_of[$top]:-} && $allowed != *" $top "* ]] || continue
        echo "${file#"$root"/}:$line: $folder may not include \"$include\" (${target_of[$folder]} does not link ${target_of[$top]})"
        status=1
    done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' --include='*.h' --include='*.cpp' "$root/$folder" |
             sed -E 's/#include "([^"]+)"/\1/')
done
exit $status
