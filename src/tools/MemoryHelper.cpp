#include "tools/MemoryHelper.h"

#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Bundle.h"

namespace Nimbus::MemoryHelper {

namespace {

constexpr int SettleFrames = 2;

Routine FreeUnused() {
    Bundle::FreeUnusedAssets();
    for (int frame = 0; frame < SettleFrames; ++frame) {
        co_await NextFrame();
    }
}

} // namespace

void ClearMemory() {
    CoroutineManager::StartCoroutine(FreeUnused());
}

} // namespace Nimbus::MemoryHelper
