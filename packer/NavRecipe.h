#pragma once

#include "packer/Sources.h"

namespace Nimbus::Packer {

/// Replaces each recipe "x.navmesh.json" by the "x.navmesh" that it describes.
void BakeNavMeshes(Sources& sources);

} // namespace Nimbus::Packer
