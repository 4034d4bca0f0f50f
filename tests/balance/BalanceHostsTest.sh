#!/usr/bin/env bash
# Spreads a small balance sweep over real hosts on this machine and checks that the table is the
# one the same sweep gives on this machine alone, also when hosts fail.
#
#   BalanceHostsTest.sh BALANCE_SCRIPT BUILD_DIR
#
# Every host is a network namespace with its own sshd, on keys made for the test, joined to the
# others by a bridge that lives in one more namespace ("lan"), where the sweep itself runs. The
# addresses exist only on that bridge and no namespace has a route anywhere else, so nothing
# reaches a real network, and every sshd listens on its own namespace's address alone. Each host
# also has a mount namespace of its own in which the output folders are empty, so that reports
# really travel back over ssh. The hosts:
#   box1..box3  the build at the same path as here, and also at $work/elsewhere/build
#   far         the build only at $work/elsewhere/build (for --remote-orvo)
#   stale       the build at the same path, but one content file differs
#   leaky       plays its runs, but its rsync fails, so that no report comes back from it
#   box9        an address on the bridge that nothing answers
# Namespaces, processes, mounts and keys are removed on the way out, whatever happens. Exits 77
# (skipped) where namespaces cannot be made.
set -euo pipefail
export PATH="$PATH:/usr/sbin:/sbin"
balance=$1
build_dir=$(cd "$2" && pwd)
orvo="$build_dir/app/orvo"
export ORVO_BUILD_DIR="$build_dir"

skip() {
    echo "skipped: $*"
    exit 77
}
if [ "$(id -u)" -ne 0 ]; then skip "network namespaces need root"; fi
for tool in ip unshare sshd ssh ssh-keygen parallel rsync nft timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        skip "$tool is not installed (the setup script installs it)"
    fi
done

prefix="orvo-balance-$$"
work=$(mktemp -d "/tmp/$prefix.XXXXXX")
lan="$prefix-lan"
namespaces=()
background=()
started_at=$SECONDS
deadline=$((SECONDS + 100))

