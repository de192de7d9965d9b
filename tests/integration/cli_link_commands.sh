#!/usr/bin/env bash
# mv38cli read, write and info against mv38sim on pseudo-terminals.
# Usage: cli_link_commands.sh MV38CLI MV38SIM
set -euo pipefail
cli=$1
sim=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

# Starts the simulator with the given options; sets $port to its device path and $sim_pid.
start_sim() {
  local out="$work/sim$RANDOM.out"
  "$sim" "$@" >"$out" 2>"$out.err" &
  sim_pid=$!
  pids+=("$sim_pid")
  for _ in $(seq 600); do
    port=$(head -n 1 "$out" 2>/dev/null || true)
    [ -n "$port" ] && return 0
    kill -0 "$sim_pid" 2>/dev/null || fail "mv38sim ended: $(cat "$out.err")"
    sleep 0.05
  done
  fail "mv38sim printed no device path"
}

stop_sim() {
  kill -TERM "$sim_pid"
  wait "$sim_pid" || fail "mv38sim did not end cleanly"
}

# A configuration to start from, and the radio memory it makes.
"$cli" new "$work/base.dat" || fail "new"
"$cli" encode "$work/base.dat" "$work/base.img" || fail "encode"

# read: the radio's configuration becomes a data file; the trace shows the handshake.
start_sim --image "$work/base.img"
"$cli" read --port "$port" --trace "$work/read.trace" "$work/read.dat" </dev/null || fail "read"
[ -s "$work/read.dat" ] || fail "read wrote no data file"
grep -q " sent 50 52 4F 47 52 41 4D$" "$work/read.trace" || fail "the trace lacks the handshake request"
grep -q " received .*4A 5A 06" "$work/read.trace" || fail "the trace lacks the handshake reply"
stop_sim

# write: the radio ends up holding what the encoder makes of the data file.
head -c 12960 /dev/zero >"$work/zero.img"
start_sim --image "$work/zero.img" --save "$work/written.img"
"$cli" write --port "$port" "$work/read.dat" </dev/null || fail "write"
stop_sim
"$cli" encode "$work/read.dat" "$work/read.img" || fail "encode of the read file"
cmp -s "$work/written.img" "$work/read.img" || fail "the radio does not hold the written configuration"

# write of a channel the radio cannot hold: channel 2 of the read file becomes channel 17 with a
# letter in its receive frequency (10642 bytes of settings, then 174 bytes a channel: number, InUse,
# ScanAdd, receive frequency). The step, channel, field and value go to stderr; nothing is sent.
cp "$work/read.dat" "$work/bad.dat"
printf '\021\000' | dd of="$work/bad.dat" bs=1 seek=$((10642 + 174)) conv=notrunc status=none
printf '04A500000' | dd of="$work/bad.dat" bs=1 seek=$((10642 + 174 + 6)) conv=notrunc status=none
start_sim --image "$work/zero.img" --save "$work/unwritten.img"
status=0
"$cli" write --port "$port" "$work/bad.dat" </dev/null 2>"$work/bad.err" || status=$?
[ "$status" -eq 1 ] || fail "write of a channel the radio cannot hold: exit status $status"
grep -qx 'SetCommDataByFrequencyError: channel 17: receive frequency "04A500000" is not decimal' "$work/bad.err" ||
  fail "write of a channel the radio cannot hold says: $(cat "$work/bad.err")"
stop_sim
cmp -s "$work/zero.img" "$work/unwritten.img" || fail "a write whose encode failed changed the radio"

# info: the device information, one field a line; the password step belongs to reads and writes.
info_bytes="$work/info.bin"
head -c 256 /dev/zero | tr '\0' '\377' >"$info_bytes"
printf 'SN-0042\0' | dd of="$info_bytes" bs=1 seek=32 conv=notrunc status=none
printf '\001\005' | dd of="$info_bytes" bs=1 seek=11 conv=notrunc status=none
start_sim --info "$info_bytes" --password ab
"$cli" info --port "$port" </dev/null >"$work/info.txt" || fail "info"
grep -qx "SerialNumber: SN-0042" "$work/info.txt" || fail "info shows no serial number: $(cat "$work/info.txt")"
grep -qx "RfFirmware: V1.05" "$work/info.txt" || fail "info shows no firmware version"

# A radio with a password: the right --password reads, none fails without an output file.
"$cli" read --port "$port" --password ab "$work/with_password.dat" </dev/null || fail "read with the password"
if "$cli" read --port "$port" "$work/refused.dat" </dev/null; then fail "a read without the password succeeded"; fi
[ ! -e "$work/refused.dat" ] || fail "a failed read left a data file"
stop_sim
echo "mv38cli link commands: all passed"
