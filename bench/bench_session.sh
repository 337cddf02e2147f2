# Sourced by the benchmarks that start our programs under Xvfb: a work
# folder removed at the end, with the program (pid or host_pid) and the X
# server (xvfb_pid) still running then ended; and the programs run as a
# user would, with a home of their own. Run as root, they run as nobody
# (setpriv, which keeps the process id), since libraries treat root apart
# (libX11 keeps no cache of its compose table for root, so each start would
# parse it again). Gives work, asUser and own FOLDER... (the folders given
# to that user).
work=$(mktemp -d)
bench_cleanup() {
  local p
  for p in "${pid:-}" "${host_pid:-}" "${xvfb_pid:-}"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap bench_cleanup EXIT

export APPDATA=$work/appdata HOME=$work/home
mkdir -p "$APPDATA/Velmor/Tarnilo" "$HOME"
asUser=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  asUser=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
own() { [ "${#asUser[@]}" -eq 0 ] || chown -R nobody "$@"; }
own "$APPDATA" "$HOME"