# Ends every process in our namespaces (by their ids, as the kernel lists them), then removes
# the namespaces and the folder with the keys.
cleanup() {
    local ns pid round
    set +e
    for pid in "${background[@]}"; do kill "$pid" 2>/dev/null; done
    for round in TERM KILL; do
        for ns in "${namespaces[@]}"; do
            for pid in $(ip netns pids "$ns" 2>/dev/null); do kill "-$round" "$pid" 2>/dev/null; done
        done
        sleep 0.3
    done
    for ns in "${namespaces[@]}"; do ip netns delete "$ns" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAILED: $*" >&2
    local log
    for log in "$work"/*.log; do
        if [ -s "$log" ]; then echo "--- $(basename "$log")" >&2; tail -n 30 "$log" >&2; fi
    done
    exit 1
}

# Runs a command with what is left of the test's time, so that it ends even if it hangs.
bounded() {
    local left=$((deadline - SECONDS))
    if [ "$left" -le 0 ]; then fail "out of time before: $*"; fi
    timeout --kill-after=5 "$left" "$@"
}

new_namespace() {
    ip netns add "$1" || return 1
    namespaces+=("$1")
    ip -n "$1" link set lo up
}

if ! new_namespace "$lan" 2>"$work/netns.log"; then
    skip "this machine does not allow network namespaces ($(tail -n 1 "$work/netns.log"))"
fi
if ! ip -n "$lan" link add br0 type bridge 2>"$work/netns.log"; then
    skip "this machine cannot make a network bridge ($(tail -n 1 "$work/netns.log"))"
fi
ip -n "$lan" addr add 198.18.0.1/24 dev br0
ip -n "$lan" link set br0 up

# --- Keys, made for this test alone ---
mkdir -p "$work/ssh" "$work/elsewhere" "$work/out" /run/sshd
ssh-keygen -q -t ed25519 -N '' -C orvo-test-host -f "$work/ssh/host_key"
ssh-keygen -q -t ed25519 -N '' -C orvo-test-client -f "$work/ssh/client_key"
cp "$work/ssh/client_key.pub" "$work/ssh/authorized_keys"
: >"$work/ssh/known_hosts"
cat >"$work/ssh/config" <<EOF
Host *
    User root
    IdentityFile $work/ssh/client_key
    IdentitiesOnly yes
    UserKnownHostsFile $work/ssh/known_hosts
    GlobalKnownHostsFile /dev/null
    StrictHostKeyChecking yes
    BatchMode yes
    LogLevel ERROR
EOF

# The content folder the game loads, where one file is made to differ on the stale host.
content=$(dirname "$(readlink -f "$orvo")")/content
if [ ! -d "$content" ]; then content=$(readlink -f "$(dirname "$orvo")/../share/orvo/content"); fi
address_of() { echo "198.18.0.$1"; }
# Puts host NAME at 198.18.0.N on the bridge, with its own sshd and its ssh configuration here.
# The rest of the arguments prepare the host's own mounts before its sshd starts.
add_host() {
    local name=$1 n=$2 ns="$prefix-$1" address
    address=$(address_of "$n")
    shift 2
    printf 'Host %s\n    HostName %s\n' "$name" "$address" >>"$work/ssh/config"
    echo "$address $(cut -d ' ' -f 1,2 "$work/ssh/host_key.pub")" >>"$work/ssh/known_hosts"
    new_namespace "$ns"
    ip -n "$lan" link add "v$n" type veth peer name eth0 netns "$ns"
    ip -n "$lan" link set "v$n" master br0 up
    ip -n "$ns" addr add "$address/24" dev eth0
    ip -n "$ns" link set eth0 up
    cat >"$work/ssh/sshd_$name" <<EOF
ListenAddress $address:22
HostKey $work/ssh/host_key
AuthorizedKeysFile $work/ssh/authorized_keys
PidFile none
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
LogLevel ERROR
EOF
    # The folder with the keys stays visible; the outputs start empty on every host.
    local mounts="mount -t tmpfs tmpfs '$work/out' && mount -t tmpfs tmpfs '$work/elsewhere' &&
        mkdir '$work/elsewhere/build' && mount --bind '$build_dir' '$work/elsewhere/build'"
    local extra
    for extra in "$@"; do mounts="$mounts && $extra"; done
    ip netns exec "$ns" unshare --mount --propagation private \
        sh -c "$mounts && exec /usr/sbin/sshd -D -e -f '$work/ssh/sshd_$name'" \
        >"$work/sshd-$name.log" 2>&1 </dev/null &
}

stale_file=$(find -L "$content" -maxdepth 1 -name '*.json' | LC_ALL=C sort | head -n 1)
cp "$stale_file" "$work/stale.json"
echo >>"$work/stale.json"
add_host box1 11
add_host box2 12
add_host box3 13
add_host far 14 "mount -t tmpfs tmpfs '$build_dir'"
add_host stale 15 "mount --bind '$work/stale.json' '$stale_file'"
printf '#!/bin/sh\necho "rsync: this host sends nothing" >&2\nexit 12\n' >"$work/broken-rsync"
chmod +x "$work/broken-rsync"
add_host leaky 16 "mount --bind '$work/broken-rsync' '$(readlink -f "$(command -v rsync)")'"
printf 'Host box9\n    HostName %s\n' "$(address_of 99)" >>"$work/ssh/config"

# Every sshd must answer, and listen on its own namespace's address alone.
hosts_up=(box1:11 box2:12 box3:13 far:14 stale:15 leaky:16)
for host in "${hosts_up[@]}"; do
    name=${host%:*}
    until ip netns exec "$lan" ssh -F "$work/ssh/config" -o ConnectTimeout=2 "$name" true 2>/dev/null; do
        if [ $((SECONDS - started_at)) -gt 20 ]; then fail "the sshd of $name never answered"; fi
        sleep 0.2
    done
    listening=$(ip netns exec "$prefix-$name" ss -Hltn | awk '{ print $4 }' | paste -s -d ' ')
    if [ "$listening" != "$(address_of "${host#*:}"):22" ]; then
        fail "the sshd of $name listens on $listening"
    fi
done

ssh_command="ssh -F $work/ssh/config -o ConnectTimeout=4 -o ServerAliveInterval=1 -o ServerAliveCountMax=3"
sweep=(--no-build --seeds 4 --characters "0 1 2" --minutes 1)

# The table without its wall-clock columns (read by name from the header).
deterministic_rows() {
    awk -F , 'NR == 1 { for (i = 1; i <= NF; i++) wall[i] = ($i ~ /^(speed_x|mean_frame_ms|p99_frame_ms)$/) }
        { line = ""; n = 0
          # The name and upgrade fields are quoted and may hold commas: rejoin them first.
          for (i = 1; i <= NF; i++) {
              f = $i
              while (gsub(/"/, "\"", f) % 2 == 1 && i < NF) { i++; f = f "," $i }
              n++
              if (!wall[n]) line = line (line == "" ? "" : ",") f
          }
          print line }' "$1"
}

expect_same_table() {
    local got="$work/out/$1/balance.csv"
    if [ ! -s "$got" ]; then fail "$1: no balance.csv"; fi
    if ! diff <(deterministic_rows "$work/out/alone/balance.csv") <(deterministic_rows "$got") \
        >"$work/$1-diff.log"; then
        fail "$1: the table differs from the one played on this machine alone"
    fi
}

expect_line() {
    if ! grep -q -E "$2" "$work/$1.log"; then fail "$1: no line matching '$2' in its output"; fi
}

# --- The same sweep on this machine alone ---
bounded "$balance" "${sweep[@]}" --jobs 4 --out "$work/out/alone" >"$work/alone.log" 2>&1 ||
    fail "the sweep on this machine alone failed"
if [ "$(wc -l <"$work/out/alone/balance.csv")" -ne 13 ]; then fail "alone: not 12 rows"; fi

# --- Spread over three hosts whose build sits at another path ---
bounded ip netns exec "$lan" "$balance" "${sweep[@]}" --out "$work/out/spread" \
    --hosts "1/:,1/box1,1/box2,1/far" --ssh "$ssh_command" \
    --remote-orvo "$work/elsewhere/build/app/orvo" >"$work/spread.log" 2>&1 ||
    fail "the sweep spread over box1, box2 and far failed"
expect_same_table spread
for name in "this machine" box1 box2 far; do
    expect_line spread "^balance: runs played per host: .*$name [1-9]"
done

# --- A host whose reports never come back: its runs are played again on the others ---
bounded ip netns exec "$lan" "$balance" "${sweep[@]}" --out "$work/out/lossy" \
    --hosts "1/:,1/box1,1/leaky" --ssh "$ssh_command" >"$work/lossy.log" 2>&1 ||
    fail "the sweep with a host that loses its reports failed"
expect_same_table lossy
expect_line lossy "^balance: run c[0-9] s[0-9] did not come back from leaky"
expect_line lossy "^balance: leaky finished runs whose reports never came back"
expect_line lossy "^balance: playing [0-9]+ runs? again on this machine, box1$"
if grep -q -E "^balance: runs played per host: .*leaky" "$work/lossy.log"; then
    fail "lossy: runs that never came back are counted for leaky"
fi

# --- Faults: a stale build, a host that is not there, one sshd stopped and one link cut ---
timeout --kill-after=5 $((deadline - SECONDS)) ip netns exec "$lan" "$balance" "${sweep[@]}" \
    --out "$work/out/faults" --hosts "1/:,1/box1,1/box2,1/box3,1/stale,1/box9" \
    --ssh "$ssh_command" >"$work/faults.log" 2>&1 &
faults=$!
background+=("$faults")

# The processes named $2 on host $1.
processes_on() {
    local pid
    for pid in $(ip netns pids "$prefix-$1"); do
        if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$2" ]; then echo "$pid"; fi
    done
}
down=""
while [ "$down" != " box2 box3" ] && kill -0 "$faults" 2>/dev/null; do
    # Each goes down while it is playing a run.
    if [ "$down" = "" ] && [ -n "$(processes_on box2 orvo)" ]; then
        # shellcheck disable=SC2046  # one process id a word
        kill $(processes_on box2 sshd)
        down=" box2"
    fi
    if [ "$down" = " box2" ] && [ -n "$(processes_on box3 orvo)" ]; then
        ip netns exec "$prefix-box3" nft -f - <<'EOF'
table inet cut {
    chain input { type filter hook input priority 0; policy drop; }
    chain output { type filter hook output priority 0; policy drop; }
}
EOF
        down=" box2 box3"
    fi
    sleep 0.05
done
wait "$faults" || fail "the sweep with failing hosts failed"
if [ "$down" != " box2 box3" ]; then fail "the sweep ended before box2 and box3 played (down:$down)"; fi
expect_same_table faults
expect_line faults "^balance: stale has a different build of the game at $orvo"
expect_line faults "^balance: box9 cannot be reached"
expect_line faults "^balance: during the sweep, box2 cannot be reached"
expect_line faults "^balance: during the sweep, box3 cannot be reached"
# Both are named before the first run.
first_run=$(grep -n -m 1 '^balance: 12 runs' "$work/faults.log" | cut -d : -f 1)
for name in stale box9; do
    named=$(grep -n -m 1 "^balance: $name " "$work/faults.log" | cut -d : -f 1)
    if [ "$named" -gt "$first_run" ]; then fail "faults: $name is named only after the runs began"; fi
done
if grep -q -E "^balance: runs played per host: .*(stale|box9)" "$work/faults.log"; then
    fail "faults: a host that was left out played runs"
fi

# --- No host left: nothing is played ---
if bounded ip netns exec "$lan" "$balance" "${sweep[@]}" --out "$work/out/none" \
    --hosts "1/stale,1/box9" --ssh "$ssh_command" >"$work/none.log" 2>&1; then
    fail "a sweep with no usable host succeeded"
fi
expect_line none "^balance: no host is left to play on"
if ls "$work/out/none"/run-*.json >/dev/null 2>&1; then fail "none: runs were played"; fi

echo "balance over hosts: all checks held in $((SECONDS - started_at)) s"
