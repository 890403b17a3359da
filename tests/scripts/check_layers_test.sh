#!/usr/bin/env bash
# The layer check on small source trees: the program's own tree passes, and a tree with an include
# that goes up (however the include is written), an include between editors that is not allowed,
# a cycle of three folders, or an include of any of the repository's folders beside src fails and
# names what is wrong.
set -uo pipefail
check="$(dirname "$0")/../../scripts/check_layers.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# A tree of the given files: each argument "folder/file.h:included/folder,other/folder".
tree() {
    local dir=$tmp/$1
    shift
    mkdir -p "$dir"
    local spec file includes inc
    for spec in "$@"; do
        file=${spec%%:*}
        includes=${spec#*:}
        mkdir -p "$dir/$(dirname "$file")"
        : >"$dir/$file"
        for inc in ${includes//,/ }; do
            echo "#include \"$inc/x.h\"" >>"$dir/$file"
        done
    done
    echo "$dir"
}

# expect NAME STATUS PATTERN TREE: the check of TREE exits with STATUS and, when PATTERN is given,
# says something that matches it.
expect() {
    local name=$1 want=$2 pattern=$3 dir=$4 out got
    out=$("$check" "$dir" 2>&1)
    got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL $name: exit $got, expected $want; it said:"
        echo "$out"
        failures=$((failures + 1))
    elif [ -n "$pattern" ] && ! grep -qE "$pattern" <<<"$out"; then
        echo "FAIL $name: nothing matches /$pattern/ in:"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

layers="app/a.cpp:editors/fm,link,shell editors/fm/f.cpp:link,platform link/l.cpp:platform
        platform/p.cpp:shell shell/s.h:"

expect "the program's tree" 0 "" "$(dirname "$0")/../../src"
expect "layers in order" 0 "" "$(tree good $layers editors/two_tone/t.cpp:editors/tones \
    editors/tones/t.cpp:link)"
expect "an include that goes up" 1 "platform includes link, a higher layer" \
    "$(tree up $layers platform/q.cpp:link)"
expect "shell includes nothing" 1 "shell includes platform, a higher layer" \
    "$(tree shell $layers shell/t.h:platform)"
expect "nothing includes app" 1 "editors/fm includes app, a higher layer" \
    "$(tree app $layers editors/fm/g.cpp:app)"
expect "an editor include not allowed" 1 "editors/fm includes editors/dtmf, beside it" \
    "$(tree side $layers editors/fm/g.cpp:editors/dtmf editors/dtmf/d.cpp:link)"
expect "a cycle of three editor folders" 1 \
    "include cycle: editors/(options > editors/two_tone > editors/tones|two_tone > editors/tones > editors/options|tones > editors/options > editors/two_tone) > editors/" \
    "$(tree cycle $layers editors/options/o.cpp:editors/two_tone \
        editors/two_tone/t.cpp:editors/tones editors/tones/n.cpp:editors/options)"
expect "a folder in no layer" 1 "tools is in no layer" "$(tree stray $layers tools/t.cpp:shell)"

# An include that goes up, however it is written: each case a file of platform/ with that text.
written=(
    "indented inside #if|#if defined(X)\n    #include \"link/x.h\"\n#endif"
    "blanks after the #|#  include \"link/x.h\""
    "a tab inside #ifdef, blanks before the #|#ifdef X\n\t # include\t\"link/x.h\"\n#endif"
    "in angle brackets|#include <link/x.h>"
    "by a path from the including folder|#include \"../link/x.h\""
    "by a path that goes down and back up|#include \"shell/../link/x.h\""
    "by a path that starts from the including folder|#include \"./../link/x.h\""
)
for i in "${!written[@]}"; do
    dir=$(tree "written$i" $layers)
    printf '%b\n' "${written[i]#*|}" >"$dir/platform/q.h"
    expect "an include that goes up, ${written[i]%%|*}" 1 "platform includes link, a higher layer" \
        "$dir"
done
# A path from the including folder to its own file, or down and back to its own folder, is no
# include of another folder.
dir=$(tree own $layers)
printf '#include "./p.h"\n#include "../platform/p.h"\n#include "shell/../platform/p.h"\n' \
    >"$dir/platform/q.h"
expect "a path back to the folder itself" 0 "" "$dir"
# A path that leads out of the source tree is named.
dir=$(tree out $layers)
printf '#include "../../elsewhere/x.h"\n' >"$dir/platform/q.h"
expect "a path out of the tree" 1 "platform includes ../../elsewhere/x.h, which leads out of the source tree" "$dir"
# Every folder of the repository beside src is one that src includes nothing of: a folder added
# to the repository fails here until the check names it.
repo="$(dirname "$0")/../.."
beside=$(git -C "$repo" ls-files 2>/dev/null | sed -n 's|/.*||p' | sort -u | grep -vx src)
[ -n "$beside" ] || beside=$(find "$repo" -mindepth 1 -maxdepth 1 -type d ! -name src \
    ! -name .git ! -name 'build*' -printf '%f\n' | sort)
for folder in $beside; do
    dir=$(tree "beside-$folder" $layers)
    printf '#include "%s/x.h"\n' "$folder" >"$dir/app/b.cpp"
    expect "src includes nothing of $folder/" 1 \
        "^app includes $folder/x.h, of $folder, a folder of the repository beside src$" "$dir"
done
# However it is written: in angle brackets, deeper, or by a path that goes into src and out.
dir=$(tree beside-written $layers)
printf '#include <emulator/radio.h>\n#include "tests/support/x_peer.h"\n' >"$dir/platform/q.h"
printf '#include "shell/../tests/x.h"\n' >"$dir/shell/u.h"
expect "an include of a folder beside src, in angle brackets" 1 \
    "^platform includes emulator/radio.h, of emulator, a folder of the repository beside src$" "$dir"
expect "an include of a folder beside src, deeper" 1 \
    "^platform includes tests/support/x_peer.h, of tests, a folder of the repository beside src$" \
    "$dir"
expect "an include of a folder beside src, by a path through src" 1 \
    "^shell includes shell/../tests/x.h, of tests, a folder of the repository beside src$" "$dir"
# An include of the system's own folders is below every layer.
dir=$(tree system $layers)
printf '#include <sys/stat.h>\n' >"$dir/shell/t.h"
expect "a system header" 0 "" "$dir"

exit $((failures > 0))
