#!/usr/bin/env bash
# A learner opens a three-entry list, starts WORD SHOW at the fastest
# interval, lets it cycle, stops it and goes back; the strip changes while
# the show runs and stands still after STOP, and once the program has ended
# the settings file holds the show's three colours in lines 16 to 18.
#   word_show.sh PROGRAM_FOLDER LIST_TOOL
source "$(dirname "$0")/lib.sh"
list_tool=$2
e2e_setup "$1"
"$list_tool" "$E2E_WORK/Data/Three.gls" "cat|kAt|кошка" "dog|dQg|собака" "fox|fQks|лиса"
printf 'Three\r\n' >"$E2E_WORK/Data/Vocab.lst"

strip() { import -window root -crop 610x55+0+0 ppm:- | md5sum; }
# The panel opens at 0, 60 on the screen.
panel_click() { xdotool mousemove "$1" $((60 + $2)) click 1; sleep 0.1; }
# The show's two windows, the strip and the panel, are titled as the big
# windows are; the panel is the one at 0, 60.
showing() { [[ "$(e2e_visible)" =~ ^[0-9]+\ [0-9]+\ $ ]]; }
panel_window() {
  local w
  for w in $(e2e_visible); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    ((X == 0 && Y == 60)) && { echo "$w"; return 0; }
  done
}

e2e_start
e2e_open_list 0
e2e_click 577 96                  # WORD SHOW
e2e_until "the word show" showing
panel=$(panel_window)
[[ -n "$panel" ]] || fail "no panel at 0, 60"
panel_click 116 41                # the interval box
e2e_key "$panel" Home Return      # its first item, "75"
panel_click 68 103                # START
# The strip changes as the show runs: the three entries pass by. How soon
# is not asked here (the tick's accuracy is a benchmark, wordshow-timing).
declare -A seen=()
cycling() { seen[$(strip)]=1; ((${#seen[@]} >= 3)); }
e2e_until "the strip to show three pictures" cycling
panel_click 68 103                # STOP
# Once the STOP is taken the strip stands still: the same picture
# throughout two seconds of looks (a running show at "75" would have
# passed some 25 ticks).
still() {
  local first i
  first=$(strip)
  for i in $(seq 8); do
    sleep 0.25
    [[ "$(strip)" == "$first" ]] || return 1
  done
}
e2e_until "the strip to stand still after STOP" still
panel_click 342 103               # main
e2e_until "the main window" e2e_in_front
e2e_click 618 14                  # close
e2e_wait_exit

colours=$(sed -n '17,19p' "$E2E_WORK/Data/Vocab.ini" | tr -d '\r' | paste -sd' ')
[[ "$colours" == "8388608 65535 16776960" ]] || fail "lines 16 to 18 read: $colours"
echo ok
