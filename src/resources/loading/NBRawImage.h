#pragma once

#include "platform/widgets/Image.h"

namespace Nimbus {

/// A raw image that counts a use of the UI texture it shows, so that the texture is freed once no image shows it.
class NBRawImage : public RawImage {
public:
    static void Describe(Fields& fields);

    /// The typed id of the texture whose use it counts; 0 for none.
    std::uint32_t idResource = 0;

private:
    friend struct TextureRequests;

    /// Each request to fill it takes the next number; an answer to an older one is ignored.
    unsigned m_textureRequest = 0;
};

} // namespace Nimbus
