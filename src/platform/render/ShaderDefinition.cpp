/*
 * Holds the table of built-in shaders, in which an entry gives a name, a queue, default property
 * values and the passes to draw with. Small helpers build the entries of one family from shared
 * property lists, render states and feature sets, so that relatives differ just in the arguments.
 * ShaderDefinitions builds the table on its first call and returns the same vector from then on.
 * Shader keeps references into it, and GlDevice uses the address of a pass as part of its program
 * key, so the entries must stay where they are. The pass for shadow maps stands outside the table.
 */
#include "platform/render/ShaderDefinition.h"

#include <algorithm>

namespace Nimbus {

namespace {

using Defaults = std::vector<ShaderDefinition::Default>;
using enum BlendFactor;

// A shader whose maximum detail is set to 999 loses its planar shadow pass, while its surface
// pass, with detail 0, stays.
constexpr int PlanarShadowDetail = 1000;
constexpr int SkinQueue = RenderQueue::Opaque + 10;
// Planar shadows, blob shadows and the shadow receiver share this queue, so a change here moves
// all three.
constexpr int ShadowQueue = RenderQueue::LastOpaque - 50;
constexpr int WaterQueue = RenderQueue::Transparent - 100;
// What the toon and scenery surfaces have in common; the helpers add Petrified or Lightmapped to
// it. GlDevice masks a draw's features with those of the pass, so a feature left out here does not
// lead to another program.
constexpr unsigned Lit = Skinned | Shadowed | SpotLit | CutOut | Fogged;

// With a source alpha of 0.25 the result is a quarter of the new colour and three quarters of the
// old. Depth is not written, so what is drawn later behind such a surface still shows.
constexpr RenderState Blended{.source = SourceAlpha, .destination = OneMinusSourceAlpha, .depthWrite = false};
// Still writes depth, so that the near parts of a fading body hide the far parts drawn after them.
constexpr RenderState BlendedSolid{.source = SourceAlpha, .destination = OneMinusSourceAlpha};
// The values from here on are given by position and must follow the order of RenderState's
// members. A sheet is seen from both sides, hence no culling.
constexpr RenderState BlendedSheet{SourceAlpha, OneMinusSourceAlpha, DepthTest::LessOrEqual, false, Cull::Off};
constexpr RenderState AddedSheet{One, One, DepthTest::LessOrEqual, false, Cull::Off};
constexpr RenderState BlendedOnTop{SourceAlpha, OneMinusSourceAlpha, DepthTest::Always, false, Cull::Off};
// One and Zero make GlDevice turn blending off, so the old pixel is overwritten whatever its
// depth.
constexpr RenderState Replacing{One, Zero, DepthTest::Always, false, Cull::Off};

// Defaults are stored as four components whatever their kind; a single number goes in the first,
// so Number(40) is 40, 0, 0, 0.
Vector4 Number(float value) {
    return {value, 0, 0, 0};
}

// Takes the first list by value, so that chained sums extend one list. A property in both lists
// ends up twice, and ShaderDefinition::Find returns the earlier one: the second list can add
// defaults but not replace them.
Defaults operator+(Defaults first, const Defaults& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Defaults Textured() {
    return {{"_MainTex", WholeTexture}};
}

Defaults Colored() {
    return Textured() + Defaults{{"_Color", Vector4(1)}};
}

Defaults Tinted() {
    return Textured() + Defaults{{"_TintColor", Vector4(0.5f)}};
}

// Empty braces are zeros. GlDevice turns CutOut on for a cutoff above zero, so with the default
// the cheaper program without it is used.
Defaults ToonProperties() {
    return Colored() + Defaults{{"_ShadeColor", {0.62f, 0.58f, 0.75f, 1}},
                                {"_SpecColor", {0.25f, 0.25f, 0.25f, 1}},
                                {"_Shininess", Number(40)},
                                {"_RimColor", {1, 1, 1, 0.35f}},
                                {"_RimPower", Number(3)},
                                {"_LightDir", {}},
                                {"_Cutoff", {}},
                                {"_Alpha", Number(1)}};
}

Defaults SceneryProperties() {
    return Colored() + Defaults{{"_Emission", {}}, {"_Cutoff", {}}};
}

// Two passes draw the same shape: first the lit surface, with the look as its macro, then its
// shadow flattened onto a plane.
ShaderDefinition Toon(std::string_view name, std::string_view look) {
    RenderState shadowState = BlendedSheet;
    // The flattened body overlaps itself, and blending each layer would darken the ground in
    // patches. With this flag the first layer raises the stencil from 0 to 1, and later ones fail
    // the test for 0.
    shadowState.oncePerPixel = true;
    // The projection direction starts at zero, and the shadow pass needs it to be otherwise, so a
    // material shows no planar shadow until a direction is set.
    const Defaults shadow{{"_WorldPos", {}},
                          {"_ShadowProjDir", {}},
                          {"_ShadowPlane", {0, 1, 0, 0.1f}},
                          {"_ShadowFadeParams", {0, 1.5f, 0.7f, 0}},
                          {"_ShadowFalloff", Number(1.35f)}};
    return {name,
            RenderQueue::Opaque,
            ToonProperties() + shadow,
            {{.fragment = "toon.frag", .define = look, .features = Lit | Petrified},
             {.vertex = "planar_shadow.vert",
              .fragment = "planar_shadow.frag",
              .features = Skinned,
              .state = shadowState,
              .queue = ShadowQueue,
              .detail = PlanarShadowDetail,
              .needs = "_ShadowProjDir"}}};
}

// Has the properties and fragment source of Toon but not its shadow pass, so a body switched to
// one of these shaders has no planar shadow. The queue comes from the caller, as the skin override
// is drawn among the solid things and the fading ones among the transparent.
ShaderDefinition BlendedToon(std::string_view name, int queue) {
    return {name,
            queue,
            ToonProperties(),
            {{.fragment = "toon.frag", .define = "BLENDED", .features = Lit | Petrified, .state = BlendedSolid}}};
}

// The extra defaults are appended, so they must not name a property that SceneryProperties already
// has.
ShaderDefinition Scenery(std::string_view name, std::string_view define, const Defaults& more) {
    return {name,
            RenderQueue::Opaque,
            SceneryProperties() + more,
            {{.fragment = "scenery.frag", .define = define, .features = Lit | Lightmapped}}};
}

// Fog is the one feature that matters here: shadows, spots or a lightmap on the draw do not change
// the program. Without a main texture among its properties, the look rests on the colours and the
// wave and foam numbers.
ShaderDefinition Water(std::string_view name, std::string_view define) {
    return {name,
            WaterQueue,
            {{"_Color", {0.25f, 0.65f, 0.85f, 0.8f}},
             {"_FoamColor", Vector4(1)},
             {"_FoamDepth", Number(0.4f)},
             {"_WaveScale", Number(1.5f)},
             {"_WaveSpeed", Number(1)}},
            {{.fragment = "water.frag", .define = define, .features = Fogged, .state = BlendedSheet}}};
}

// For shaders of a single pass in the transparent queue. The pass brings its own state, since the
// default one would write depth and not blend.
ShaderDefinition Transparent(std::string_view name, Defaults properties, ShaderPass pass) {
    return {name, RenderQueue::Transparent, std::move(properties), {pass}};
}

// Culling is off, so an element turned away from the camera is still drawn.
ShaderDefinition Interface(std::string_view name, std::string_view define, const Defaults& more = {}) {
    return Transparent(name, Colored() + more,
                       {.vertex = "flat.vert", .fragment = "ui.frag", .define = define, .state = BlendedSheet});
}

// Makes one pass for each macro given, in the order given, and a single one by default. Bloom thus
// has BRIGHT as pass 0 and ACCUMULATE as pass 3; code that picks a pass by number depends on that
// order.
ShaderDefinition Image(std::string_view name, std::string_view fragment, const Defaults& more = {},
                       std::initializer_list<std::string_view> passes = {""}) {
    ShaderDefinition shader{name, RenderQueue::Transparent, Textured() + more, {}};
    for (const std::string_view define : passes) {
        shader.passes.push_back({.vertex = "screen.vert", .fragment = fragment, .define = define, .state = Replacing});
    }
    return shader;
}

// Names must be unique, since Shader::Find takes the first match and a later entry of the same
// name could not be reached. Names, files and macros are kept as views, so they must be literals
// or constants that last as long as the program.
std::vector<ShaderDefinition> DefineAll() {
    return {
        Toon(ShaderNames::Toon, ""),
        Toon("Hidden/Toon/Variants/Mobile Specular", "SPECULAR"),
        Toon("Hidden/Toon/Variants/Mobile Specular Rim", "SPECULAR_RIM"),
        BlendedToon("Nimbus/Skin Override", SkinQueue),
        BlendedToon("Nimbus/Fade", RenderQueue::Transparent),
        BlendedToon("Marten/Toony Colors/Variants/Mobile OutlineRim UV Anim", RenderQueue::Transparent),
        Transparent("Nimbus/See Through",
                    {{"_RimColor", {0, 0, 1, 1}},
                     {"_InnerColor", {0, 0.8f, 1, 1}},
                     {"_InnerColorPower", Number(1)},
                     {"_RimPower", Number(2.5f)},
                     {"_AlphaPower", Number(2)}},
                    {.fragment = "see_through.frag", .features = Skinned, .state = Blended}),

        Scenery(ShaderNames::Scenery, "", {}),
        Scenery("Nimbus/Disturbed", "DISTURBED", {{"_TargetWorldPos", {}}, {"_TimeScale", Number(1)}}),
        {ShaderNames::Unlit, RenderQueue::Opaque, Colored(), {{.fragment = "unlit.frag", .features = Skinned}}},
        Water("Nimbus/05.Water Carton", "DETAILED"),
        Water("Nimbus/05.Water Carton Lower", ""),
        {ShaderNames::BlobShadow, ShadowQueue, {}, {{.fragment = "blob_shadow.frag", .state = BlendedSheet}}},
        {ShaderNames::ShadowReceiver,
         ShadowQueue,
         {{"_Color", {0, 0, 0, 0.5f}}},
         {{.fragment = "shadow_receiver.frag", .define = "DECAL", .features = Shadowed, .state = Blended}}},

        Transparent("Nimbus/Effect Tinted", Tinted(),
                    {.fragment = "effect.frag", .features = Skinned, .state = BlendedSheet}),
        Transparent("Nimbus/Effect Additive", Tinted(),
                    {.fragment = "effect.frag", .define = "ADDITIVE", .features = Skinned, .state = AddedSheet}),
        Transparent("Nimbus/Screen Overlay", Tinted(),
                    {.vertex = "screen.vert", .fragment = "screen_overlay.frag", .state = BlendedOnTop}),
        Transparent("Nimbus/Fog Of War",
                    Textured() +
                        Defaults{{"_BlendFactor", {}}, {"_Unexplored", {0, 0, 0, 1}}, {"_Explored", {0, 0, 0, 0.5f}}},
                    {.fragment = "fog_of_war.frag", .state = BlendedOnTop}),

        Interface(ShaderNames::Interface, ""),
        Interface(ShaderNames::VertexColor, ""),
        Interface("Nimbus/UI Grey", "GREY"),
        Interface("Nimbus/UI Wipe", "WIPE", {{"_LhorizontalA", Number(1)}, {"_RhorizontalA", {}}}),
        Interface("Nimbus/UI Mask", "MASK", {{"_MainTex1", WholeTexture}, {"_UV", {0, 1, 0, 1}}, {"_Angle", {}}}),

        Image(ShaderNames::Copy, "copy.frag"),
        Image(ShaderNames::Blur, "blur.frag", {{"_offsets", {}}}),
        Image(ShaderNames::Bloom, "bloom.frag",
              {{"_colorThreshold", Vector4(0.5f)},
               {"_samplerScale", Number(1)},
               {"_BlurTexTemp", WholeTexture},
               {"_BlurTex", WholeTexture},
               {"_bloomColor", Vector4(1)},
               {"_bloomFactor", Number(1)}},
              {"BRIGHT", "SPREAD", "COMBINE", "ACCUMULATE"}),
        Image(ShaderNames::Grading, "grading.frag",
              {{"_BlurTex", WholeTexture},
               {"_bloomColor", {}},
               {"_Saturation", Number(1)},
               {"_Contrast", Number(1)},
               {"_Vignette", {}}}),
        Image("Nimbus/Screen Mask", "screen_mask.frag",
              {{"_Color", Vector4(1)}, {"_Range", Number(1)}, {"_Power", Number(1)}, {"_Rate", {}}}),
    };
}

} // namespace

// Null means that the shader does not have the property. The pointer leads into the vector of
// properties, so it holds just as long as that is left unchanged.
const ShaderDefinition::Default* ShaderDefinition::Find(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Default::id);
    return found == properties.end() ? nullptr : &*found;
}

const std::vector<ShaderDefinition>& ShaderDefinitions() {
    // Const, because adding an entry could move the others and leave the references in Shader and
    // the keys in GlDevice dangling.
    static const std::vector<ShaderDefinition> all = DefineAll();
    return all;
}

// Of a surface's features, just skinning and cut-outs change its outline, so the others would
// build more programs for the same shadow. The pass is static for the sake of its address, by
// which GlDevice finds the program again. Both sides are drawn, so that open meshes cast from
// either side.
const ShaderPass& ShadowCasterPass() {
    static const ShaderPass pass{.fragment = "shadow_caster.frag",
                                 .features = Skinned | CutOut,
                                 .state = {.cull = Cull::Off},
                                 .queue = RenderQueue::Opaque};
    return pass;
}

} // namespace Nimbus
