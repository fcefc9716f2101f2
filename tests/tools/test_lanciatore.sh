#!/bin/sh
# The installed launcher, laid out as an install lays it out under prefixes
# in a temporary folder, with a stand-in for the atlas that writes down the
# folder it was started in. Whatever folder the reader starts it from, by
# name on the PATH or through a link, the atlas must run in its data folder;
# a prefix with blanks and quotes in its path stays a path; without its data
# folder the launcher says so and does not start the atlas.
# Usage: test_lanciatore.sh <launcher> <bindir> <datadir> <libexecdir>
set -u
LANCIATORE="$1"
BIN="$2"
DATI="$3/cartaviva"
PROGRAMMA="$4/cartaviva/cartaviva"
. "$(dirname "$0")/esiti.sh"

# A prefix with the launcher, its data folder and the stand-in, which writes
# its working folder and its arguments into the file named by $PROVA_ESITO.
installa() {
  mkdir -p "$1/$BIN" "$1/$DATI" "$(dirname "$1/$PROGRAMMA")"
  cp "$LANCIATORE" "$1/$BIN/cartaviva"
  cat >"$1/$PROGRAMMA" <<'EOF'
#!/bin/sh
{ pwd; echo "$#:$*"; } >"$PROVA_ESITO"
EOF
  chmod +x "$1/$BIN/cartaviva" "$1/$PROGRAMMA"
}

ALTROVE="$BASE/altrove"
mkdir -p "$ALTROVE"
# Runs a command from $ALTROVE; sets ESITO to its exit status.
avvia() {
  rm -f "$BASE/esito"
  (cd "$ALTROVE" && PROVA_ESITO="$BASE/esito" "$@") >"$BASE/uscita" 2>&1
  ESITO=$?
}
# Checks that the stand-in ran in the data folder of prefix $1, with no arguments.
nei_dati() {
  atteso="$(cd "$1/$DATI" && pwd -P)"
  if [ "$ESITO" -ne 0 ] || [ ! -f "$BASE/esito" ]; then
    fallisci "$2: the atlas did not start (exit $ESITO)"
  elif [ "$(sed -n 1p "$BASE/esito")" != "$atteso" ]; then
    fallisci "$2: the atlas ran in $(sed -n 1p "$BASE/esito"), not in $atteso"
  elif [ "$(sed -n 2p "$BASE/esito")" != "0:" ]; then
    fallisci "$2: the atlas was given arguments: $(sed -n 2p "$BASE/esito")"
  fi
}

SEMPLICE="$BASE/usr"
installa "$SEMPLICE"

# 1. By name, found on the PATH, from another folder.
avvia env PATH="$SEMPLICE/$BIN:$PATH" cartaviva
nei_dati "$SEMPLICE" "by name on the PATH"

# 2. By a relative path, and through a link in another folder (as a package
# that links its launcher into /usr/bin would do).
avvia "../usr/$BIN/cartaviva"
nei_dati "$SEMPLICE" "by a relative path"
mkdir -p "$BASE/collegamenti"
ln -s "$SEMPLICE/$BIN/cartaviva" "$BASE/collegamenti/cartaviva"
avvia "$BASE/collegamenti/cartaviva"
nei_dati "$SEMPLICE" "through a link"

# 3. The tree moved after installing, to a prefix with blanks, quotes and a
# "$(" in its path.
STRANO="$BASE/con spazi 'e' \"virgolette\" \$(touch iniettato)"
mv "$SEMPLICE" "$STRANO"
avvia "$STRANO/$BIN/cartaviva"
nei_dati "$STRANO" "from a moved prefix with blanks and quotes"
[ -z "$(find "$BASE" -name iniettato)" ] || fallisci "part of the prefix ran as a command"

# 4. No data folder: a message, a failure, and no atlas started in the wrong folder.
rm -r "${STRANO:?}/$DATI"
avvia "$STRANO/$BIN/cartaviva"
[ "$ESITO" -ne 0 ] || fallisci "without its data folder the launcher succeeds"
[ ! -f "$BASE/esito" ] || fallisci "without its data folder the atlas started in $(sed -n 1p "$BASE/esito")"
grep -q "data folder" "$BASE/uscita" || fallisci "without its data folder the launcher says nothing"

concludi "launcher"
