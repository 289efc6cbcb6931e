#pragma once

#include "world/characters/NBBaseCharacter.h"

namespace Nimbus {

struct CfgNpcBase;

/// A character that the game places: from an NPC row, or made for a script.
class NBNPC final : public NBBaseCharacter {
public:
    /// With a row it takes the row's id, name, look and place, joins the current scene and is dressed.
    static std::shared_ptr<NBNPC> New(const CharacterPtr& sc, const CfgNpcBase* cfgnpc = nullptr);
    /// On a scene character of its own. Without a model-face row it logs, and is neither shown nor dressed.
    static std::shared_ptr<NBNPC> Create(std::uint32_t id, std::uint32_t bodyModelId, const std::string& name);

private:
    friend NBBaseCharacter;
    using NBBaseCharacter::NBBaseCharacter;

    void SetUp(const CfgNpcBase& cfgnpc);
};

/// A creature that walks the world.
class NBEudemon final : public NBBaseCharacter {
public:
    static std::shared_ptr<NBEudemon> New(const CharacterPtr& sc) { return Bound<NBEudemon>(sc); }
    /// Joins the current scene dressed in `bodyModelId`, wherever it stands.
    static std::shared_ptr<NBEudemon> Create(std::uint32_t id, std::uint32_t bodyModelId, const std::string& name);

private:
    friend NBBaseCharacter;
    using NBBaseCharacter::NBBaseCharacter;
};

} // namespace Nimbus
