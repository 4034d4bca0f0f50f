#!/usr/bin/env bash
# A sweep on this machine whose table would not hold every run exactly once says so and fails,
# instead of printing means over what happens to be there.
#
#   BalanceCompletenessTest.sh BALANCE_SCRIPT BUILD_DIR
#
# The game is reached through a stand-in build folder whose orvo fails one chosen run and passes
# everything else to the real game.
set -euo pipefail
balance=$1
real_orvo="$(cd "$2" && pwd)/app/orvo"
work=$(mktemp -d /tmp/orvo-balance-completeness.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$work/sweep.log" >&2
    exit 1
}

mkdir -p "$work/build/app"
cat >"$work/build/app/orvo" <<EOF
#!/bin/sh
case " \$* " in *" --character 1 --seed 2 "*) exit 1 ;; esac
exec '$real_orvo' "\$@"
EOF
chmod +x "$work/build/app/orvo"

# case | what is put in the output folder first | the run that fails | the message expected
cases=(
    "lost run|-|yes|^balance: 1 run of 4 missing from the table: c1 s2$"
    "report left from another sweep|run-c0-s1.json|no|^balance: the table's rows are not one for each run"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name leftover failing expected <<<"$entry"
    rm -rf "$work/out" && mkdir -p "$work/out"
    if [ "$leftover" != - ]; then
        # A report that the sweep also writes, kept under another name: its run would count twice.
        "$real_orvo" --headless --bot --character 0 --seed 1 --runs 1 --frames 600 \
            --report "$work/out/kept-$leftover" >/dev/null
    fi
    build="$work/build"
    if [ "$failing" = no ]; then build=$(dirname "$(dirname "$real_orvo")"); fi
    if ORVO_BUILD_DIR="$build" timeout 60 "$balance" --no-build --seeds 2 --characters "0 1" \
        --minutes 1 --jobs 2 --out "$work/out" >"$work/sweep.log" 2>&1; then
        fail "$name: the sweep succeeded"
    fi
    grep -q -E "$expected" "$work/sweep.log" || fail "$name: no line matching '$expected'"
    if [ ! -s "$work/out/balance.csv" ]; then fail "$name: the table of the other runs is missing"; fi
done
echo "balance completeness: all checks held"
