# The program folders the start-up benchmarks start the program in (sourced
# by bench/startup.sh, bench/startup_instructions.sh and
# bench/startup_order.sh, with $root set to the project):
#   startup_folders WORK PROGRAM_FOLDER ZELTO_TOOL
# makes WORK/plain, an ordinary start (not the first) of the delivered
# folder, and WORK/vocabulary, the same with a vocabulary of 49,998 entries
# (the most a vocabulary holds) that the settings show at start (line 1 "0").
#   startup_work [PROGRAM_FOLDER]
# does what every such benchmark does first: sets $folder (the program
# folder, build/Zelto5 unless given), $bare (the bare window program), $tool
# and $work (a scratch folder removed at exit) and makes the two folders in
# $work.

# startup_lay_out FOLDER PROGRAM_FOLDER: a program folder for an ordinary start.
startup_lay_out() {
  mkdir -p "$1"
  cp -r "$2/Data" "$2/Help" "$1/"
  sed -i '1s/^FirstStart/0/' "$1/Data/Vocab.ini"
  # The program looks for its sound module beside itself.
  ln -s "$2/Zelto5" "$1/Zelto5"
  for module in "$2"/*.so; do [[ -e "$module" ]] && ln -s "$module" "$1/"; done
  return 0
}

startup_folders() {
  local work=$1 folder=$2 tool=$3
  [[ -x "$tool" ]] || { echo "no zelto-tool at $tool (build the zelto-tool target)" >&2; return 1; }
  startup_lay_out "$work/plain" "$folder"
  startup_lay_out "$work/vocabulary" "$folder"
  # 49,998 distinct words, imported as the program imports a text.
  python3 - "$work/vocabulary" <<'WORDS'
import sys
folder = sys.argv[1]
letters = "abcdefghijklmnopqrstuvwxyz"
with open(f"{folder}/words.txd", "w", encoding="utf-8", newline="") as out:
    for n in range(49998):
        word, k = "", n
        for _ in range(4):
            word, k = letters[k % 26] + word, k // 26
        out.write(f"{word}s word {n}=перевод {n}\r\n")
WORDS
  "$tool" voc-import "$work/vocabulary/words.txd" "$work/vocabulary/Data/Big.voc"
  python3 - "$work/vocabulary" <<'SETTINGS'
import sys
folder = sys.argv[1]
path = f"{folder}/Data/Vocab.ini"
lines = open(path, "rb").read().split(b"\r\n")
lines[1] = b"0"                               # show the vocabulary at start
lines[2] = f"{folder}/Data/Big.voc".encode()  # the active vocabulary
open(path, "wb").write(b"\r\n".join(lines))
SETTINGS
}

startup_work() {
  folder=$(cd "${1:-$root/build/Zelto5}" && pwd)
  bare=${ZELTO_BARE_WINDOW:-$root/build/bench/bare-window}
  tool=${ZELTO_TOOL:-$root/build/tools/zelto-tool/zelto-tool}
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  startup_folders "$work" "$folder" "$tool" >/dev/null
}
