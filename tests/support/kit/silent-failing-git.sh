#!/bin/sh
# Stands in for a git that fails without a word: every command exits 1 and prints nothing,
# except the branch listing, so checkout gets as far as running "checkout".
for arg in "$@"; do
    if [ "$arg" = "for-each-ref" ]; then
        exit 0
    fi
done
exit 1
