/*
 * Hangs entities and other models on a model's skeleton points, and records what hangs where so
 * that the links can be undone and made again. The attach calls do the hanging and store a record.
 * The two Park methods detach what still hangs and drop the records of the rest, and the Reattach
 * methods replay the records, from the carrier's side or from the carried model's. A carried model
 * points back to its carrier through m_fatherModel, and that back link, not the carrier's list,
 * decides who carries it.
 */
#include "engine/objects/NBU3dModel.h"
#include "framework/log/Log.h"

#include <algorithm>

namespace Nimbus {

void NBU3dModel::AttachGameObject(ESkeleton ske, Entity* go, Vector3 localPosition, Vector3 localRotation) {
    Entity* point = go && !go->IsDestroyed() ? EntityOf(GetSkeleton(ske)) : nullptr;
    if (!point) {
        return;
    }
    HangUnder(point, *go, localPosition, localRotation);
    // Dropping the entity's old record keeps it to one record per model, so attaching it a second
    // time moves it instead of listing it twice. Records whose entity is gone are swept out on the
    // way.
    std::erase_if(m_childObject, [go](const ChildObject& record) { return !record.m_go || record.m_go.Get() == go; });
    m_childObject.push_back({ske, go, localPosition, localRotation});
}

void NBU3dModel::AttachU3dModel(ESkeleton srcSke, NBU3dModel* tgtModel, ESkeleton tgtSke) {
    Carry(m_childModel, srcSke, tgtModel, tgtSke);
}

void NBU3dModel::AttachRideModel(ESkeleton srcSke, NBU3dModel* tgtModel, ESkeleton tgtSke) {
    Carry(m_rideModel, srcSke, tgtModel, tgtSke);
}

void NBU3dModel::SyncSkeleton(NBU3dModel* tgtModel, ESkeleton ske) {
    if (!tgtModel || !tgtModel->m_skeleton || !m_skeleton) {
        return;
    }
    // The link is stored on both sides: this model uses its entry in ReattachChildren, and the
    // leader uses the other in ReattachToFather. A known pair is not stored again, but its point
    // is still refreshed below.
    if (const BindSkeleton leader{tgtModel, ske}; std::ranges::count(m_childSkeleton, leader) == 0) {
        m_childSkeleton.push_back(leader);
        tgtModel->m_fatherSkeleton.push_back({this, ske});
    }
    m_skeleton->AddPoint(ske, tgtModel->GetSkeleton(ske));
}

void NBU3dModel::SyncChildObject(NBU3dModel* tgtModel, ESkeleton tgtSke, ESkeleton selfSke) {
    if (!tgtModel || !tgtModel->m_skeleton) {
        return;
    }
    // The list is emptied before the walk because AttachGameObject writes to this same list when
    // tgtModel is this model. Records to keep are pushed back one by one, and entities that have
    // since been moved elsewhere lose theirs.
    for (const ChildObject& record : std::exchange(tgtModel->m_childObject, {})) {
        if (!tgtModel->StillHangs(record)) {
            continue;
        }
        if (record.m_ske == tgtSke) {
            AttachGameObject(selfSke, record.m_go.Get(), record.m_localPosition, record.m_localRotation);
        } else {
            tgtModel->m_childObject.push_back(record);
        }
    }
}

void NBU3dModel::Carry(std::vector<ChildModel>& records, ESkeleton srcSke, NBU3dModel* tgtModel, ESkeleton tgtSke) {
    if (!tgtModel || !tgtModel->m_skeleton || !tgtModel->IsExist() || !IsExist()) {
        return;
    }
    // The walk starts at this model, so hanging a model on itself is refused too. If A carries B
    // and B carries C, hanging A on C visits C, B and then A, and stops. A loop let through here
    // would make this walk endless.
    for (const NBU3dModel* carrier = this; carrier; carrier = carrier->m_fatherModel.m_tgtModel.Get()) {
        if (carrier == tgtModel) {
            Log::Write(LogLevel::ERROR, "model \"{0}\" cannot hang on \"{1}\", which it carries", tgtModel->Name(),
                       Name());
            return;
        }
    }
    tgtModel->m_fatherModel = {srcSke, this, tgtSke};
    std::erase_if(records, [tgtModel](const ChildModel& record) {
        return !record.m_tgtModel || record.m_tgtModel.Get() == tgtModel;
    });
    records.push_back({srcSke, tgtModel, tgtSke});
    Hang(ChildModel(records.back()));
}

void NBU3dModel::Hang(const ChildModel& record) const {
    NBU3dModel* target = record.m_tgtModel.Get();
    if (!target || !target->IsExist()) {
        return;
    }
    // A lent anchor has to be home before its parent and pose are saved below, or the old
    // carrier's point would be stored as its home.
    target->ReturnAnchor();
    Entity& root = *target->GameObject();
    Entity* source = EntityOf(GetSkeleton(record.m_srcSke));
    if (Entity* anchor = EntityOf(target->GetSkeleton(record.m_tgtSke)); source && anchor) {
        Transform& pose = anchor->GetTransform();
        if (anchor != &root) {
            target->m_lentAnchor = {anchor, anchor->Parent(), pose.LocalPosition(), pose.LocalRotation(),
                                    pose.LocalScale()};
        }
        // The anchor leaves the model's hierarchy first and the root then goes under it. The other
        // way round, the root would become a child of its own descendant. The model ends up
        // hanging by its anchor, which sits exactly on the source point.
        anchor->SetParent(source);
        if (anchor != &root) {
            root.SetParent(anchor);
        }
        pose.ResetLocal();
    }
    root.GetTransform().ResetLocal();
}

void NBU3dModel::ReturnAnchor() {
    const LentAnchor lent = std::exchange(m_lentAnchor, {});
    if (!lent.anchor) {
        return;
    }
    // The root must leave the anchor before the anchor goes home, since that home normally lies
    // below the root. It moves up to the anchor's parent, the carrier's point, and so stays on the
    // carrier.
    if (IsExist() && GameObject()->Parent() == lent.anchor.Get()) {
        GameObject()->SetParent(lent.anchor->Parent());
    }
    if (!lent.home) {
        lent.anchor->Destroy();
        return;
    }
    lent.anchor->SetParent(lent.home.Get());
    Transform& pose = lent.anchor->GetTransform();
    pose.SetLocalPosition(lent.position);
    pose.SetLocalRotation(lent.rotation);
    pose.SetLocalScale(lent.scale);
}

bool NBU3dModel::StillHangs(const ChildObject& record) const {
    // The test for a parent matters: without it, an entity with no parent would match a skeleton
    // point that does not exist, as both are null.
    return record.m_go && record.m_go->Parent() && record.m_go->Parent() == EntityOf(GetSkeleton(record.m_ske));
}

void NBU3dModel::ParkChildObjects() {
    for (const ChildObject& record : std::exchange(m_childObject, {})) {
        if (StillHangs(record)) {
            // A parked entity has no parent, so StillHangs is false for it. Parking again before
            // ReattachChildren would therefore drop its record.
            record.m_go->SetParent(nullptr);
            m_childObject.push_back(record);
        }
    }
}

void NBU3dModel::ParkModels(std::vector<ChildModel>& records) {
    for (const ChildModel& record : std::exchange(records, {})) {
        NBU3dModel* target = record.m_tgtModel.Get();
        if (!target || target->m_fatherModel.m_tgtModel.Get() != this) {
            continue;
        }
        // While an anchor is lent, the target's parent is that anchor. Returning it puts the
        // target directly under the source point, which the next comparison relies on.
        target->ReturnAnchor();
        if (target->IsExist() && target->Parent() == GetSkeleton(record.m_srcSke)) {
            target->SetParent(nullptr);
            records.push_back(record);
        } else {
            target->m_fatherModel = {};
        }
    }
}

void NBU3dModel::ReattachChildren() {
    // Skeleton points taken from leaders come first, because the entities and models below may
    // hang on them.
    std::erase_if(m_childSkeleton, [](const BindSkeleton& bind) { return !bind.m_model || !bind.m_model->m_skeleton; });
    for (const BindSkeleton& leader : m_childSkeleton) {
        m_skeleton->AddPoint(leader.m_ske, leader.m_model->GetSkeleton(leader.m_ske));
    }
    for (const ChildObject& record : std::exchange(m_childObject, {})) {
        AttachGameObject(record.m_ske, record.m_go.Get(), record.m_localPosition, record.m_localRotation);
    }
    for (const std::vector<ChildModel>& records : {m_childModel, m_rideModel}) {
        for (const ChildModel& record : records) {
            Hang(record);
        }
    }
}

void NBU3dModel::ReattachToFather() {
    const NBU3dModel* carrier = m_fatherModel.m_tgtModel.Get();
    // A model that no longer sits on its carrier's point forgets the carrier instead of being
    // pulled back to it.
    if (carrier && Parent() && Parent() == carrier->GetSkeleton(m_fatherModel.m_srcSke)) {
        carrier->Hang({m_fatherModel.m_srcSke, this, m_fatherModel.m_tgtSke});
    } else {
        m_fatherModel = {};
    }
    std::erase_if(m_fatherSkeleton,
                  [](const BindSkeleton& bind) { return !bind.m_model || !bind.m_model->m_skeleton; });
    for (const BindSkeleton& follower : m_fatherSkeleton) {
        follower.m_model->m_skeleton->AddPoint(follower.m_ske, GetSkeleton(follower.m_ske));
    }
}

} // namespace Nimbus
