#!/usr/bin/env bash
# Checks that the folders of src/ form layers without cycles: shell includes no other folder,
# nothing includes app (the top), and no two folders include each other. Prints what breaks the
# rule and exits 1; silent and 0 when the layers hold.
set -euo pipefail
cd "$(dirname "$0")/../src"

folders=$(find . -name '*.h' -o -name '*.cpp' | sed -E 's|^\./||; s|/[^/]+$||' | sort -u)
declare -A uses
for f in $folders; do
    uses[$f]=$(grep -rhoE '^#include "[a-z_]+(/[a-z_0-9]+)*/' "$f" --include='*.h' --include='*.cpp' |
        sed -E 's/^#include "//; s|/$||' | sort -u | grep -vx "$f" | tr '\n' ' ' || true)
done

status=0
for f in $folders; do
    for g in ${uses[$f]}; do
        if [ "$f" = shell ]; then
            echo "shell includes $g: shell is the bottom and includes no other folder"
            status=1
        fi
        if [ "$g" = app ]; then
            echo "$f includes app: only app knows every window, nothing includes it"
            status=1
        fi
        case " ${uses[$g]:-} " in
        *" $f "*)
            if [[ "$f" < "$g" ]]; then
                echo "$f and $g include each other"
                status=1
            fi
            ;;
        esac
    done
done
exit $status
