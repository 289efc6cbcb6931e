#pragma once

namespace Nimbus {

/// Makes the resource-load test panel known to layouts and scripts.
void RegisterResourcesTest();

} // namespace Nimbus
