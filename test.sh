#!/usr/bin/env bash
# Builds Harfix and its tests into build/ and runs every test; then builds them again with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-debian.sh
jobs=$(nproc)
cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

cmake -S . -B build-asan -DBUILD_TESTING=ON -DHARFIX_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
reports="$PWD/build-asan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
supp="$PWD/tests/sanitizers"
# Reports also go to files, so one from a program a test runs in the background is not lost. The full unwinder
# (over a short context) lets the suppressions see the Qt frames, which have no frame pointers.
# The sanitizers' own record of dynamically allocated thread-local storage (intercept_tls_get_addr) can hold a
# block at a bogus address by the time LeakSanitizer checks at exit, and its tracer then crashes on it (signal 11
# after "DTLS ... at"), in some test programs at every run; without that record the leak check still scans the
# stacks and the static thread-local storage.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:fast_unwind_on_malloc=0:malloc_context_size=16:intercept_tls_get_addr=0:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
status=0
ctest --test-dir build-asan -j"$jobs" --output-on-failure || status=1
# LeakSanitizer's tracer now and then crashes itself at exit (signal 11 while it stops the threads). When that is
# every report there is, the failed tests are run once more, and only their second run counts.
tracer_crash() {
    grep -q "Tracer caught signal" "$1" && grep -q "LeakSanitizer has encountered a fatal error" "$1" \
        && ! grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer: detected\|runtime error" "$1"
}
if [ "$status" = 1 ] && [ -n "$(ls -A "$reports")" ]; then
    only_tracer=1
    for report in "$reports"/*; do
        tracer_crash "$report" || only_tracer=0
    done
    if [ "$only_tracer" = 1 ]; then
        for report in "$reports"/*; do
            echo "=== LeakSanitizer's tracer crashed ($(basename "$report")); the failed tests run again"
            cat "$report"
        done
        rm -f "$reports"/*
        status=0
        ctest --test-dir build-asan -j"$jobs" --output-on-failure --rerun-failed || status=1
    fi
fi
if [ -n "$(ls -A "$reports")" ]; then
    for report in "$reports"/*; do
        echo "=== sanitizer report $(basename "$report")"
        cat "$report"
    done
    status=1
fi
exit "$status"
