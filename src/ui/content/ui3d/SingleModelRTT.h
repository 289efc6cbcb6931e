#pragma once

#include "base/EAnimName.h"
#include "base/Shared.h"
#include "base/Vector.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>

namespace Nimbus {

class AutoAdjustCamSize;
class Camera;
class Entity;
class NBU3dModel;
class RawImage;
class RenderTexture;

/// One model rendered into a square texture that a raw image of a window shows: an orthographic camera that sees
/// only the model layer, far from the scene, with the model before it. It owns its camera object, its texture and,
/// but for a model given by `ShowObjModel`, its model and rider. Held by `ModelRTTMgr` and by scripts; main thread
/// only.
class SingleModelRTT final : public Shared {
public:
    /// Shared by every unit: names the objects and spaces the cameras.
    static inline std::uint64_t Count = 0;

    /// Full placements take their arguments in this form.
    struct Placement {
        bool useCameraCom = false;
        EAnimName defaultAnim = EAnimName::Idle;
        float cameraSize = 0.2f;
        Vector3 pos{0};
        Vector3 rotate{0};
        Vector3 scale{1};
    };

    SingleModelRTT(int size, bool busertt);

    void ShowSingleNPCModel(std::uint32_t npcID, RawImage* texture, float x, float y, float z);
    void ShowSingleModel(std::uint32_t modelID, RawImage* texture, float x, float y, float z);
    void ShowSingleModelWhole(std::uint32_t modelID, RawImage* texture, float x, float y, float z);
    void ShowModel(std::uint32_t modelID, RawImage* texture, float x, float y, float z);
    void ShowModel(std::uint32_t modelID, RawImage* texture, const Placement& placement, bool doAdaptive,
                   std::uint32_t effectGroupID, std::shared_ptr<NBU3dModel> roleModel, float baseNum);
    void ShowObjModel(std::shared_ptr<NBU3dModel> objmodel, RawImage* texture, const Placement& placement);

    void SetRTTEnabled(bool benable);
    void SetCameraSize(float size);
    void SetCameraEnabled(bool active);
    void ModelPlayAnimation(EAnimName aniName);
    void ModelResetDir(float x, float y, float z);
    Vector3 ModelGetDir() const;
    void RotLeft();
    void RotRight();
    void RefreshDynObject(std::uint32_t modelId);

    const std::shared_ptr<NBU3dModel>& ObjectModel() const { return m_ObjectModel; }
    const std::shared_ptr<NBU3dModel>& GetObjectModel() const { return m_ObjectModel; }
    Entity* RTTGo() const { return m_RTTGo.Get(); }
    Camera* GetCamera() const { return m_camera.Get(); }
    const std::shared_ptr<RenderTexture>& Texture() const { return m_rt; }
    const std::shared_ptr<NBU3dModel>& RoleModel() const { return m_roleModel; }

    void DestoryModelRtt();
    void DestoryNotModel();

    float CameraSize = 0.2f;
    Vector3 TexturePos{0};
    std::uint32_t mNPCID = 0;
    bool bIsWhole = false;
    bool bUseRTT = true;

private:
    void LoadHeadCentred(std::uint32_t modelID, RawImage* texture, Vector3 position, const std::string& name,
                         bool fitCamera);
    void PlaceHeadCentred(const std::shared_ptr<NBU3dModel>& loaded, bool fitCamera);
    void PlaceFull(const std::shared_ptr<NBU3dModel>& loaded, const Placement& placement, bool doAdaptive,
                   float baseNum);
    /// Places the model at `TexturePos`, if it has a character capsule.
    void Place(const std::shared_ptr<NBU3dModel>& model, Vector3 rotate, bool useCameraCom, EAnimName defaultAnim);
    /// Sets up the component that widens the camera until the model fits.
    void FitCamera(const std::shared_ptr<NBU3dModel>& model, bool whole, bool careZ, AutoAdjustCamSize& fit);
    void HandOverRider(const std::shared_ptr<NBU3dModel>& mount);
    void BindTexture();
    /// The camera object's next place along x.
    void MoveAlong();
    void DestroyCameraObject();
    void ClearImage();

    Ref<Entity> m_RTTGo;
    Ref<Camera> m_camera;
    std::shared_ptr<RenderTexture> m_rt;
    std::shared_ptr<NBU3dModel> m_ObjectModel;
    std::shared_ptr<NBU3dModel> m_roleModel;
    Ref<RawImage> mTempTexture;
};

} // namespace Nimbus
