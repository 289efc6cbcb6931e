/*
 * Keeps the position, radius and validity that a fog pass reads from each revealer. `OnInit`
 * resets a pooled object, `InitInfo` gives it its subject, and `Update` refreshes it until it
 * turns invalid, which is the sign for `FOWLogic` to release it.
 */
#include "world/fog/FOWRevealer.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <limits>

namespace Nimbus {

void FOWRevealer::OnInit() {
    m_position = Vector3(0);
    m_radius = 0;
    m_isValid = false;
}

std::vector<Ref<Transform>>& FOWCharactorRevealer::m_allChara() {
    static std::vector<Ref<Transform>> all;
    return all;
}

bool FOWCharactorRevealer::Contains(const Transform* transform) {
    return transform && std::ranges::any_of(
                            m_allChara(), [transform](const Ref<Transform>& kept) { return kept.Get() == transform; });
}

void FOWCharactorRevealer::InitInfo(Transform& transform) {
    m_charaID = transform;
    m_allChara().emplace_back(transform);
    // Fills in position and validity at once, since a pass may be taken before the next upkeep.
    Update(0);
}

void FOWCharactorRevealer::Update(int /*deltaMS*/) {
    CheckIsValid();
}

bool FOWCharactorRevealer::CheckIsValid() {
    m_isValid = static_cast<bool>(m_charaID);
    if (m_isValid) {
        m_position = m_charaID->Position();
        m_radius = Radius;
    }
    return m_isValid;
}

void FOWCharactorRevealer::OnInit() {
    FOWRevealer::OnInit();
    m_charaID = nullptr;
}

void FOWCharactorRevealer::OnRelease() {
    // Frees the character to be added again, and clears out entries whose transforms are gone.
    std::erase_if(m_allChara(),
                  [this](const Ref<Transform>& kept) { return !kept || kept.Identity() == m_charaID.Identity(); });
    FOWRevealer::OnRelease();
}

void FOWTempRevealer::InitInfo(Vector3 position, float radius, int leftMS) {
    m_position = position;
    m_radius = radius;
    m_leftMS = leftMS;
    Update(0);
}

void FOWTempRevealer::Update(int deltaMS) {
    // A script may pass any time; a huge one must not wrap round.
    const long long left = static_cast<long long>(m_leftMS) - deltaMS;
    m_leftMS =
        static_cast<int>(std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Zero is over: 20 left less a frame of 16 gives 4, still valid, and the next gives -12.
    m_isValid = m_leftMS > 0;
}

void FOWTempRevealer::Dispose() {
    m_leftMS = 0;
    m_isValid = false;
}

void FOWTempRevealer::OnInit() {
    FOWRevealer::OnInit();
    m_leftMS = 0;
}

} // namespace Nimbus
