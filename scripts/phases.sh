# Times the phases of a script run; sourced by scripts/test.sh.
#
#   phase NAME COMMAND [ARG]...   runs the command, notes its wall time and
#                                 the CPU time (user + system) of the
#                                 processes it waited for
#   phase_report                  prints the table of the phases so far
#
# CPU time comes from the shell's own accounting of its finished children
# (the `times` builtin), so it needs no package and counts every compiler,
# linker and test process a phase ran.

phase_names=()
phase_walls=()
phase_cpus=()
phase_states=()
phase_started=$(date +%s.%N)
phase_times_file=$(mktemp)

# The children's user + system seconds as of the last `times >FILE`, which
# must run in this shell: in a subshell the children would be its own.
phase_cpu_read() {
  awk 'NR == 2 {
         split($1, u, /[ms]/); split($2, s, /[ms]/)
         printf "%.1f", u[1] * 60 + u[2] + s[1] * 60 + s[2]
       }' "$phase_times_file"
}

phase() {
  local name=$1 wall0 cpu0 wall1 cpu1 status=0
  shift
  echo "== $name"
  wall0=$(date +%s.%N)
  times >"$phase_times_file"
  cpu0=$(phase_cpu_read)
  "$@" || status=$?
  wall1=$(date +%s.%N)
  times >"$phase_times_file"
  cpu1=$(phase_cpu_read)
  phase_names+=("$name")
  phase_walls+=("$(awk -v a="$wall0" -v b="$wall1" 'BEGIN { printf "%.0f", b - a }')")
  phase_cpus+=("$(awk -v a="$cpu0" -v b="$cpu1" 'BEGIN { printf "%.0f", b - a }')")
  phase_states+=("$([[ $status -eq 0 ]] && echo ok || echo "FAILED ($status)")")
  return "$status"
}

phase_report() {
  local i total_cpu=0
  ((${#phase_names[@]})) || return 0
  echo
  echo "Phase times (seconds; CPU = user + system of the phase's processes):"
  printf '  %-28s %7s %7s  %s\n' phase wall CPU result
  for i in "${!phase_names[@]}"; do
    printf '  %-28s %7s %7s  %s\n' "${phase_names[$i]}" "${phase_walls[$i]}" "${phase_cpus[$i]}" "${phase_states[$i]}"
    total_cpu=$((total_cpu + phase_cpus[i]))
  done
  printf '  %-28s %7s %7s\n' total \
    "$(awk -v a="$phase_started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", b - a }')" "$total_cpu"
  rm -f "$phase_times_file"
}
