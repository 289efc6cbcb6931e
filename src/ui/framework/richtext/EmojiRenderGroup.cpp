/*
 * Gathers the sprite quads of the queued texts into one mesh for each pair of canvas and atlas.
 * Queue changes, moved texts and new animation frames only set a shared dirty flag, which FrameEnd
 * turns into at most one Rebuild per call. Rebuild fills the meshes and marks their graphics
 * dirty, and FillMesh later copies a mesh into the geometry of the graphic it is called for.
 */
#include "ui/framework/richtext/EmojiRenderGroup.h"

#include "platform/core/Transform.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/richtext/InlineText.h"

namespace Nimbus {

EmojiRenderGroup::~EmojiRenderGroup() {
    Dispose();
}

std::shared_ptr<Texture> EmojiRenderGroup::getRenderTexture(const SpriteGraphic& graphic) const {
    const auto found = std::ranges::find(m_tasks, &graphic, [](const auto& task) { return task.graphic.Get(); });
    return found == m_tasks.end() ? nullptr : found->mesh.getTexture();
}

// A text already queued still sets the flag, since its quads may have changed in its own mesh
// build; the false result makes InlineManager::Register return null.
bool EmojiRenderGroup::TryRendering(InlineText& text) {
    m_dirty = true;
    if (std::ranges::find(alltexts, Ref<InlineText>(text)) != alltexts.end()) {
        return false;
    }
    alltexts.push_back(text);
    return true;
}

void EmojiRenderGroup::DisRendering(InlineText& text) {
    std::erase(alltexts, Ref<InlineText>(text));
    listeners.erase(&text);
    m_dirty = true;
}

// The atlases go too, so they have to be prepared again before DrawableAtlas finds one.
void EmojiRenderGroup::Clear() {
    alltexts.clear();
    allatlas.clear();
    listeners.clear();
    m_dirty = true;
}

void EmojiRenderGroup::Release(SpriteGraphic& graphic) {
    std::erase_if(m_tasks, [&](const auto& task) { return task.graphic.Get() == &graphic; });
}

// The graphics can outlive this renderer, so each is cut off from it and marked for a new mesh
// before the tasks go.
void EmojiRenderGroup::Dispose() {
    for (CanvasGraphicGroup& task : m_tasks) {
        if (task.graphic) {
            task.graphic->_Render = nullptr;
            task.graphic->MarkMeshDirty();
        }
    }
    m_tasks.clear();
    listeners.clear();
    _time = {};
}

EmojiRenderGroup::ListenerData EmojiRenderGroup::PoseOf(const InlineText& text) {
    const Transform& transform = text.GetTransform();
    return {transform.Position(), transform.Rotation(), transform.WorldScale()};
}

void EmojiRenderGroup::FrameEnd() {
    for (const Ref<InlineText>& text : alltexts) {
        if (text && listeners[text.Get()] != PoseOf(*text)) {
            m_dirty = true;
        }
    }
    const int frame = _time.Frame(m_speed);
    // The texture points have to change before Rebuild, which copies them into the meshes.
    for (const Ref<InlineText>& text : std::vector(alltexts)) {
        if (frame >= 0 && text && ShowFrame(*manager, *text, frame)) {
            m_dirty = true;
        }
    }
    // Cleared before the call, so a change that is flagged during Rebuild is kept for the next
    // frame.
    if (std::exchange(m_dirty, false)) {
        Rebuild();
    }
}

// Finds or creates the task for that pair. The reference lasts only until the next call, because
// push_back may move the vector's elements.
EmojiRenderGroup::CanvasGraphicGroup& EmojiRenderGroup::TaskFor(Canvas& canvas, const SpriteAsset& atlas) {
    for (CanvasGraphicGroup& task : m_tasks) {
        if (task.canvas.Get() == &canvas && task.AtlasID == atlas.ID && task.graphic) {
            return task;
        }
    }
    Entity& entity = Entity::Create("pre_Sprite_Group", &canvas.GetEntity());
    entity.SetLayer(canvas.GetEntity().Layer());
    LayoutRect& rect = entity.AddComponent<LayoutRect>();
    rect.Stretch();
    SpriteGraphic& graphic = entity.AddComponent<SpriteGraphic>();
    graphic.takesHits = false;
    m_tasks.push_back({.canvas = canvas, .AtlasID = atlas.ID, .graphic = graphic});
    return m_tasks.back();
}

void EmojiRenderGroup::Rebuild() {
    std::erase_if(m_tasks, [](const auto& task) { return !task.graphic; });
    for (CanvasGraphicGroup& task : m_tasks) {
        // Tasks are emptied, not removed, so a graphic whose sprites are all gone ends below
        // without vertices and is still marked for a new mesh.
        task.mesh.Clear();
        task.isDirty = true;
    }
    for (const Ref<InlineText>& text : std::vector(alltexts)) {
        Canvas* canvas = text ? text->GetEntity().GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
        if (!canvas) {
            continue;
        }
        listeners[text.Get()] = PoseOf(*text);
        for (SpriteTagInfo& tag : text->PopEmojiData()) {
            if (tag.ignore()) {
                continue;
            }
            const std::shared_ptr<SpriteAsset> atlas = DrawableAtlas(tag.ID());
            if (!atlas) {
                continue;
            }
            CanvasGraphicGroup& task = TaskFor(*canvas, *atlas);
            task.mesh.SetAtlas(atlas);
            const Transform& into = task.graphic->GetTransform();
            for (int corner = 0; corner < 4; ++corner) {
                // One graphic serves texts with different transforms, so each corner goes from the
                // text's space through the world into the graphic's; that is why a moved text
                // needs a rebuild.
                task.mesh.AddVert(into.PointToLocal(text->GetTransform().PointToWorld(tag.pos()[corner])));
                task.mesh.AddUV(tag.uv()[corner]);
            }
        }
    }
    for (CanvasGraphicGroup& task : m_tasks) {
        task.graphic->_Render = task.mesh.VertCnt() < 4 ? nullptr : this;
        task.graphic->isDirty = true;
        task.graphic->MarkMeshDirty();
    }
}

void EmojiRenderGroup::FillMesh(SpriteGraphic& graphic, Geometry& mesh) {
    const auto found = std::ranges::find(m_tasks, &graphic, [](const auto& task) { return task.graphic.Get(); });
    if (found != m_tasks.end()) {
        FillQuads(found->mesh, graphic.GetColor(), mesh);
        found->isDirty = false;
    }
}

} // namespace Nimbus
