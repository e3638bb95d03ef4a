#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need.
# Quick when everything is there already.
set -euo pipefail

# Every face the program draws in (platform/gdi/page_fonts.cpp), which it
# takes for the Windows families the templates, pages and windows name
# whatever else the machine holds: Liberation Sans, Serif and Mono for Arial,
# Times New Roman and Courier New (fonts-liberation2), Liberation Sans Narrow
# for the charts' Arial Narrow (only fonts-liberation, the 1.x faces, has
# it), DejaVu Sans for Tahoma, Verdana, Segoe UI and MS Sans Serif and as the
# interface face the window tests measure (fonts-dejavu-core). Then the
# fonts that Ghostscript brings onto most machines that print (other makers'
# narrow and monospaced faces that fontconfig would otherwise choose): the
# suite runs where they are, so that it shows the pages lay out the same
# there. `install-deps.sh --font-packages` lists them (the second set-up of
# scripts/test.sh limits fontconfig to their faces).
FONT_PACKAGES=(fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-urw-base35)
if [ "${1:-}" = --font-packages ]; then
  printf '%s\n' "${FONT_PACKAGES[@]}"
  exit 0
fi

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev qt6-pdf-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev libx11-dev
  zlib1g-dev liblemon-dev libpugixml-dev libutfcpp-dev libspdlog-dev libfmt-dev
  libxlsxwriter-dev libzip-dev mdbtools-dev libsqlite3-dev sqlite3 iso-codes locales
  libgtest-dev libgmock-dev libbenchmark-dev
  # The command images: the icon theme and Qt's SVG icon engine that draws it.
  breeze-icon-theme libqt6svg6
  # The fonts (above), and the PDF tools the print tests read their output with.
  "${FONT_PACKAGES[@]}" poppler-utils
  # The DXF tests write their CAD drawings and read exports back with ezdxf.
  python3 python3-ezdxf
  # Qt's own dialogs (open, save, message-box buttons) in the program's language.
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests of number texts under a locale with a decimal comma need one.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  $SUDO localedef -i fr_FR -f UTF-8 fr_FR.UTF-8 || echo "warning: could not generate fr_FR.UTF-8" >&2
fi
