/*
 * Registers the animation components and the decoders that turn data records into clips and
 * controllers. A clip is read into plain structs first, its keys are converted by `ReadKey`, and
 * the `AnimationClip` constructor checks the result. A controller is decoded directly, and then
 * the state names in its transitions are checked.
 */
#include "platform/animation/AnimationComponents.h"

#include "base/Format.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/EffectAddOns.h"
#include "platform/animation/FieldNumbers.h"
#include "platform/assets/AssetKinds.h"

#include <algorithm>

namespace Nimbus {

namespace {

struct TrackFile {
    std::string path;
    std::string component;
    std::string property;
    std::vector<float> times;
    // Left undecoded, because how a key is read depends on the track's property.
    std::vector<FieldValue> values;

    static void Describe(auto& fields) {
        fields.Add("path", &TrackFile::path);
        fields.Add("component", &TrackFile::component);
        fields.Add("property", &TrackFile::property);
        fields.Add("times", &TrackFile::times);
        fields.Add("values", &TrackFile::values);
    }
};

struct ClipFile {
    std::string name;
    float frameRate = AnimationClip::DefaultFrameRate;
    // A lower bound: with 1 here and a last key at 1.5, the clip lasts 1.5.
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<TrackFile> tracks;

    static void Describe(auto& fields) {
        fields.Add("name", &ClipFile::name);
        fields.Add("frameRate", &ClipFile::frameRate);
        fields.Add("length", &ClipFile::length);
        fields.Add("wrapMode", &ClipFile::wrapMode);
        fields.Add("tracks", &ClipFile::tracks);
    }
};

Vector4 ReadKey(const FieldValue& key, const std::string& property) {
    // Has to come before the list case, which would copy the numbers one by one without reading
    // them as a rotation.
    if (property == "localRotation") {
        return ToNumbers(key.Read<Quaternion>());
    }
    if (key.If<std::string>()) {
        return *ToNumbers({key.Read<Color>()});
    }
    if (const auto* list = key.If<FieldValue::List>(); list && list->size() <= 4) {
        // A colour of three numbers is opaque.
        Vector4 numbers(0, 0, 0, 1);
        // Numbers that are not given keep their start value, so [1, 0.5] becomes (1, 0.5, 0, 1). A
        // list of more than four does not get here and is left to `ToNumbers`.
        for (int i = 0; i < std::ssize(*list); ++i) {
            numbers[i] = static_cast<float>((*list)[i].Read<double>());
        }
        return numbers;
    }
    if (const std::optional<Vector4> numbers = ToNumbers(key)) {
        return *numbers;
    }
    throw std::invalid_argument(Format("a key of {0} is no switch, number, vector or colour", property));
}

std::shared_ptr<Asset> DecodeClip(const FieldValue::Record& members) {
    const ClipFile file = FieldCodec<ClipFile>::Decode({members});
    std::vector<AnimationTrack> tracks;
    for (const TrackFile& source : file.tracks) {
        tracks.push_back({source.path, source.component, source.property, source.times});
        for (const FieldValue& key : source.values) {
            tracks.back().values.push_back(ReadKey(key, source.property));
        }
    }
    // The constructor throws when times and values differ in count, so the loop above need not
    // compare them.
    const auto clip = std::make_shared<AnimationClip>(std::move(tracks), file.wrapMode, file.length, file.frameRate);
    clip->SetName(file.name);
    return clip;
}

std::shared_ptr<Asset> DecodeController(const FieldValue::Record& members) {
    const auto controller = std::make_shared<AnimatorController>(FieldCodec<AnimatorController>::Decode({members}));
    // Throws while the data is being decoded. Later, `Animator` would pass over a transition whose
    // target it cannot find, without a word.
    const auto require = [&](const std::string& name) {
        if (std::ranges::count(controller->states, name, &AnimatorController::State::name) == 0) {
            throw std::invalid_argument(Format("there is no state \"{0}\"", name));
        }
    };
    for (const AnimatorController::Transition& transition : controller->transitions) {
        require(transition.to);
        // An empty `from` stands for any state and has nothing to look up, while `to` must name
        // one.
        if (!transition.from.empty()) {
            require(transition.from);
        }
    }
    return controller;
}

} // namespace

void RegisterAnimationComponents() {
    ComponentType::Register<Animation, Animator, AutoDestruct, CurveAnimation>();
    AssetKinds::RegisterData("AnimationClip", &DecodeClip);
    AssetKinds::RegisterData("AnimatorController", &DecodeController);
}

} // namespace Nimbus
