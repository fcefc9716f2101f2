# Sourced by the shell tests: a scratch folder $BASE removed at the end, and
# fallisci, which counts a failed case in $FALLITI and shows the output of the
# run that failed ($BASE/uscita). The test ends with: concludi "<what>".
BASE="$(mktemp -d)"
trap 'rm -rf "$BASE"' EXIT
FALLITI=0
fallisci() {
  echo "FAIL: $*"
  sed 's/^/  | /' "$BASE/uscita"
  FALLITI=$((FALLITI + 1))
}
concludi() {
  [ "$FALLITI" -eq 0 ] && echo "$1: all cases pass"
  exit "$FALLITI"
}
