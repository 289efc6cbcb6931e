/*
 * Checks the message layer purely through reflection: types are found by full name, filled from
 * protobuf text format and compared as hex or as log text. Make builds a message, and Recoded
 * sends bytes through decoding and encoding again. The cases pin down the wire format byte for
 * byte, including which unset fields are written, what decoding tolerates and how a message
 * appears in the log.
 */
#include "base/Text.h"
#include "net/messages/MessageText.h"
#include "net/messages/ProtoBufHelper.h"
#include "net/messages/Schema.h"

#include <gmock/gmock.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

// No generated header is included: reflection alone must find every type.
namespace Nimbus {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::Message;

std::unique_ptr<Message> Make(const std::string& type, const std::string& fields = "") {
    const Message* prototype = FindMessagePrototype(type);
    if (!prototype) {
        // Without this a misspelt type name in a case would end in a null dereference instead of a
        // message saying which name is wrong.
        throw std::invalid_argument("no message " + type);
    }
    std::unique_ptr<Message> message(prototype->New());
    google::protobuf::TextFormat::Parser parser;
    // Lets a case leave out required fields, which the parser would otherwise refuse; several
    // cases are about exactly those.
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(fields, message.get())) << fields;
    return message;
}

std::string Recoded(const std::string& type, std::string_view hex) {
    const auto message = Make(type);
    ProtoBufHelper::Deserialize(FromHex(hex), *message);
    return ToHex(ProtoBufHelper::Serialize(*message));
}

// Counts a message and, by recursion, the messages nested in it. The enums of a message are added
// here, while those at file level are added by the caller. On the way it checks that each type can
// be found by its full name.
struct Census {
    int messages = 0;
    int enums = 0;
    int fields = 0;

    void Count(const Descriptor* type) {
        ++messages;
        enums += type->enum_type_count();
        fields += type->field_count();
        EXPECT_NE(FindMessagePrototype(type->full_name()), nullptr) << type->full_name();
        for (int i = 0; i < type->nested_type_count(); ++i) {
            Count(type->nested_type(i));
        }
    }
};

TEST(Messages, ReflectionReachesTheWholeProtocol) {
    Census census;
    for (const auto* file : MessageFiles()) {
        census.enums += file->enum_type_count();
        for (int i = 0; i < file->message_type_count(); ++i) {
            census.Count(file->message_type(i));
        }
    }
    // The totals are exact, so adding or removing a message, enum or field in the protocol means
    // changing them here too.
    EXPECT_EQ(census.messages, 276);
    EXPECT_EQ(census.enums, 34);
    EXPECT_EQ(census.fields, 780);
    EXPECT_EQ(FindMessagePrototype("battle.protobuff.Nothing"), nullptr);
}

TEST(Messages, EncodeAsTheServerExpects) {
    // Lists are written unpacked, with the tag repeated: [7,300] becomes 1007 10ac02, where ac02
    // is 300 in 7-bit groups, lowest first. A negative 32-bit number is extended to 64 bits and so
    // takes ten bytes, as in the first case.
    const struct {
        const char* type;
        const char* fields;
        const char* hex;
    } cases[] = {
        {"battle.protobuff.CFighterInfo.stEudFighter", "idRole:5 dwAttrData12:-1", "0805c001ffffffffffffffffff01"},
        {"battle.protobuff.CFighterInfo.stWaveOrder", "ucWaveIndex:1 idHaloStatusList:[3,4]", "080118031804"},
        {"battle.protobuff.CMapCut.stInitRole", "idBattle:9 stuAtkMagicList{idStatusType:1 dwParam1:2}",
         "0809620408011002"},
        {"battle.protobuff.CMsgStatistical.stBattleStatistical", "idBattle:2 szJson:'abc'", "08021203616263"},
        {"pb.entity.NpcShop.Shop.BuyBackAllInfoPush", "pageTag:1 info{id:5} info{}", "0801120208051200"},
        {"pb.entity.eudemon.CPBEudemon.MoveEudReq", "eudId:[3,4] depot:2", "080308041002"},
        {"pb.entity.userbag.PBSoul.CreateSoulCaseReq", "soulCase{}", "0a00"},
        {"syn.protobuff.CSyndicateWar.SetAttackersReq", "attackerList:[7,300]", "100710ac02"},
        // An optional field is written if it was set, even to its default.
        {"entity.protobuff.CAction.Info", "data:0", "08003000"},
        {"pb.entity.NpcShop.Shop.SellReq", "", ""},
        // A required scalar is always written, at any depth; a required text or message only if it was set.
        {"entity.protobuff.EmBattle.CEmBattle.ListReq", "", "0801"},
        {"battle.protobuff.CBattleEnd.stBattleEnd", "stuResult{} stuFightGroup{stFighterList{}}",
         "0800120208001a06080022020800"},
        {"battle.protobuff.CBattleEnd.stBattleEnd", "", "0800"},
        {"syn.protobuff.SynWarInfoAttr", "", "08001000"},
        {"copysys.protobuff.InstanceBattleAward", "", "080010001800200028003000380040004800"},
    };
    for (const auto& [type, fields, hex] : cases) {
        EXPECT_EQ(ToHex(ProtoBufHelper::Serialize(*Make(type, fields))), hex) << type << " " << fields;
    }
}

