#!/bin/sh
# Installs a build into a temporary prefix and checks the installed atlas as
# a reader's desktop would run it: the launcher, found on the PATH and started
# in an empty folder elsewhere, under a virtual X display, must put map 1 with
# its picture on the screen and find its music; the desktop entry and the
# metainfo must pass their validators. CI runs it after the tests.
#
#   tools/prova-installazione.sh [BUILD_DIR]     (default: build/)
set -eu
RADICE="$(cd "$(dirname "$0")/.." && pwd)"
COSTRUZIONE="$(realpath "${1:-$RADICE/build}")"
"$RADICE/tools/installa-pacchetti.sh" xvfb xauth imagemagick x11-utils desktop-file-utils appstream

BASE="$(mktemp -d)"
trap 'rm -rf "$BASE"' EXIT
PREFISSO="$BASE/prefisso con spazio"
ALTROVE="$BASE/altrove"
mkdir -p "$ALTROVE"
cmake --install "$COSTRUZIONE" --prefix "$PREFISSO" >"$BASE/installazione.txt"
FALLITI=0
fallisci() {
  echo "FAIL: $*"
  FALLITI=$((FALLITI + 1))
}

# 1. The installed files, and their validators.
set -- "$PREFISSO"/share/applications/*.desktop
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "FAIL: not one desktop entry installed: $*"
  exit 1
fi
ENTRATA="$1"
ID="$(basename "$ENTRATA" .desktop)"
METAINFO="$PREFISSO/share/metainfo/$ID.metainfo.xml"
for f in "$PREFISSO/bin/cartaviva" "$METAINFO" "$PREFISSO/share/icons/hicolor/scalable/apps/$ID.svg" \
  "$PREFISSO/share/cartaviva/atlante/5000bac.gif" "$PREFISSO/share/cartaviva/miniature/5000bacvel.gif" \
  "$PREFISSO/share/cartaviva/suoni900" "$PREFISSO/share/cartaviva/tavolahtmvel/carteindice.htm"; do
  [ -e "$f" ] || fallisci "not installed: $f"
done
# desktop-file-validate exits 0 on warnings: any line it prints is a fault.
if ! desktop-file-validate "$ENTRATA" >"$BASE/validazione.txt" 2>&1 || [ -s "$BASE/validazione.txt" ]; then
  fallisci "desktop-file-validate $ENTRATA:"
  sed 's/^/  | /' "$BASE/validazione.txt"
fi
if ! appstreamcli validate --no-net "$METAINFO" >"$BASE/validazione.txt" 2>&1; then
  fallisci "appstreamcli validate --no-net $METAINFO:"
  sed 's/^/  | /' "$BASE/validazione.txt"
fi

# 2. The launcher, started by name from an empty folder, under a virtual X
# display: within 20 seconds the map area of the screen (the map picture's
# place in the window, 248,16, and its size) must show map 1's picture. The
# overlay labels lie over a small part of it, so up to 5% of its pixels may
# differ; a missing picture differs everywhere.
RIFERIMENTO="$RADICE/atlante/5000bac.gif"
LATI="$(identify -format '%wx%h' "$RIFERIMENTO")"
(cd "$ALTROVE" && env -u QT_QPA_PLATFORM PATH="$PREFISSO/bin:$PATH" \
  xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  cartaviva 2>"$1/errori.txt" &
  PID=$!
  esito=1
  i=0
  while [ $i -lt 40 ]; do
    sleep 0.5
    i=$((i + 1))
    kill -0 "$PID" 2>/dev/null || { echo "the atlas ended" >"$1/esito.txt"; exit 1; }
    import -window root "$1/schermo.png" 2>/dev/null || continue
    convert "$1/schermo.png" -crop "$3+248+16" +repage "$1/carta.png"
    # The count of differing pixels, or a complaint (pictures of different
    # sizes, say), which counts as all of them.
    diversi=$(compare -metric AE -fuzz 2% "$1/carta.png" "$2" null: 2>&1)
    case "$diversi" in
      [0-9]*) diversi=$(echo "$diversi" | awk "{ printf \"%d\", \$1 }") ;;
      *) diversi=999999999 ;;
    esac
    echo "$diversi" >"$1/diversi.txt"
    if [ "$diversi" -le "$4" ]; then esito=0; break; fi
  done
  # The class the window gives the window manager, and a moment for the
  # music, which is loaded once the first frame is on the screen.
  for finestra in $(xwininfo -root -tree | grep -o "^ *0x[0-9a-f]*"); do
    xprop -id "$finestra" WM_CLASS
  done | grep "^WM_CLASS(STRING)" >"$1/classe.txt" || true
  sleep 2
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  echo "$esito" >"$1/esito.txt"
' prova "$BASE" "$RIFERIMENTO" "$LATI" "$(($(echo "$LATI" | tr x '*') / 20))") || true
if [ "$(cat "$BASE/esito.txt" 2>/dev/null)" != 0 ]; then
  fallisci "the installed launcher, started from $ALTROVE, did not show map 1's picture" \
    "($(cat "$BASE/diversi.txt" 2>/dev/null || echo no) of its pixels differ; $(cat "$BASE/esito.txt" 2>/dev/null))"
  [ -f "$BASE/schermo.png" ] && cp "$BASE/schermo.png" "$COSTRUZIONE/installazione-schermo.png" &&
    echo "  the screen is in $COSTRUZIONE/installazione-schermo.png"
fi
# Window managers on X match a window to its entry by the class.
CLASSE="$(sed -n 's/^StartupWMClass=//p' "$ENTRATA")"
grep -q ", \"$CLASSE\"\$" "$BASE/classe.txt" 2>/dev/null ||
  fallisci "no window of class \"$CLASSE\", the desktop entry's: $(cat "$BASE/classe.txt" 2>/dev/null)"
# A picture or a track not found is said on standard error.
if grep -E "cartaviva: picture|cannot open" "$BASE/errori.txt" >/dev/null 2>&1; then
  fallisci "the installed atlas misses its files:"
  sed 's/^/  | /' "$BASE/errori.txt"
fi

if [ "$FALLITI" -eq 0 ]; then
  echo "installed atlas: map 1 shown from $ALTROVE, $(cat "$BASE/diversi.txt") of its pixels under labels; validators clean"
fi
exit "$FALLITI"
