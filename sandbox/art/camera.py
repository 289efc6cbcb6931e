"""The scene camera's rig, the lights that characters take their lighting from, and what the render look loads:
the post-processing volumes and the shadow receiver's material."""
from content import component
from palette import SKY, SUN
from shapes import BOX, Mesh

DEPTH_ONLY = 1
GAME_OBJECT, MAIN_PLAYER, PRE_GAME_OBJECT, PRE_EFFECT, MODEL_RTT = 9, 13, 15, 16, 12
# The main camera sees all but what the front camera draws over it, and the models that windows show, which stand
# in the world at the side of their own cameras.
FRONT_LAYERS = (1 << PRE_GAME_OBJECT) | (1 << PRE_EFFECT)
EVERYTHING = -1
SCENE_LAYERS = EVERYTHING & ~FRONT_LAYERS & ~(1 << MODEL_RTT)
# The models in windows have a light of their own.
NOT_PORTRAITS = EVERYTHING & ~(1 << MODEL_RTT)


def generate(content):
    # A sheet just in front of the lens, wider than any view. The code sets its tint, which the shader doubles; the
    # sheet's grey halves it again.
    screen = Mesh("Screen")
    screen.add(BOX, (0.5, 0.5, 0.5), size=(6, 4, 0.01))
    content.model("camera_black", [screen])
    black = content.material("camera_black", "Nimbus/Effect Tinted", _TintColor=[0.4245283, 0.4245283, 0.4245283,
                                                                                 0.3490196])
    rig = dict(tag="MainCamera", components=[
        # Behind the hills lies the sky that the levels' fog fades into.
        component("Camera", cullingMask=SCENE_LAYERS, farClipPlane=300, backgroundColor=[*SKY, 1]),
        component("CameraDepth"),
        component("PostProcessLayer"),
        component("PostProcessLayerItem", m_enableWhenActive=True, m_isMainScene=True),
        component("GaussianBlur", enabled=False, shader="Nimbus/Blur", downSample=1, BlurRadius=1.5, iteration=2),
        component("NBSceneCamera", m_CameraBlack={"object": "CameraBlack"}),
        component("BattleGrid"),
    ], children=[
        {"name": "PreCamera", "components": [
            component("Camera", depth=1, clearMode=DEPTH_ONLY, cullingMask=FRONT_LAYERS, farClipPlane=300)]},
        {"name": "TopCamera", "components": [
            component("Camera", depth=2, clearMode=DEPTH_ONLY, cullingMask=0, farClipPlane=300)]},
        {"name": "CameraBlack", "active": False, "position": [0, 0, 1], "components": [
            component("MeshRenderer", mesh={"asset": "art/camera_black.glb#Screen"}, materials=[black])]},
    ])
    # The boot places the scene camera from 1, or from 11 on a device with much memory.
    for number, name in ((250001, "CameraRig"), (1, "SceneCamera"), (11, "SceneCameraHigh")):
        content.prefab(number, name, **rig)

    lights = [
        {"name": "Directional light", "rotation": [40, 26, 0],
         "components": [component("Light", color=SUN, intensity=0.62, cullingMask=NOT_PORTRAITS)]},
        {"name": "ObjectUI_light", "rotation": [20, 160, 0],
         "components": [component("Light", intensity=0.8, cullingMask=1 << MODEL_RTT)]},
    ]
    content.prefab(250002, "DefaultLigth", children=lights)
    # What the boot places besides the camera: the game root, the common objects and a template it only loads. The
    # levels bring their own lights.
    for number, name in ((2, "GameRoot"), (4, "Common"), (110022, "LaterLoad")):
        content.prefab(number, name)
    # A clip that the boot loads ahead: a slight nod of the camera.
    content.json("animation/3001_nod.json", type="AnimationClip",
                 tracks=[{"property": "localEulerAngles", "times": [0, 0.5, 1], "values": [[0, 0, 0], [3, 0, 0],
                                                                                           [0, 0, 0]]}])

    content.json("uiresources/10002_postvolumes.json", type="Template", name="PostVolumes", children=[
        {"name": "Mainscene", "components": [
            component("PostProcessVolume", priority=1, bloomIntensity=0.35, bloomThreshold=0.85, vignette=0.2)]},
        {"name": "UI", "components": [component("PostProcessVolume", priority=1)]},
    ])
    content.json("prefab/4012_shadowreceiver.json", type="Material", shader="Nimbus/Shadow Receiver")
