#pragma once

#include "framework/routines/CoroutineManager.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Nimbus {

/// The sample art on a window, with routines and data tables.
class ContainersTest : public WidgetTest {
protected:
    ContainersTest() {
        StartSampleSceneEngine();
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
    }

    TestTables tables;
};

} // namespace Nimbus
