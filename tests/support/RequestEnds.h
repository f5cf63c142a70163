#pragma once

#include <string>

// How a write request that a test holds at a fake ends, as the cut-short tables cross them with
// what the user does meanwhile: its answer comes; the program quits; the program is killed (the
// disk as it left it); or the connection drops once the store did the work (a DroppingRelay
// resets it instead of passing the answer on).
enum class RequestEnd { answered, quit, killed, dropped };
inline constexpr RequestEnd everyRequestEnd[] = {RequestEnd::answered, RequestEnd::quit, RequestEnd::killed,
                                                 RequestEnd::dropped};

inline std::string nameOf(RequestEnd end) {
    static const char *const names[] = {"answered", "quit", "killed", "its connection dropped"};
    return names[static_cast<int>(end)];
}

// The program still runs when the request has ended this way.
inline bool programRuns(RequestEnd end) {
    return end == RequestEnd::answered || end == RequestEnd::dropped;
}
