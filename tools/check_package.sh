#!/usr/bin/env bash
# Checks a built .deb the way a user meets it: lintian finds no errors, it installs with dpkg, the
# installed metadata validates, the installed programs run (zel-cli on a diet file, zel offscreen
# as the menu entry starts it, handing a file to the running instance), nothing lands in the home
# folder outside the program's own folders, and it removes cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:?usage: tools/check_package.sh PACKAGE.deb}
package=$(dpkg-deb -f "$deb" Package)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

echo "-- lintian"
status=0
report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
grep -v "running with root privileges" <<<"$report" || true
[ "$status" -eq 0 ]

echo "-- install"
$sudo dpkg -i "$deb" >/dev/null
trap '$sudo dpkg -r "$package" >/dev/null' EXIT

appstreamcli validate --no-net /usr/share/metainfo/org.velmora.Zel.metainfo.xml
desktop-file-validate /usr/share/applications/org.velmora.Zel.desktop
zcat /usr/share/man/man1/zel.1.gz | grep -qF 'xdg\-data'

home=$(mktemp -d)
trap 'rm -rf "$home"; $sudo dpkg -r "$package" >/dev/null' EXIT
mkdir -m 700 "$home/runtime"
export HOME=$home XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CONFIG_HOME

echo "-- installed zel-cli"
zel-cli analyze tests/fixtures/cli/example.qd --json | grep -qF '"day":{"total":[514,602,14,70,20]'
# The SR24 catalogue is installed with the programs and found from them.
zel-cli foods usda show 01001 | grep -qx '01001 Butter, salted'

echo "-- installed zel"
# The print and backup modules lie in the folder the program looks in (its folder joined to the
# relative path built into it), open with every library they need, and the program itself
# starts without QtPrintSupport or libarchive.
module_dir=$(dirname "$(command -v zel)")/$(strings -el "$(command -v zel)" | awk '/^\.\.\/lib.*\/velmora$/ && !n++')
for module in libzelprint.so libzelbackup.so; do
    [ -f "$module_dir/$module" ] || { echo "$module is not in $module_dir"; exit 1; }
    if ldd "$module_dir/$module" | grep -F "not found"; then exit 1; fi
done
if readelf -d "$(command -v zel)" | grep -E "NEEDED.*(PrintSupport|libarchive)"; then exit 1; fi
zel --version | grep -q "^zel (Velmora Nutrition Series) "
# The file type is known by content too: a day whose first five meals are empty.
printf '\0\0\0\0\0\0\0\0\0\0\001\0\377\377\0\0\005\0CFood\0\0\364\0' >"$home/day.bin"
gio info -a standard::content-type "$home/day.bin" | grep -q application/x-velmora-diet
# As the menu entry starts it, waiting for a file; a second start hands the file over and ends.
zel --xdg-data -e &
waiting=$!
for _ in $(seq 50); do
    find "$XDG_RUNTIME_DIR" -type s | grep -q . && break
    sleep 0.2
done
cp tests/fixtures/cli/example.qd "$home/Monday.qd"
timeout 20 zel --xdg-data "$home/Monday.qd"
kill -0 "$waiting" # still running after the hand-over
kill "$waiting"
wait "$waiting" || true
[ -f "$home/.local/share/velmora/userfood.txt" ]
stray=$(cd "$home" && find . -type f ! -path './.local/share/velmora/*' ! -path './.config/velmora/*' \
    ! -path './runtime/*' ! -name day.bin ! -name Monday.qd)
if [ -n "$stray" ]; then
    echo "files outside the program's folders: $stray"
    exit 1
fi

echo "-- remove"
$sudo dpkg -r "$package" >/dev/null
trap 'rm -rf "$home"' EXIT
! command -v zel >/dev/null
echo "package $deb: lintian, install, run and remove passed"
