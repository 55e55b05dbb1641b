#!/usr/bin/env bash
# A learner opens a three-entry list, starts WORD SHOW at the fastest
# interval, lets it cycle, stops it and goes back; the strip changed while
# the show ran and stood still after STOP, and once the program has ended
# the settings file holds the show's three colours in lines 16 to 18.
#   word_show.sh PROGRAM_FOLDER LIST_TOOL
source "$(dirname "$0")/lib.sh"
list_tool=$2
e2e_setup "$1"
"$list_tool" "$E2E_WORK/Data/Three.gls" "cat|kAt|кошка" "dog|dQg|собака" "fox|fQks|лиса"
printf 'Three\r\n' >"$E2E_WORK/Data/Vocab.lst"

strip() { import -window root -crop 610x55+0+0 ppm:- | md5sum; }
# The panel opens at 0, 60 on the screen.
panel_click() { xdotool mousemove "$1" $((60 + $2)); sleep 0.2; xdotool click 1; sleep 0.5; }

e2e_start
e2e_open_list 0
e2e_click 577 96                  # WORD SHOW
panel_click 116 41                # the interval box
xdotool key Home Return; sleep 0.5  # its first item, "75"
panel_click 68 103                # START
# For two seconds, as often as the screen can be read: at "75" the three
# entries pass by many times; at the default "1000" the strip would show
# at most its empty face and the first entry.
declare -A seen=()
end=$(($(date +%s%N) + 2000000000))
while (($(date +%s%N) < end)); do
  seen[$(strip)]=1
done
((${#seen[@]} >= 3)) || fail "the strip showed ${#seen[@]} pictures in two seconds of the show"
panel_click 68 103                # STOP
sleep 0.3
before=$(strip)
sleep 0.5
[[ "$(strip)" == "$before" ]] || fail "the strip changed after STOP"
panel_click 342 103               # main
e2e_click 618 14                  # close
e2e_wait_exit

colours=$(sed -n '17,19p' "$E2E_WORK/Data/Vocab.ini" | tr -d '\r' | paste -sd' ')
[[ "$colours" == "8388608 65535 16776960" ]] || fail "lines 16 to 18 read: $colours"
echo ok
