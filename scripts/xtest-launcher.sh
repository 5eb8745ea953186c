#!/usr/bin/env bash
# Runs a window test program (ctest's launcher for the tests labelled "window"). With
# ORVANTA_X_EACH set (test.sh's second run) it gets a real X display of its own: a private
# Xvfb with the openbox window manager, ended when it ends, so that tests running at once
# share no focus, clipboard or screen. Otherwise it just runs the program.
[ -n "${ORVANTA_X_EACH:-}" ] || exec "$@"
source "$(dirname "$0")/xsession.sh"
trap stop_x EXIT
trap 'exit 143' TERM INT
start_x || exit 1
DISPLAY=$X_DISPLAY QT_QPA_PLATFORM=xcb "$@"
