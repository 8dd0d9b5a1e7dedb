# What the window tests share, sourced after `escape=... src=...`: skip (77)
# unless every tool named in $NEEDS is there, a scratch folder $tmp removed on
# exit, and the leak checker told which system libraries' leaks are not ours.
for tool in $NEEDS; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan_system.supp"
