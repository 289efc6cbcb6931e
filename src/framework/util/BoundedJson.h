#pragma once

// The bounded reader lives in base, below the engine's preferences, which read their file through it too.
#include "base/BoundedJson.h"
