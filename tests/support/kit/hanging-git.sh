#!/bin/sh
# Stands in for a git that never finishes (a stuck credential helper, a network mount).
exec sleep 60
