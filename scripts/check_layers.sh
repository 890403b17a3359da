#!/usr/bin/env bash
# Checks that the folders of src/ form layers, from the top down:
#
#     app  >  editors/*  >  link  >  platform  >  shell
#
# A folder includes only folders of lower layers, and an editor's folder another editor's folder
# only where that include is named below. No chain of includes, of any length, leads from a folder
# back to itself, and none leads to the repository's other folders (the emulator, the tests, ...),
# which are named below. Prints what breaks the rules and exits 1; silent and 0 when they hold.
#
#     scripts/check_layers.sh [SRC]      SRC: the source tree (default: src beside this script)
set -euo pipefail

root=${1:-"$(dirname "$0")/../src"}
cd "$root"

# The layer of a folder: the higher the number, the higher the layer.
layer() {
    case $1 in
    app) echo 4 ;;
    editors/*) echo 3 ;;
    link) echo 2 ;;
    platform) echo 1 ;;
    shell) echo 0 ;;
    *) echo -1 ;;
    esac
}

# The includes one editor may make of another: the signalling editors share the tones folder, and
# the alternative option editors build on the options editor's lists and rules.
sideways_allowed=" editors/five_tone>editors/tones editors/two_tone>editors/tones editors/options_alt>editors/options "

# The repository's folders beside src: the program includes none of them.
outside_src=" .ci bench docs emulator fuzz scripts tests "

folders=$(find . \( -name '*.h' -o -name '*.cpp' \) | sed -E 's|^\./||; s|/[^/]+$||' | sort -u)
# The folders each folder includes. An include counts however it is written: indented (inside an
# #if, say), with blanks after the #, in quotes or in angle brackets (src is on the include path),
# and wherever its path leads once resolved: a path that starts with ./ or ../ from the including
# file's folder, any other from src, and a .. inside it ("shell/../app/x.h") taken back. A name
# without a folder is the including folder's own. Folders of no layer here (sys/ of <sys/stat.h>)
# are the system's and count as below every layer; a path that leaves src is named, and so is one
# into a folder of the repository beside src.
declare -A uses
outside=()
for f in $folders; do
    found=""
    while IFS= read -r inc; do
        case $inc in
        ./* | ../*) target=$(realpath -m --relative-to=. "$f/$inc") ;;
        */*) target=$(realpath -m --relative-to=. "./$inc") ;;
        *) continue ;;
        esac
        top=${target%%/*}
        if [[ $outside_src == *" $top "* ]]; then
            outside+=("$f includes $inc, of $top, a folder of the repository beside src")
            continue
        fi
        case $target in
        ../* | ..) outside+=("$f includes $inc, which leads out of the source tree") ;;
        */*) found+="${target%/*}"$'\n' ;;
        esac
    done < <(find "$f" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 grep -hoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' |
        sed -E 's/^[^"<]*["<]//; s/[">]$//' || true)
    uses[$f]=$(printf '%s' "$found" | sort -u | grep -vx "$f" | tr '\n' ' ' || true)
done

status=0
for o in "${outside[@]}"; do
    echo "$o"
    status=1
done
for f in $folders; do
    lf=$(layer "$f")
    if [ "$lf" -lt 0 ]; then
        echo "$f is in no layer: name its layer in scripts/check_layers.sh"
        status=1
        continue
    fi
    for g in ${uses[$f]}; do
        lg=$(layer "$g")
        if [ "$lg" -gt "$lf" ]; then
            echo "$f includes $g, a higher layer"
        elif [ "$lg" -eq "$lf" ]; then
            case $sideways_allowed in
            *" $f>$g "*) continue ;;
            esac
            echo "$f includes $g, beside it in the same layer, and that include is not named as allowed"
        else
            continue
        fi
        status=1
    done
done

# Cycles of any length, by a depth-first walk from every folder: a folder met again while it is
# still on the walk's path closes a cycle.
declare -A state # unset: not seen; 1: on the path; 2: done
declare -A cycles
path=()
walk() {
    local f=$1 g i
    state[$f]=1
    path+=("$f")
    for g in ${uses[$f]:-}; do
        if [ "${state[$g]:-0}" = 1 ]; then
            local cycle=""
            for ((i = ${#path[@]} - 1; i >= 0; i--)); do
                cycle="${path[i]} > $cycle"
                [ "${path[i]}" = "$g" ] && break
            done
            cycles["$cycle$g"]=1
        elif [ -z "${state[$g]:-}" ] && [ -n "${uses[$g]+x}" ]; then
            walk "$g"
        fi
    done
    unset 'path[${#path[@]}-1]'
    state[$f]=2
}
for f in $folders; do
    [ -z "${state[$f]:-}" ] && walk "$f"
done
for c in "${!cycles[@]}"; do
    echo "include cycle: $c"
    status=1
done
exit $status
