#!/usr/bin/env bash
# check-includes.sh: fails, naming each line, on an include that breaks the layout's rules:
#  - a quoted include names its path from the root ("chess/cboard.h") or, for a header of
#    the layer, from platform/ ("ui/form.h"); a bare name only for a file in the same folder;
#  - the model folders (common/ but common/window/, chess/, pgn/, stores/, library/ but
#    library/window/) and the
#    kernel include no Qt and no header of the window layer or of the folders built on it.
set -uo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc' '*.c')
else
  files=$(find . -path ./build -prune -o -path './build-*' -prune -o \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' -o -name '*.c' \) \
    -type f -print | sed 's|^\./||')
fi

model='^(common/|chess/|pgn/|stores/|library/|platform/kernel/)'
window='^(ui|grid|tree|dialogs|picture|help|com)/|^(frame|controls|boarddisplay|programs|drills|common/window|library/window)/'
bad=0
fail() {
  echo "  $1: $2"
  bad=1
}

while IFS=: read -r file line text; do
  [ -n "$file" ] || continue
  dir=${file%/*}
  if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
    inc=${BASH_REMATCH[1]}
    if [[ $inc != */* ]]; then
      [ -f "$dir/$inc" ] || fail "$file:$line" "\"$inc\" is not in the same folder; name its path from the root"
    elif [[ $inc == ../* || $inc == ./* || $inc == platform/* ]]; then
      fail "$file:$line" "\"$inc\": name the path from the root, or from platform/ for the layer"
    elif [ ! -f "$inc" ] && [ ! -f "platform/$inc" ]; then
      fail "$file:$line" "\"$inc\" is found neither from the root nor from platform/"
    elif [[ $file =~ $model && ! $file =~ ^(common|library)/window/ && $inc =~ $window ]]; then
      fail "$file:$line" "\"$inc\": this folder is plain C++ and includes no window-layer header"
    fi
  elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*(/[^>]*)?)\> ]]; then
    inc=${BASH_REMATCH[1]}
    if [[ $file =~ $model && ! $file =~ ^(common|library)/window/ ]]; then
      fail "$file:$line" "<$inc>: this folder is plain C++ and includes no Qt header"
    elif [[ $file == *.h && $file != platform/* ]]; then
      fail "$file:$line" "<$inc>: no header outside platform/ includes Qt"
    fi
  fi
done < <(printf '%s\n' $files | xargs grep -Hn '^[[:space:]]*#[[:space:]]*include' /dev/null)

if [ $bad -ne 0 ]; then
  echo "includes: line(s) against the layout's include rules (README.md, Layout)"
  exit 1
fi
echo "includes: every include follows the layout's rules"
