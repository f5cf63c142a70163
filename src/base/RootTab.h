#pragma once

// The nine tabs of a workspace, in case order. The shell lays them out; the screens of the areas
// say in the page table which tab they fill.
enum class RootTab { build, profiles, artifactCheck, ota, store, apiKeys, library, cleanup, history };
