# Sourced by the Xvfb benchmarks: the CPU time of all the threads of a
# process over a while, in nanoseconds, from each thread's
# /proc/PID/task/TID/schedstat (/proc/PID/stat counts in clock ticks of
# 10 ms, too coarse for an idle screen). The threads are read every 0.2 s
# and each counts up to its last reading: a thread that ends on the way (the
# audio thread of a device closed for silence) counts what it had used up to
# 0.2 s before its end instead of dropping out of the sum; one that starts
# on the way counts from zero.
# Usage: cpuOverNs PID SECONDS
cpuOverNs() {
  local pid=$1 seconds=$2 samples file
  file=$(mktemp)
  samples=$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 5 }')
  readThreads() {
    local f
    for f in /proc/"$pid"/task/*/schedstat; do
      [ -r "$f" ] && printf '%s %s\n' "$f" "$(cut -d' ' -f1 "$f" 2>/dev/null)"
    done >>"$file" 2>/dev/null || true
    echo "--" >>"$file"
  }
  readThreads
  for _ in $(seq "$samples"); do
    sleep 0.2
    readThreads
  done
  awk '$1 == "--" { ++n; next }
       $2 != "" { if (!($1 in first)) first[$1] = (n == 0 ? $2 : 0); last[$1] = $2 }
       END { for (t in last) s += last[t] - first[t]; printf "%.0f", s }' "$file"
  rm -f "$file"
}
