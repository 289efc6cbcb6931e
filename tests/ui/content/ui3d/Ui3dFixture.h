#pragma once

#include "engine/objects/NBU3dModel.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/render/RenderTexture.h"
#include "platform/widgets/Image.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/content/ui3d/SingleModelRTT.h"

namespace Nimbus {

/// Where the opaque pixels of an image lie, in pixels from the bottom left; empty when there are none.
struct OpaqueArea {
    int left = 0;
    int right = -1;
    int bottom = 0;
    int top = -1;
    int count = 0;

    float CentreX() const { return (left + right) * 0.5f; }
};

/// The sample art on a window whose canvas holds one raw image, with routines and data tables.
class Ui3dTest : public WidgetTest {
protected:
    Ui3dTest() {
        SingleModelRTT::Count = 0;
        StartSampleSceneEngine();
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        // The window's camera draws first and never sees the model layer.
        camera.depth = -1;
        camera.cullingMask = ~(1 << ELayer::Layer_ModelRTT);
    }

    RawImage& AddImage() { return Add<RawImage>({0, 0, 100, 100}); }

    bool AwaitLoaded(const std::shared_ptr<NBU3dModel>& model) {
        return StepUntil([&] { return model && model->isLoaded(); });
    }

    /// Pixels with more than half alpha.
    static OpaqueArea FindOpaque(const RenderTexture& texture);

    TestTables tables;
};

} // namespace Nimbus
