# Sourced by scripts/xtest-launcher.sh: a private X display (Xvfb) with the openbox window
# manager, for the tests that open windows (ctest label "window", cmake/OrvantaTargets.cmake).
#   start_x   starts both and sets X_DISPLAY (":N")
#   stop_x    ends both; safe to call twice and when nothing started

X_PID="" WM_PID="" X_DISPLAY=""
# How long each may take to come up: a machine busy with many tests at once is slow to start.
X_PATIENCE=${X_PATIENCE:-60}
# The screen's size: the window tests hold on any from 1024x768 up (ORVANTA_X_SCREEN=1024x768).
X_SCREEN=${ORVANTA_X_SCREEN:-1280x1024}

# wait_for TEST PID: waits until TEST holds, while process PID lives, for X_PATIENCE seconds.
wait_for() {
  local end=$((SECONDS + X_PATIENCE))
  until eval "$1"; do
    kill -0 "$2" 2>/dev/null && [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

start_x() {
  local numberFile ready
  numberFile=$(mktemp)
  # Xvfb picks a free display and writes its number.
  Xvfb -displayfd 3 -screen 0 "${X_SCREEN}x24" -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
  X_PID=$!
  wait_for '[ -s "$numberFile" ]' "$X_PID" ||
    { echo "xsession: Xvfb did not start" >&2; rm -f "$numberFile"; return 1; }
  X_DISPLAY=":$(head -1 "$numberFile")"
  rm -f "$numberFile"
  ready=$(mktemp -u)
  DISPLAY=$X_DISPLAY openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  WM_PID=$!
  wait_for '[ -e "$ready" ]' "$WM_PID" || { echo "xsession: openbox did not start" >&2; return 1; }
  rm -f "$ready"
}

stop_x() {
  local p
  for p in $WM_PID $X_PID; do
    kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  WM_PID="" X_PID=""
  return 0
}
