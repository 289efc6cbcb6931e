#pragma once

#include "ui/content/ui3d/UI3dObjectData.h"

#include <map>
#include <utility>
#include <vector>

namespace Nimbus {

class Camera;
class NBU3dModel;
class NBU3dObject;
class Transform;

/// A rig far from the scene that shows 3D objects over the UI: a main object with an orthographic camera that sees
/// only the model layer, an object node 5000 units before it, and anchor objects at the screen's corners, edge
/// midpoints and centre. It owns the objects made for its descriptors. Held by scripts; main thread only.
class UI3dObjectCanvas : public Shared {
public:
    using DataPtr = std::shared_ptr<SingleUI3dObjectData>;
    using CameraDataPtr = std::shared_ptr<UI3dObjectCameraData>;
    using ObjectPtr = std::shared_ptr<NBU3dObject>;
    using ModelPtr = std::shared_ptr<NBU3dModel>;

    /// The canvases made so far.
    static inline std::uint64_t Count = 0;

    static std::shared_ptr<UI3dObjectCanvas> Create(CameraDataPtr camData);
    /// The canvas camera's size over that of the UI camera, or 1 without one.
    static float UICameraToCanvasScale(float canvasCameraSize);

    void Init(CameraDataPtr camData);
    virtual void SetCamera(const CameraDataPtr& data);
    void SetScale(float scale);
    void SetParent(Transform* parent);
    /// Null, perhaps logged, when nothing is shown for it.
    virtual ObjectPtr AddSingleObject(const DataPtr& data);
    void InitAnchor(EUIAnchor anchor);
    /// The mount, with the rider seated once both have loaded.
    ModelPtr ShowMonut(std::uint32_t mountModelId, Vector3 scale, std::uint32_t effectGroupID, float baseNum,
                       ModelPtr roleModel);
    void AdaptCameraSize(float modelSize, NBU3dObject* obj, const DataPtr& data);
    virtual DataPtr GetSingleObjectData(const std::string& objName) const;
    ObjectPtr GetNBU3dObject(const DataPtr& objData) const;
    void ActiveAllObject(bool active, UI3dObjectType objType);
    void SetSingleObjectActive(const DataPtr& data, bool active);
    void RemoveTypeObject(UI3dObjectType objType);
    virtual void RemoveSingleObject(const DataPtr& data);
    virtual void RemoveAllObject();
    virtual void Destroy();

    Camera* m_cam() const { return m_camera.Get(); }
    const CameraDataPtr& m_camData() const { return m_cameraData; }
    Entity* m_mainGo() const { return m_main.Get(); }
    Entity* m_objectNode() const { return m_node.Get(); }
    const std::vector<DataPtr>& m_objectData() const { return m_data; }
    const std::vector<std::pair<DataPtr, ObjectPtr>>& m_objects() const { return m_shown; }
    Transform* m_anchorObject(EUIAnchor anchor) const;

protected:
    UI3dObjectCanvas() = default;

private:
    struct Seat;

    ObjectPtr MakeModel(const DataPtr& data);
    void ModelLoaded(const DataPtr& data, const ModelPtr& model);
    static void TrySeat(const std::shared_ptr<Seat>& seat);
    /// Parents to the anchor, and sets the local pose and the layer.
    void Place(NBU3dObject& object, const SingleUI3dObjectData& data);
    void EnsureAnchor(EUIAnchor anchor);
    void Forget(const DataPtr& data);

    Ref<Entity> m_main;
    Ref<Entity> m_node;
    Ref<Camera> m_camera;
    CameraDataPtr m_cameraData;
    std::vector<DataPtr> m_data;
    std::vector<std::pair<DataPtr, ObjectPtr>> m_shown;
    /// The riders of mounted models, which go with their descriptors.
    std::vector<std::pair<DataPtr, ModelPtr>> m_riders;
    std::map<EUIAnchor, Ref<Transform>> m_anchors;
};

/// Makes canvases and adds objects to them, for the scripts. It keeps nothing.
class UI3dObjectCanvasMgr final : public Trackable {
public:
    using CanvasPtr = std::shared_ptr<UI3dObjectCanvas>;

    static UI3dObjectCanvasMgr& Instance();

    CanvasPtr NewObjectCanvas(const std::vector<UI3dObjectCanvas::DataPtr>& objDatas,
                              UI3dObjectCanvas::CameraDataPtr camData);
    CanvasPtr NewObjectCanvas(UI3dObjectCanvas::CameraDataPtr camData);
    UI3dObjectCanvas::ObjectPtr AddUI3dObject(const CanvasPtr& oc, const UI3dObjectCanvas::DataPtr& data);
};

} // namespace Nimbus
