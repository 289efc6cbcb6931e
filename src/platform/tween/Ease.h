#pragma once

namespace Nimbus {

/// Scripts pass these as numbers. After `Linear` each family takes three in a row: in, out, and in-out.
enum class Ease {
    /// The same as `OutQuad`; so is any number not listed here.
    Default = 0,
    Linear = 1,
    InSine = 2,
    OutSine,
    InOutSine,
    InQuad = 5,
    OutQuad,
    InOutQuad,
    InCubic = 8,
    OutCubic,
    InOutCubic,
    InQuart = 11,
    OutQuart,
    InOutQuart,
    InQuint = 14,
    OutQuint,
    InOutQuint,
    InExpo = 17,
    OutExpo,
    InOutExpo,
    InCirc = 20,
    OutCirc,
    InOutCirc,
    InElastic = 23,
    OutElastic,
    InOutElastic,
    InBack = 26,
    OutBack,
    InOutBack,
    InBounce = 29,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 at 0 and 1 at 1; elastic and back leave that range in between.
float ApplyEase(Ease ease, float progress);

} // namespace Nimbus