TEST(Messages, DecodingForgivesAllButMalformedBytes) {
    const std::string wave = "battle.protobuff.CFighterInfo.stWaveOrder";
    // 1a 02 is the packed form of field 3 with two bytes of content. It is accepted, but written
    // back as two separate entries, 1803 and 1804.
    EXPECT_EQ(Recoded(wave, "08011a020304"), "080118031804") << "packed";
    // The missing field 1 does not fail the decoding, and it comes back as 0800.
    EXPECT_EQ(Recoded(wave, "1007"), "08001007") << "a required field is missing";
    // The unknown field 0809 is kept and written after the known one, so nothing received is lost.
    EXPECT_EQ(Recoded("entity.protobuff.CItem.ItemUseRsp", "08091002"), "10020809") << "an unknown tag";
    // The length says 5 but one byte follows, so the bytes are malformed and the error has to name
    // the message type.
    EXPECT_THAT([&] { Recoded(wave, "08011a0503"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(wave)));
}

TEST(Messages, LogTextShowsEveryKindOfField) {
    const auto list = Make("entity.protobuff.CItemInfo.ItemInfoListPush");
    EXPECT_EQ(MessageText(list.get()), "{\n    \"pageTag\":0,\n    \"itemInfoes\": [\n    ]\n}");
    EXPECT_EQ(MessageText(list.get(), 11), "");
    EXPECT_EQ(MessageText(nullptr), "");

    // An enum value appears as its bare name, without the quotes that surround the field names of
    // numbers and texts.
    EXPECT_EQ(MessageText(Make("entity.protobuff.CGameTime.GetDataRsp", "data{time:4 timeInterval:DUSK}").get()),
              "{\n    \"data\":    {\n        \"time\":4,\n        timeInterval:DUSK\n    }\n}");
    // Unset numbers are shown as well, and not always as 0: pageTag reads 2 here. A list of
    // numbers stays on one line, whereas a list of messages is spread over several.
    EXPECT_EQ(MessageText(Make("copysys.protobuff.CInstance.DispatchQueryListRsp", "vTemplet:[5,6]").get()),
              "{\n    \"result\":0,\n    \"pageTag\":2,\n    \"vTemplets\": [5, 6]\n}");
    EXPECT_EQ(MessageText(Make("pb.entity.eudemon.CPBEudemon.EudChgNameReq").get()),
              "{\n    \"eudId\":0,\n    \"eudName\":\"null\"\n}");
    // The name looks like a placeholder of Format and must come out unchanged, not be filled in or
    // raise an error.
    EXPECT_EQ(MessageText(Make("pb.entity.userbag.SoulCase", "name:'{0}' soulItem{pos:1} soulItem{}").get()),
              R"({
    "caseId":0,
    "name":"{0}",
    "soulItems": [
    {
        "itemId":0,
        "pos":1
    },
    {
        "itemId":0,
        "pos":0
    }
    ]
})");
}

} // namespace
} // namespace Nimbus
