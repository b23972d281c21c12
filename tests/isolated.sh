#!/usr/bin/env bash
# Runs one test process with a private HOME and private XDG folders, so no test touches a real data folder
# and tests can run in parallel.
set -u
scratch=$(mktemp -d "${TMPDIR:-/tmp}/harfix-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/data" "$scratch/config" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home"
export XDG_DATA_HOME="$scratch/data"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM="${HARFIX_TEST_PLATFORM:-offscreen}"
export HARFIX_SCRATCH="$scratch"
"$@"
