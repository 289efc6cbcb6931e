/*
 * Makes the widgets known to the engine: `RegisterWidgetComponents` registers the component types
 * and the decoders for sprite atlases and `.ttf` fonts. An atlas is first read into an
 * `AtlasFile`, through the fields its `Describe` functions name, and then turned into sprites by
 * `DecodeAtlas`.
 */
#include "platform/assets/AssetKinds.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/LayoutGroups.h"

namespace Nimbus {

namespace {

/// The members of an atlas's file.
struct AtlasFile {
    struct Entry {
        std::string name;
        Rect rect;
        Vector4 border;

        static void Describe(auto& fields) {
            fields.Add("name", &Entry::name);
            fields.Add("rect", &Entry::rect);
            fields.Add("border", &Entry::border);
        }
    };

    std::shared_ptr<Texture> texture;
    std::vector<Entry> sprites;

    static void Describe(auto& fields) {
        fields.Add("texture", &AtlasFile::texture);
        fields.Add("sprites", &AtlasFile::sprites);
    }
};

std::shared_ptr<Asset> DecodeAtlas(const FieldValue::Record& members) {
    const AtlasFile file = FieldCodec<AtlasFile>::Decode({members});
    // Sprites are made from this texture, so an atlas without it is refused, while an empty sprite
    // list gives an empty atlas.
    if (!file.texture) {
        throw std::invalid_argument("an atlas needs a texture");
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const AtlasFile::Entry& entry : file.sprites) {
        // The reference is to the sprite, not to its pointer in the vector, so it does not depend
        // on where the vector keeps its elements.
        Sprite& sprite = *atlas->sprites.emplace_back(Sprite::FromTexture(file.texture));
        sprite.SetName(entry.name);
        sprite.rect = entry.rect;
        sprite.border = entry.border;
    }
    return atlas;
}

} // namespace

void RegisterWidgetComponents() {
    ComponentType::Register<LayoutRect, Canvas, WidgetGroup, RectClip, Graphic, Image, RawImage, Text, Selectable,
                            Button, Toggle, ToggleGroup, Slider, InputField, Dropdown, ScrollView, LayoutElement,
                            SizeFitter, AspectFitter, HorizontalGroup, VerticalGroup, GridGroup>();
    AssetKinds::RegisterData("SpriteAtlas", DecodeAtlas);
    AssetKinds::RegisterFile(".ttf", [](std::string_view bytes, const FieldValue&) -> std::shared_ptr<Asset> {
        // The view does not own its bytes, so the font gets a copy.
        return std::make_shared<Font>(std::string(bytes));
    });
}

} // namespace Nimbus
