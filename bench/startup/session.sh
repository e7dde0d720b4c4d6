# The session both start-up scripts run in, sourced after they set $display: a fresh folder
# ($work, removed at exit) holding a returning user's settings, a private runtime folder and the
# working folder $work/cwd, and an Xvfb on $display unless a server already answers there.

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/config/velmora" "$work/runtime" "$work/cwd"
chmod 700 "$work/runtime"
cat >"$work/config/velmora/ZEL.INI" <<'INI'
[Caloric Need]
Age=40
Ideal Weight=180
Activity=5
[NIP]
F1=1
T1=9999
F2=1
T2=9999
F3=1
T3=9999
F4=1
T4=9999
[CalExp]
Current Weight=180
Favorite Activity=0
INI

export DISPLAY=$display HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM
if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

