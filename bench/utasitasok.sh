#!/usr/bin/env bash
# Instructions per record that kelmora executes on each shape of the benchmark's files: a count,
# not a time, so that it can be checked again on a noisy machine. On x86-64 it counts under
# callgrind; with --arm64 it runs an arm64 build under qemu-user with a counting plugin, which is
# emulation, not the speed of any arm64 processor. The count on an empty file (the start and the
# dialogue) is taken from each file's.
#
#   bench/utasitasok.sh KELMORA_MERES KELMORA [records = 1000000] [--arm64 COUNTER]
#
# KELMORA_MERES writes the files (build/bench/bin/kelmora_meres); COUNTER is a program that runs an
# arm64 program and prints "insns N" on standard error (../shared/tools/insns-arm64).
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 KELMORA_MERES KELMORA [records] [--arm64 COUNTER]" >&2
  exit 2
fi
meres=$1
kelmora=$2
shift 2
n=1000000
szamlalo=
while (($#)); do
  case $1 in
  --arm64)
    szamlalo=$2
    shift 2
    ;;
  *)
    n=$1
    shift
    ;;
  esac
done

mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT

# The instructions of one run with FILE as the name typed.
szamol() {
  if [[ -n $szamlalo ]]; then
    echo "$1" | "$szamlalo" "$kelmora" 2>&1 >/dev/null | sed -n 's/^insns \([0-9]*\)$/\1/p'
  else
    echo "$1" | valgrind --tool=callgrind --callgrind-out-file="$mappa/cg" "$kelmora" 2>&1 \
      >/dev/null | sed -n 's/.*Collected : \([0-9]*\)$/\1/p'
  fi
}

: >"$mappa/ures"
alap=$(szamol "$mappa/ures")
nevek=("typical" "CR LF" "ten digits" "ids 60-200 B" "sorted (worst)" "blank before" "plus sign"
  "ids 1-24 B" "mixture")
printf '%-16s %14s %9s\n' file instructions per-rec
for a in "${!nevek[@]}"; do
  f=$mappa/ugyfelek$a.txt
  "$meres" --fajl "$f" "$n" "$a"
  rekordok=$n
  # The long identifiers' file holds an eighth of the records, about as many bytes.
  ((a == 3)) && rekordok=$((n / 8))
  db=$(szamol "$f")
  rm -f "$f"
  awk -v nev="${nevek[$a]}" -v db="$db" -v alap="$alap" -v r="$rekordok" \
    'BEGIN { printf "%-16s %14d %9.1f\n", nev, db - alap, (db - alap) / r }'
done
