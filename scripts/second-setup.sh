#!/usr/bin/env bash
# Builds and runs the test suite a second time, in a set-up unlike the first
# one's, so that no test depends on where, by whom or how it runs:
# - the sources copied into a folder whose path holds a space, an accent and
#   a project's name (".../x y/projé Proj/Ferlan BT"), in a folder of this
#   script's own (emptied at the end);
# - built there as the first set-up builds (the caller's CMAKE_ARGS, the
#   caller's locale: the compiler cache serves the objects that do not name
#   their folder; the benchmarks left out), then the sources made read-only;
# - the tests run as an ordinary user (as the super-user: uid 65534 through
#   setpriv, the build folder given to that user; otherwise the caller) with
#   umask 077;
# - under another locale (LANG=de_DE.UTF-8, made into a private LOCPATH that
#   holds no fr_FR locale: the decimal-comma tests take de_DE's) and another
#   time zone (Pacific/Chatham, UTC+12:45 or +13:45);
# - with fontconfig limited to the faces scripts/install-deps.sh installs (a
#   private FONTCONFIG_FILE).
# The folder keeps its name from one run to the next
# ($SECOND_SETUP_TMP/ferlan-second-setup-<uid>, /tmp by default; one run at a
# time), so that the test programs, whose objects name their folder, come
# from the compiler cache too after the first run; where it cannot be had, a
# folder of a new name serves. The whole suite runs (it fits in CI's time,
# about five minutes with the cache warm); arguments go to CTest and choose
# a part of it. JOBS sets the jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"

tmp="${SECOND_SETUP_TMP:-/tmp}"
kept="$tmp/ferlan-second-setup-$(id -u)"
mkdir -p -m 0755 "$kept" 2>/dev/null || true
if [ -d "$kept" ] && [ ! -L "$kept" ] && [ -O "$kept" ]; then
    # This user's own folder, one run at a time (the lock is the folder's).
    exec 9<"$kept"
    flock 9
    top="$kept/run"
    [ ! -e "$top" ] || { chmod -R u+w "$top" && rm -rf "$top"; }
    mkdir -m 0755 "$top"
else
    top="$(mktemp -d "$tmp/ferlan-second-setup.XXXXXX")"
fi
cleanup() {
    chmod -R u+w "$top" 2>/dev/null || true
    rm -rf "$top"
}
trap cleanup EXIT
src="$top/x y/projé Proj/Ferlan BT"
build="$src/build"
mkdir -p "$src" "$top/home" "$top/locales" "$top/fontconfig"
chmod 0755 "$top" "$top/x y" "$top/x y/projé Proj" "$src"

# The sources as the checkout holds them (tracked and new files, not the
# build folders that .gitignore names).
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$here" && git ls-files -z --cached --others --exclude-standard |
        tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$src"
else
    tar -C "$here" --exclude='./build*' -cf - . | tar -xf - -C "$src"
fi

# The other locale, in a folder of its own: fr_FR is not there.
localedef -i de_DE -f UTF-8 "$top/locales/de_DE.UTF-8"
# The faces the suite installs, and nothing else of the machine's.
fonts=()
while read -r package; do
    while read -r file; do
        case "$file" in *.ttf | *.otf | *.t1 | *.pfb | *.afm) fonts+=("$(dirname "$file")") ;; esac
    done < <(dpkg -L "$package")
done < <(bash "$here/scripts/install-deps.sh" --font-packages)
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    printf '%s\n' "${fonts[@]}" | sort -u | while read -r dir; do echo "  <dir>$dir</dir>"; done
    echo '  <cachedir>/var/cache/fontconfig</cachedir>'
    echo "  <cachedir>$top/fontconfig/cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
} >"$top/fontconfig/fonts.conf"

zone=Pacific/Chatham
[ -e "/usr/share/zoneinfo/$zone" ] || zone='CHAST-12:45CHADT,M9.5.0/2:45,M4.1.0/3:45'
setting=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$top/home" LOCPATH="$top/locales" TZ="$zone"
         FONTCONFIG_FILE="$top/fontconfig/fonts.conf" QT_QPA_PLATFORM=offscreen JOBS="$jobs" BUILD_DIR="$build")
# The tests' locale. The build keeps the caller's: the compiler cache takes
# the locale for part of a compile's key (it sets the compiler's messages).
locale=(LANG=de_DE.UTF-8 LANGUAGE=de:en)
callers=()
for variable in LANG LC_ALL LC_CTYPE LC_MESSAGES LANGUAGE CCACHE_DIR; do
    [ -z "${!variable:-}" ] || callers+=("$variable=${!variable}")
done

# The build: the first set-up's (its objects serve from the compiler cache),
# without the benchmarks.
args="${CMAKE_ARGS:-} -DFERLAN_BUILD_BENCHMARKS=OFF"
if [ "$(id -u)" -eq 0 ]; then
    # Built as the super-user (with its compiler cache), then the build
    # folder given to the ordinary user the tests run as.
    (umask 077 && "${setting[@]}" "${callers[@]}" HOME="$HOME" CMAKE_ARGS="$args" bash "$src/scripts/build.sh")
    chown -R 65534:65534 "$build" "$top/home" "$top/fontconfig"
    chmod -R a+rX "$top/locales"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    (umask 077 && "${setting[@]}" "${callers[@]}" HOME="$HOME" CMAKE_ARGS="$args" bash "$src/scripts/build.sh")
    as_user=()
fi
# The sources, read-only from here on (readable by the tests' user).
find "$src" -path "$build" -prune -o -exec chmod a+rX,a-w {} +

# The tests, in the build folder as CTest runs them, after the build again
# as that user (a build that is up to date changes nothing).
"${as_user[@]}" "${setting[@]}" "${locale[@]}" CMAKE_ARGS="$args" bash -c 'umask 077 && bash "$1/scripts/build.sh" >/dev/null &&
    cd "$2" && shift 2 && ctest --output-on-failure -j "$JOBS" "$@"' run "$src" "$build" "$@"
