#pragma once

// The Play field of the Android form that carries a problem, for the screen to highlight.
enum class APKPlayField { serviceAccount, track, rollout, packageName };
