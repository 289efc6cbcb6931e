// The check of a turned board and its success effect.
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "tools/linkpiece/RiskLinkData.h"
#include "tools/linkpiece/RiskLinkPieceMain.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"

#include <cmath>

namespace Nimbus {

namespace {

constexpr float FullTurn = 360;
constexpr float JoinDistance = 30;
constexpr float EffectSeconds = 4;
constexpr std::string_view EffectName = "wanjiemigong_UI";

// Angles pile up over the turns, hence the remainder: -360 and 720 count as back, -420 leaves -60
// and does not. A missing component counts as back.
bool IsBack(const RiskLinkData* piece) {
    return !piece || std::fmod(piece->angles, FullTurn) == 0;
}

std::vector<int> LinksOf(const Entity& piece) {
    const RiskLinkData* data = piece.GetComponent<RiskLinkData>();
    return data ? data->GetLinks() : std::vector<int>();
}

/// How many of the centre's links meet an anchor of the neighbour it points at. A and B keep their last place
/// between the rounds, as the editor has always counted.
int JoinedCount(const Entity& centre) {
    const Entity* container = centre.Parent();
    if (!container) {
        return 0;
    }
    // Places are taken in the container's own coordinates, so JoinDistance does not depend on
    // where the board stands or how it is scaled.
    const auto anchorPlace = [&](const Entity& piece, int direction, Vector3& place) {
        if (const Entity* anchor = piece.FindChild("p" + std::to_string(direction))) {
            place = container->GetTransform().PointToLocal(anchor->GetTransform().Position());
        }
    };
    const std::vector<int> links = LinksOf(centre);
    int joined = 0;
    Vector3 a{0};
    Vector3 b{0};
    for (const int i : links) {
        anchorPlace(centre, i, a);
        for (const int j : links) {
            // Outer slots are numbered like directions, so link j leads to the piece named j.
            const Entity* neighbour = container->FindChild(std::to_string(j));
            if (!neighbour) {
                continue;
            }
            for (const int k : LinksOf(*neighbour)) {
                anchorPlace(*neighbour, k, b);
                if (glm::distance(a, b) < JoinDistance) {
                    ++joined;
                    // A link and a neighbour count once together, however many of the neighbour's
                    // anchors lie near.
                    break;
                }
            }
        }
    }
    return joined;
}

} // namespace

// The board is solved when every piece is back. It is also solved when only the centre is off but
// its links still meet the neighbours, as with links 1 and 4 lying opposite each other after a
// half turn. A centre with three outer pieces then needs 4 - 1 = 3 joins.
bool RiskLinkPieceMgr::CheckIsAllLinkSuccess() const {
    const std::vector<std::pair<int, Entity*>> pieces = Pieces();
    bool allBack = true;
    bool outerOff = false;
    const Entity* centre = nullptr;
    for (const auto& [slot, piece] : pieces) {
        const bool back = IsBack(piece->GetComponent<RiskLinkData>());
        allBack = allBack && back;
        outerOff = outerOff || (slot != 0 && !back);
        if (slot == 0) {
            centre = piece;
        }
    }
    // Joins are counted only while all outer pieces are back, since one that is off rules out this
    // second way.
    const int joined = !outerOff && centre ? JoinedCount(*centre) : 0;
    return allBack || joined >= static_cast<int>(pieces.size()) - 1;
}

// The effect is a template beside the container, under the screen. Without it neither the effect
// nor the message appears.
void RiskLinkPieceMgr::CreateSuccessEffect(Entity& container) {
    Entity* screen = container.Parent();
    const Entity* effect = screen ? screen->FindChild(EffectName) : nullptr;
    if (!effect) {
        return;
    }
    Entity& shown = effect->Copy(&container);
    shown.GetTransform().SetLocalPosition({0, 0, 0});
    shown.GetTransform().SetLocalScale({1, 1, 1});
    shown.SetActive(true);
    const Ref<Entity> held = shown;
    // The copy already has this scale, so the tween changes nothing to see and serves as a
    // four-second timer before the copy is destroyed.
    Tweens::Scale(shown.GetTransform(), {1, 1, 1}, EffectSeconds)->SetTarget(held).OnComplete([held] {
        if (held) {
            held->Destroy();
        }
    });
    if (RiskLinkPieceMain* main = screen->GetComponent<RiskLinkPieceMain>()) {
        main->PopMsgInfo("解锁成功!");
    }
}

} // namespace Nimbus
