#pragma once

#include <memory>

namespace Vantor {

class CharacterInfo;

/// Compares render entries' keys by the fighter itself, so that a lookup needs no owning pointer.
struct SameFighter {
    bool operator()(const std::shared_ptr<CharacterInfo>& key, const CharacterInfo* fighter) const {
        return key.get() == fighter;
    }
    bool operator()(const std::shared_ptr<CharacterInfo>& key, const std::shared_ptr<CharacterInfo>& other) const {
        return key == other;
    }
};

} // namespace Vantor
