/*
 * Turns the sprite tags of registered texts into quads, drawn by child graphics, one for each
 * atlas a text uses. TryRendering and DisRendering just queue a text; FrameEnd does the work,
 * first rebuilding the queued texts and then advancing animated sprites. Build groups the tags by
 * atlas, GraphicFor finds or creates the graphic, and SetMesh stores its quads in renderData, from
 * which the graphic later fetches them through FillMesh. Both maps are keyed by address, so
 * entries must go when a graphic or text is destroyed.
 */
#include "ui/framework/richtext/UnitRender.h"

#include "platform/core/Time.h"
#include "ui/framework/richtext/InlineText.h"

#include <cmath>

namespace Nimbus {

UnitRender::UnitRender(InlineManager& owner, float speed)
    : IEmojiRender(owner, speed), tempMesh(UnitMeshInfoPool().Get()) {}

UnitRender::~UnitRender() {
    // Dispose still clears tempMesh, so it has to run before the mesh goes back to the pool.
    Dispose();
    UnitMeshInfoPool().Release(tempMesh);
}

std::shared_ptr<Texture> UnitRender::getRenderTexture(const SpriteGraphic& graphic) const {
    const auto found = renderData.find(&graphic);
    return found == renderData.end() ? nullptr : found->second.getTexture();
}

bool UnitRender::TryRendering(InlineText& text) {
    if (std::ranges::find(alltexts, Ref<InlineText>(text)) == alltexts.end()) {
        alltexts.push_back(text);
    }
    // A text waits in the queue once however often it asks within a frame; false tells the caller
    // that it was already there.
    if (std::ranges::find(rebuildqueue, Ref<InlineText>(text)) != rebuildqueue.end()) {
        return false;
    }
    rebuildqueue.push_back(text);
    return true;
}

void UnitRender::DisRendering(InlineText& text) {
    std::erase(alltexts, Ref<InlineText>(text));
    // The text is queued although it is no longer registered: Build then finds it missing from
    // alltexts and empties its graphics.
    if (std::ranges::find(rebuildqueue, Ref<InlineText>(text)) == rebuildqueue.end()) {
        rebuildqueue.push_back(text);
    }
}

void UnitRender::Clear() {
    alltexts.clear();
    renderData.clear();
    allatlas.clear();
    rebuildqueue.clear();
}

// Called from the graphic's OnDestroyed. Its address must leave renderData, since a later graphic
// could be created at the same place and would find the old quads.
void UnitRender::Release(SpriteGraphic& graphic) {
    renderData.erase(&graphic);
    for (auto& [text, entry] : textGraphics) {
        std::erase(entry.graphics, Ref<SpriteGraphic>(graphic));
    }
}

void UnitRender::Dispose() {
    for (auto& [text, entry] : textGraphics) {
        for (const Ref<SpriteGraphic>& graphic : entry.graphics) {
            if (graphic) {
                // The graphics belong to the texts' entities and can outlive this renderer, so
                // none may keep a pointer to it.
                graphic->_Render = nullptr;
                graphic->MarkMeshDirty();
            }
        }
    }
    textGraphics.clear();
    renderData.clear();
    tempMesh.Clear();
    _time = {};
}

std::vector<Ref<SpriteGraphic>> UnitRender::GraphicsOf(const InlineText& text) const {
    const auto found = textGraphics.find(&text);
    // An entry whose reference no longer leads to this text was left by an earlier one at the same
    // address and counts as none. The result is a copy, so callers can go on iterating while the
    // entry changes.
    return found == textGraphics.end() || found->second.text.Get() != &text ? std::vector<Ref<SpriteGraphic>>()
                                                                            : found->second.graphics;
}

void UnitRender::FrameEnd() {
    Rebuild();
    Animate();
}

void UnitRender::Rebuild() {
    ForgetDestroyedTexts();
    // The queue is taken out first, so a text that is queued again during Build waits for the next
    // rebuild and does not disturb this loop.
    const std::vector<Ref<InlineText>> queue = std::move(rebuildqueue);
    rebuildqueue.clear();
    for (const Ref<InlineText>& text : queue) {
        if (text) {
            Build(*text);
        }
    }
}

// The graphic and its entity stay alive. With no renderer it counts as idle, and GraphicFor can
// hand it out again for another atlas.
void UnitRender::Empty(SpriteGraphic& graphic) {
    graphic._Render = nullptr;
    renderData.erase(&graphic);
    graphic.isDirty = true;
    graphic.MarkMeshDirty();
}

void UnitRender::EmptyAll(const std::vector<Ref<SpriteGraphic>>& graphics) {
    for (const Ref<SpriteGraphic>& graphic : graphics) {
        if (graphic) {
            Empty(*graphic);
        }
    }
}

void UnitRender::ForgetDestroyedTexts() {
    for (auto entry = textGraphics.begin(); entry != textGraphics.end();) {
        if (entry->second.text) {
            ++entry;
            continue;
        }
        EmptyAll(entry->second.graphics);
        entry = textGraphics.erase(entry);
    }
}

void UnitRender::Build(InlineText& text) {
    // For a text that is not registered, or while there are no atlases, no mesh is made, and the
    // loop at the end empties all its graphics.
    const bool registered = std::ranges::find(alltexts, Ref<InlineText>(text)) != alltexts.end();
    std::vector<SpriteTagInfo>& tags = text.PopEmojiData();
    std::vector<const SpriteGraphic*> refreshed;
    if (registered && !allatlas.empty()) {
        // Every tag of one atlas goes into one mesh, so refreshing one sprite never drops the others.
        std::map<std::shared_ptr<SpriteAsset>, UnitMeshInfo> meshes;
        for (SpriteTagInfo& tag : tags) {
            if (tag.ignore()) {
                continue;
            }
            const std::shared_ptr<SpriteAsset> atlas = DrawableAtlas(tag.ID());
            if (!atlas) {
                continue;
            }
            UnitMeshInfo& mesh = meshes[atlas];
            mesh.SetAtlas(atlas);
            // Each tag adds four corners and four texture points in the same order, so three tags
            // of one atlas give 12 of each.
            for (int corner = 0; corner < 4; ++corner) {
                mesh.AddVert(tag.pos()[corner]);
                mesh.AddUV(tag.uv()[corner]);
            }
        }
        for (const auto& [atlas, mesh] : meshes) {
            SpriteGraphic& graphic = GraphicFor(text, atlas);
            SetMesh(graphic, mesh);
            refreshed.push_back(&graphic);
        }
    }
    // What was not refreshed belongs to an atlas the text no longer uses and would go on showing
    // old sprites.
    for (const Ref<SpriteGraphic>& graphic : GraphicsOf(text)) {
        if (graphic && std::ranges::find(refreshed, graphic.Get()) == refreshed.end()) {
            Empty(*graphic);
        }
    }
}

SpriteGraphic& UnitRender::GraphicFor(InlineText& text, const std::shared_ptr<SpriteAsset>& atlas) {
    TextGraphics& entry = textGraphics[&text];
    if (entry.text.Get() != &text) {
        // A destroyed text may have lived at this place.
        EmptyAll(entry.graphics);
        entry = {.text = text, .graphics = {}};
    }
    std::vector<Ref<SpriteGraphic>>& graphics = entry.graphics;
    std::erase_if(graphics, [](const Ref<SpriteGraphic>& graphic) { return !graphic; });
    for (const Ref<SpriteGraphic>& graphic : graphics) {
        // The first graphic that shows this atlas's texture or is idle will do; a new entity is
        // made when there is neither. As SetMesh attaches the renderer before Build asks for the
        // next atlas, that atlas does not get the same graphic as an idle one.
        if (getRenderTexture(*graphic) == atlas->texSource || !graphic->_Render) {
            return *graphic;
        }
    }
    Entity& entity = Entity::Create("pre_Sprite", &text.GetEntity());
    entity.SetLayer(text.GetEntity().Layer());
    entity.SetTag(text.GetEntity().Tag());
    entity.GetTransform().ResetLocal();
    LayoutRect& rect = entity.AddComponent<LayoutRect>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(text.GetRect().Pivot());
    rect.SetSizeDelta({0, 0});
    SpriteGraphic& graphic = entity.AddComponent<SpriteGraphic>();
    // The graphic lies over the text, and the text is what handles clicks on links.
    graphic.takesHits = false;
    graphics.push_back(graphic);
    return graphic;
}

void UnitRender::SetMesh(SpriteGraphic& graphic, const UnitMeshInfo& mesh) {
    // The corners come in the text's space.
    const Transform& from = graphic.GetEntity().Parent()->GetTransform();
    const Transform& to = graphic.GetTransform();
    tempMesh.Copy(mesh);
    for (int i = 0; i < tempMesh.VertCnt(); ++i) {
        // The way leads through world space, as the graphic's own transform may differ from that
        // of the text, its parent.
        tempMesh.SetVert(i, to.PointToLocal(from.PointToWorld(tempMesh.GetVert(i))));
    }
    UnitMeshInfo& stored = renderData[&graphic];
    // Equal quads need no redraw, but a graphic that lost its renderer has to be attached again
    // even then.
    if (stored.Equals(tempMesh) && graphic._Render) {
        return;
    }
    stored.Copy(tempMesh);
    // Fewer than four corners make no quad, so the graphic is left without a renderer and draws
    // nothing.
    graphic._Render = stored.VertCnt() < 4 || stored.UVCnt() < 4 ? nullptr : this;
    graphic.isDirty = true;
    graphic.MarkMeshDirty();
}

void UnitRender::Animate() {
    const int frame = _time.Frame(m_speed);
    if (frame < 0) {
        return;
    }
    // The loop runs over a copy, so registering or removing a text meanwhile does not upset it. A
    // text without graphics is not built here; its first build comes from the queue.
    for (const Ref<InlineText>& text : std::vector(alltexts)) {
        if (text && ShowFrame(*manager, *text, frame) && !GraphicsOf(*text).empty()) {
            Build(*text);
        }
    }
}

// Called back by the graphic while it builds its mesh. The colour is read at that moment, and a
// graphic without stored quads leaves the mesh as it is.
void UnitRender::FillMesh(SpriteGraphic& graphic, Geometry& mesh) {
    const auto found = renderData.find(&graphic);
    if (found != renderData.end()) {
        FillQuads(found->second, graphic.GetColor(), mesh);
    }
}

} // namespace Nimbus
