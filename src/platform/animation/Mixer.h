#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"

namespace Nimbus {

/// Blends clips into the properties of one tree. Only `Bind` allocates, and only `Apply` can run callbacks.
class Mixer {
public:
    /// The channel of each track of a clip.
    using Binding = std::vector<std::size_t>;

    static bool CanAnimate(const AnimationTrack& track);

    /// A track whose object, component or field is missing has no effect. An object that has been found stays bound
    /// wherever it moves to.
    Binding Bind(Entity& root, const AnimationClip& clip);
    /// The same into a binding that is reused, so that a clip played again allocates nothing.
    void Bind(Entity& root, const AnimationClip& clip, Binding& binding);
    void Add(const AnimationClip& clip, const Binding& binding, float localTime, float weight);
    /// Where the weights add up to less than 1, the property's present value makes up the rest.
    void Apply();

private:
    enum class Property { Unknown, Position, Rotation, Scale, Active, Field };

    struct Channel {
        std::string path;
        std::string component;
        /// Empty for all but `Property::Field`.
        std::string field;
        Property property;
        Ref<Component> target;
        bool isRotation = false;
        bool isSwitch = false;
        Vector4 sum{0};
        float weight = 0;

        void Find(Entity& root);
        void Add(Vector4 value, float share);
        Vector4 Read() const;
        void Write(Vector4 value) const;
    };

    static Property PropertyOf(const AnimationTrack& track);

    std::vector<Channel> m_channels;
};

} // namespace Nimbus
