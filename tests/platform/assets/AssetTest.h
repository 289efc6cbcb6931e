/*
 * Gives the asset tests a data asset and a component whose fields can be read from JSON, and a
 * fixture that registers both types before a test loads anything.
 */
#pragma once

#include "platform/assets/AssetKinds.h"
#include "platform/assets/Template.h"
#include "platform/assets/Texture.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {

struct Album final : Asset {
    std::vector<std::shared_ptr<Texture>> pictures;

    static void Describe(AssetFields& fields) { fields.Add("pictures", &Album::pictures); }
};

struct Sign final : Component {
    int number = 0;
    std::shared_ptr<Asset> picture;
    Ref<Sign> next;
    bool sawNeighbour = false;

    static void Describe(Fields& fields) {
        fields.Add("number", &Sign::number);
        fields.Add("picture", &Sign::picture);
        fields.Add("next", &Sign::next);
    }

    // Notes whether Neighbour already exists at the moment this component is created.
    void OnCreated() override { sawNeighbour = Entity::Find("Neighbour") != nullptr; }
};

class AssetTest : public EngineTest {
protected:
    AssetTest() {
        ComponentType::Register<Sign>();
        AssetKinds::RegisterData<Album>();
    }

    // Only AssetError is turned into text; another exception goes through and fails the test.
    static std::string FailureOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "no failure";
    }

    const std::string redPng = SolidPng(2, 2, Colors::Red);
};

} // namespace Nimbus
