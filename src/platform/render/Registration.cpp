/*
 * Makes the renderer's components and asset kinds known to the engine, and turns a material's file
 * into a `Material`. The fixed members are decoded into a `MaterialFile` first; then each entry of
 * its free-form properties is set on the material, in a way chosen by its name and the type of its
 * value.
 */
#include "platform/assets/AssetKinds.h"
#include "platform/assets/Mesh.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcess.h"
#include "platform/render/ShaderDefinition.h"
#include "platform/render/Shadows.h"
#include "platform/render/Sprite.h"

namespace Nimbus {

namespace {

/// The members of a material's file.
struct MaterialFile {
    std::shared_ptr<Shader> shader;
    int queue = RenderQueue::FromShader;
    std::vector<std::string> keywords;
    // Starts as an empty record, so that a file without properties gives the loop in
    // `DecodeMaterial` nothing to do.
    FieldValue properties{FieldValue::Record()};

    static void Describe(auto& fields) {
        fields.Add("shader", &MaterialFile::shader);
        fields.Add("queue", &MaterialFile::queue);
        fields.Add("keywords", &MaterialFile::keywords);
        fields.Add("properties", &MaterialFile::properties);
    }
};

void SetProperty(Material& material, std::string_view name, const FieldValue& value) {
    constexpr std::string_view ScaleOffsetSuffix = "_ST";
    // The name is tested before the type, as this vector belongs to the texture without the
    // suffix: "_MainTex_ST" sets the scale and offset of "_MainTex".
    if (name.ends_with(ScaleOffsetSuffix)) {
        name.remove_suffix(ScaleOffsetSuffix.size());
        material.SetVector(name, value.Read<Vector4>());
    } else if (value.If<std::shared_ptr<Asset>>()) {
        // Whole numbers arrive as integers, so both 1 and 1.0 have to be accepted as a float.
        material.SetTexture(name, FieldCodec<std::shared_ptr<Texture>>::Decode(value));
    } else if (value.If<double>() || value.If<std::int64_t>()) {
        material.SetFloat(name, FieldCodec<float>::Decode(value));
    } else {
        material.SetColor(name, value.Read<Color>());
    }
}

std::shared_ptr<Asset> DecodeMaterial(const FieldValue::Record& members) {
    MaterialFile file = FieldCodec<MaterialFile>::Decode({members});
    // A `Material` may exist without a shader, but one from a file may not.
    if (!file.shader) {
        throw std::invalid_argument("a material needs a shader");
    }
    auto material = std::make_shared<Material>(file.shader);
    material->SetQueue(file.queue);
    material->SetKeywords(std::move(file.keywords));
    for (const auto& [name, value] : file.properties.Read<FieldValue::Record>()) {
        try {
            SetProperty(*material, name, value);
        } catch (const std::invalid_argument& error) {
            // Thrown again with the property's name, since the inner error does not know which
            // entry it came from.
            throw std::invalid_argument("property \"" + name + "\": " + error.what());
        }
    }
    return material;
}

} // namespace

void RegisterRenderComponents() {
    ComponentType::Register<Camera, CameraDepth, Light, LevelLighting, MeshRenderer, SkinnedMeshRenderer,
                            SpriteRenderer, PostProcessLayer, PostProcessVolume, BlobShadow, BlobShadowManager,
                            LightProjector, MeshShadowReceiver>();
    // A material needs its own decoder because its property names are not a fixed set of fields.
    AssetKinds::RegisterData("Material", DecodeMaterial);
    AssetKinds::RegisterData<Sprite>();
    AssetKinds::RegisterData<MeshTree>();
}

} // namespace Nimbus
