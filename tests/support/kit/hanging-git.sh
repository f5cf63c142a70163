#!/bin/sh
# Stands in for a git that never finishes (a stuck credential helper, a network mount). With
# FAKE_GIT_CHILD set, the pid of the child it waits for goes into that file, and a file beside
# it ending in ".done" appears if the wait ever ends on its own.
sleep 60 &
if [ -n "$FAKE_GIT_CHILD" ]; then
    echo $! > "$FAKE_GIT_CHILD.tmp" && mv "$FAKE_GIT_CHILD.tmp" "$FAKE_GIT_CHILD"
fi
wait
[ -n "$FAKE_GIT_CHILD" ] && touch "$FAKE_GIT_CHILD.done"
