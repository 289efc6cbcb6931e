#pragma once

#include "ui/framework/controls/NBImage.h"

namespace Nimbus {

/// An image whose sprite comes by name from the language atlas, which the language switch disposes of.
class NBLanImage final : public NBImage {
public:
    /// Of the language atlas, for all language images.
    static inline int LanAtlasID = 9999;

    static void Describe(Fields& fields);

    void SetSpriteByName(std::string name);
    /// Shows `m_name` at its native size.
    void SetSprite();

    std::string spriteName;
    std::string m_name;

private:
    void OnStarted() override;
};

} // namespace Nimbus
