/*
 * Blends animation clips by gathering weighted samples in channels, one for each distinct property
 * of the tree, and writing the result of each channel in one go. Bind maps the tracks of a clip to
 * channel indices, Add samples the clip into those channels, and Apply writes the sums and empties
 * them. A clip must be bound before it is added, and all clips of a frame must be added before
 * Apply. Channels are not removed, so the indices in a binding stay good while the vector grows.
 */
#include "platform/animation/Mixer.h"

#include "platform/animation/FieldNumbers.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr std::string_view EulerAngles = "localEulerAngles";
/// Weights that are meant to add up to 1 may fall this short.
constexpr float FullWeight = 0.999f;

// Samples a track that has at least one key, with its times rising. Before the first key and after
// the last, the nearest key's value holds; a switch keeps the value of the key before until the
// next is reached.
Vector4 Evaluate(const AnimationTrack& track, float time, bool isRotation, bool isSwitch) {
    // The first key later than the time. With times 0, 1 and 2, a time of 1.5 gives next 2, last 1
    // and an amount of 0.5. As times[next] is later than the time and times[last] is not, the
    // division below has no zero divisor.
    const std::size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    const std::size_t last = std::max<std::size_t>(next, 1) - 1;
    const bool between = next > 0 && next < track.times.size() && !isSwitch;
    const Vector4 from = track.values[last];
    const Vector4 to = track.values[between ? next : last];
    const float amount = between ? (time - track.times[last]) / (track.times[next] - track.times[last]) : 0;
    if (!isRotation) {
        return LerpUnclamped(from, to, amount);
    }
    // Angles are blended as they stand, so that two keys can make a whole turn.
    return ToNumbers(track.property == EulerAngles ? FromEuler(LerpUnclamped(from, to, amount))
                                                   : Slerp(ToRotation(from), ToRotation(to), amount));
}

} // namespace

Mixer::Property Mixer::PropertyOf(const AnimationTrack& track) {
    constexpr std::pair<std::string_view, Property> Names[] = {{"localPosition", Property::Position},
                                                               {"localRotation", Property::Rotation},
                                                               {EulerAngles, Property::Rotation},
                                                               {"localScale", Property::Scale},
                                                               {"active", Property::Active}};
    if (!track.component.empty()) {
        return Property::Field;
    }
    for (const auto& [name, property] : Names) {
        if (track.property == name) {
            return property;
        }
    }
    return Property::Unknown;
}

bool Mixer::CanAnimate(const AnimationTrack& track) {
    return PropertyOf(track) != Property::Unknown;
}

Mixer::Binding Mixer::Bind(Entity& root, const AnimationClip& clip) {
    Binding binding;
    Bind(root, clip, binding);
    return binding;
}

// Clips that animate the same property get the same channel, which is what lets them blend.
// Quaternion and Euler tracks of one object share a channel too, since both count as Rotation and
// leave the field empty.
void Mixer::Bind(Entity& root, const AnimationClip& clip, Binding& binding) {
    binding.clear();
    binding.reserve(clip.Tracks().size());
    for (const AnimationTrack& track : clip.Tracks()) {
        const Property property = PropertyOf(track);
        const std::string_view field = property == Property::Field ? track.property : std::string_view();
        auto channel = std::ranges::find_if(m_channels, [&](const Channel& other) {
            return other.property == property && other.path == track.path && other.component == track.component &&
                   other.field == field;
        });
        if (channel == m_channels.end()) {
            channel = m_channels.insert(channel, {track.path, track.component, std::string(field), property});
        }
        // An object that was missing is looked for again at each Bind, as is a target that Apply
        // has dropped.
        if (!channel->target) {
            channel->Find(root);
        }
        binding.push_back(channel - m_channels.begin());
    }
}

// The binding must come from this same clip, since its entry i belongs to track i.
void Mixer::Add(const AnimationClip& clip, const Binding& binding, float localTime, float weight) {
    for (std::size_t i = 0; i < binding.size(); ++i) {
        Channel& channel = m_channels[binding[i]];
        channel.Add(Evaluate(clip.Tracks()[i], localTime, channel.isRotation, channel.isSwitch), weight);
    }
}

void Mixer::Apply() {
    // A setter may run callbacks that bind more channels.
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        const bool due = channel.weight > 0 && channel.target;
        // With a weight of 0.25 on a value of 4 and a present value of 8, the sum becomes 1 + 6 =
        // 7 and the weight 1. Weights above 1 in total are evened out by the division below.
        if (due && channel.weight < FullWeight) {
            channel.Add(channel.Read(), 1 - channel.weight);
        }
        // Emptied before the write and even when nothing is due, so that no sample leaks into the
        // next frame.
        const Vector4 sum = std::exchange(channel.sum, Vector4(0));
        const float weight = std::exchange(channel.weight, 0);
        if (due && !Guarded([&] { channel.Write(sum / weight); })) {
            // Indexed afresh, because callbacks in the write may have grown the vector and left
            // the reference dangling. A failed write drops the target, so it is not tried again
            // until the next Bind.
            m_channels[i].target = nullptr;
        }
    }
}

void Mixer::Channel::Find(Entity& root) {
    Entity* entity = root.FindChild(path);
    if (!entity) {
        return;
    }
    if (property != Property::Field) {
        target = entity->GetTransform();
        isRotation = property == Property::Rotation;
        isSwitch = property == Property::Active;
    } else if (Component* found = entity->GetComponent(component); found && found->Type().GetFields().Find(field)) {
        const FieldValue value = found->GetField(field);
        target = ToNumbers(value) ? found : nullptr;
        isRotation = value.If<Quaternion>();
        isSwitch = value.If<bool>();
    }
}

void Mixer::Channel::Add(Vector4 value, float share) {
    // A rotation and its negative are the same, but only the nearer one blends the short way.
    sum += value * (isRotation && glm::dot(sum, value) < 0 ? -share : share);
    weight += share;
}

Vector4 Mixer::Channel::Read() const {
    const Transform& transform = target->GetTransform();
    switch (property) {
    case Property::Position:
        return {transform.LocalPosition(), 0};
    case Property::Rotation:
        return ToNumbers(transform.LocalRotation());
    case Property::Scale:
        return {transform.LocalScale(), 0};
    case Property::Active:
        // All four numbers are set, but Write looks only at x. An active entity under a clip that
        // says off at weight 0.3 comes to 0.7 and stays on.
        return Vector4(transform.GetEntity().IsActiveSelf());
    default:
        return ToNumbers(target->GetField(field)).value_or(Vector4(0));
    }
}

void Mixer::Channel::Write(Vector4 value) const {
    Transform& transform = target->GetTransform();
    switch (property) {
    case Property::Position:
        return transform.SetLocalPosition(value);
    case Property::Rotation:
        return transform.SetLocalRotation(ToRotation(value));
    case Property::Scale:
        return transform.SetLocalScale(value);
    case Property::Active:
        return transform.GetEntity().SetActive(value.x >= 0.5f);
    default:
        // The present value is read only for its kind, so a blend of 2.7 goes into a whole-number
        // field rounded.
        return target->SetField(field, FromNumbers(value, target->GetField(field)));
    }
}

} // namespace Nimbus
