/*
 * Checks how the room, road and event tables of an exploration map are read, in the tab-separated
 * text form and in the binary form. Each test writes tables into a temporary folder that the
 * config manager reads from, then loads them through LoadExplorationMap or checks the paths and
 * titles on their own. Text columns are matched by title, while binary columns are matched by
 * position and width alone. The fixture captures the log and requires it to hold no errors at the
 * end, so a test must take the errors it expects.
 */
#include "world/explore/tables/ExplorationTables.h"
#include "base/Files.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/Paths.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstring>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A shipped data folder that the data tables read from, in the text form unless a test says otherwise.
class ExplorationTables : public testing::Test {
protected:
    ExplorationTables() { DBConfigManager::ResetAssetsPathNoHead(folder.Path()); }
    ~ExplorationTables() override {
        DBConfigManager::Instance().Restart();
        // TakeErrors empties the log, so only messages that the test has not taken itself are
        // found here.
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }

    /// Shipped files are found by their lower-cased names.
    void Ship(const std::string& relativePath, std::string_view bytes) {
        std::string lower = relativePath;
        for (char& letter : lower) {
            // The cast to unsigned char matters: std::tolower is undefined for negative values,
            // which a plain char can hold for bytes above 127.
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        WriteFile(folder / lower, bytes);
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(ExplorationTables, FilesAreNamedByTheMapId) {
    EXPECT_EQ(ExplorationRoomPath(4017), "Config/ExplorationMap/4017/CfgExplorationRoom.txt");
    EXPECT_EQ(ExplorationRoadPath(4017), "Config/ExplorationMap/4017/CfgExplorationRoad.txt");
    EXPECT_EQ(ExplorationEventPath(4017), "Config/ExplorationMap/4017/CfgExplorationEvent.txt");
}

TEST_F(ExplorationTables, TextColumnsAreFoundByTitleAndTheFirstRoomOfAnIdStays) {
    // The titles are in a different order from the struct's fields, and only five of the eleven
    // are present. Of the four lines after them, the blank one is skipped and the second row with
    // id 11 is refused, which leaves two rooms.
    Ship(ExplorationRoomPath(37), "floor\tid\tresID\tdoor_3\treborn_y\r\n"
                                  "2\t11\t7003\t905\t41\r\n"
                                  "\r\n"
                                  "3\t12\t7004\t0\t0\r\n"
                                  "5\t11\t7009\t0\t0\r\n");
    const ExplorationMapTables map = LoadExplorationMap(37);
    ASSERT_EQ(map.rooms->list.size(), 2U);
    const CfgExplorationRoom* room = map.rooms->GetConfig(11);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->floor, 2);
    EXPECT_EQ(room->resID, 7003U);
    EXPECT_EQ(room->door_3, 905U);
    EXPECT_EQ(room->reborn_y, 41U);
    EXPECT_EQ(map.rooms->list[1]->id, 12U);
    // The absent columns read as 0, each with a message; the repeated id is refused by name.
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains(HasSubstr("multi key:11")));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("colName:reborn_x")));
    EXPECT_EQ(room->reborn_x, 0U);
    // No road or event file: empty tables, and nothing to say about it.
    EXPECT_THAT(map.roads->list, IsEmpty());
    EXPECT_THAT(map.events->list, IsEmpty());
}

std::string Titles(const std::vector<std::string>& titles) {
    std::string line;
    for (const std::string& title : titles) {
        // The tab goes in front of each title but the first, so "id" and "resID" give "id\tresID"
        // and no empty column at the end.
        line += (line.empty() ? "" : "\t") + title;
    }
    return line + "\r\n";
}

TEST_F(ExplorationTables, RoadsKeepRepeatedIdsAndFillTheResourceArrayInOrder) {
    // Both rows have id 6 and both are kept, unlike rooms, where the first one wins. The last five
    // cells fill resID by position, so the zeros between 7101, 7103 and 7105 keep their places.
    // The second row leaves back_flag empty, which reads as 0.
    Ship(ExplorationRoadPath(2), Titles(CfgExplorationRoad::Titles()) +
                                     "6\t1\t11\t12\t0\t3\t2\t1\t7101\t0\t7103\t0\t7105\r\n"
                                     "6\t2\t12\t13\t\t4\t0\t3\t0\t0\t0\t0\t0\r\n");
    const ExplorationMapTables map = LoadExplorationMap(2);
    ASSERT_EQ(map.roads->list.size(), 2U);
    const CfgExplorationRoad& first = *map.roads->list[0];
    EXPECT_EQ(first.end_room, 12U);
    EXPECT_EQ(first.road_length, 3U);
    EXPECT_EQ(first.startDoorIndex, 2U);
    EXPECT_EQ(first.endDoorIndex, 1U);
    EXPECT_THAT(first.resID, ElementsAre(7101, 0, 7103, 0, 7105));
    const CfgExplorationRoad& second = *map.roads->list[1];
    EXPECT_EQ(second.road_index, 2U);
    EXPECT_EQ(second.back_flag, 0U);
    EXPECT_THAT(second.resID, ElementsAre(0, 0, 0, 0, 0));
    // The empty cell is column 4 of the second row.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("CfgExplorationRoad.txt Wrong Format: 4:1")));
}

TEST_F(ExplorationTables, TitlesAreTheColumnNamesInFileOrder) {
    EXPECT_THAT(CfgExplorationRoom::Titles(), ElementsAre("id", "reborn_x", "reborn_y", "resID", "map_type", "fog",
                                                          "floor", "door_0", "door_1", "door_2", "door_3"));
    EXPECT_THAT(CfgExplorationRoad::Titles(),
                ElementsAre("id", "road_index", "start_room", "end_room", "back_flag", "road_length", "startDoorIndex",
                            "endDoorIndex", "resID_5_0", "resID_5_1", "resID_5_2", "resID_5_3", "resID_5_4"));
    // The positions checked here are those the binary form relies on. The spellings are the titles
    // that the text form is matched by, so changing one would stop its column from being found.
    const std::vector<std::string>& events = CfgExplorationEvent::Titles();
    ASSERT_EQ(events.size(), 47U);
    EXPECT_EQ(events[3], "main_evnet");
    EXPECT_EQ(events[22], "pox_y");
    EXPECT_EQ(events[28], "npc_dir");
    EXPECT_EQ(events[46], "soundeffects");
    EXPECT_STREQ(CfgExplorationRoad::_KEY_resID_5_0, "resID_5_0");
    EXPECT_STREQ(CfgExplorationEvent::_KEY_pox_y, "pox_y");
}

TEST_F(ExplorationTables, BareLineFeedsMakeOneTitleLine) {
    // Rows are split at "\r\n". With bare line feeds the whole content counts as titles, so no
    // data row is left.
    Ship(ExplorationRoomPath(3), "id\tresID\n11\t7003\n12\t7004\n");
    EXPECT_THAT(LoadExplorationMap(3).rooms->list, IsEmpty());
    // Drops whatever was logged about the missing titles, which would otherwise fail the fixture's
    // final check.
    log.TakeErrors();
}

/// Builds the binary form by hand, as the layout lays it down.
class Bytes {
public:
    // Each method returns the object itself, so a row can be written as one chain in column order.
    Bytes& U8(std::uint8_t value) {
        m_bytes.push_back(static_cast<char>(value));
        return *this;
    }
    // Low byte first, and U32 does the same with its halves: 7003, which is 0x1B5B, becomes 5B 1B
    // 00 00.
    Bytes& U16(std::uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
    Bytes& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    Bytes& F32(float value) { return U32(std::bit_cast<std::uint32_t>(value)); }
    // The length prefix is a single byte and counts bytes, not characters, so a text may have at
    // most 255 of them. In UTF-8 the three characters of the event's name take a prefix of 9.
    Bytes& Text(std::string_view text) {
        U8(static_cast<std::uint8_t>(text.size()));
        m_bytes += text;
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

TEST_F(ExplorationTables, BinaryRowsFollowTheColumnOrderAndTheCountHoldsOneMore) {
    DBConfigManager::Instance().SetIsBinary(true);
    Bytes rooms;
    // The count of 2 stands for one row. The byte after it is 1 and one text follows; in the other
    // two tables it is 0 and none does. The first row starts right after that.
    rooms.U16(2).U8(1).Text("whatever");
    // One room takes 35 bytes: four 32-bit numbers, then map_type, fog and floor as single bytes,
    // then the four doors. A wrong width would shift every later field, which is why the last door
    // is checked too.
    rooms.U32(11).U32(23).U32(29).U32(7003).U8(4).U8(1).U8(3).U32(901).U32(902).U32(903).U32(904);
    Ship(ExplorationRoomPath(5), rooms.Get());
    // A count of 1 is a table without rows.
    Ship(ExplorationRoadPath(5), Bytes().U16(1).U8(0).Get());
    Bytes events;
    events.U16(2).U8(0).U32(301).U32(17).Text("守门人").U32(300);
    // These sixteen numbers fill columns 4 to 19, which makes options_text column 20 and pox_y
    // column 22, the position that the titles test expects.
    for (int i = 0; i < 16; ++i) {
        events.U32(static_cast<std::uint32_t>(i + 40));
    }
    events.Text("选项").U32(55).U32(66).U32(1).U32(2).U32(3).U32(270004).Text("老人");
    events.F32(137.5f).F32(0.75f).Text("你好").U8(2).U32(1).F32(2.25f).U8(1).U8(0);
    events.U32(8).U32(9).U32(10).U32(11).U32(12).Text("锁").Text("log7").U32(13).U32(14).U32(15).U32(16);
    Ship(ExplorationEventPath(5), events.Get());

    const ExplorationMapTables map = LoadExplorationMap(5);
    ASSERT_EQ(map.rooms->list.size(), 1U);
    const CfgExplorationRoom& room = *map.rooms->list[0];
    EXPECT_EQ(room.reborn_x, 23U);
    EXPECT_EQ(room.resID, 7003U);
    EXPECT_EQ(room.map_type, 4);
    EXPECT_EQ(room.floor, 3);
    EXPECT_EQ(room.door_0, 901U);
    EXPECT_EQ(room.door_3, 904U);
    EXPECT_THAT(map.roads->list, IsEmpty());
    const CfgExplorationEvent* event = map.events->GetConfig(301);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->event_name, "守门人");
    EXPECT_EQ(event->main_evnet, 300U);
    EXPECT_EQ(event->event_paramex4, 55U);
    EXPECT_EQ(event->options_text, "选项");
    EXPECT_EQ(event->pox_y, 66U);
    EXPECT_EQ(event->npc_name, "老人");
    EXPECT_EQ(event->npc_dir, 137.5f);
    EXPECT_EQ(event->npc_show_mode, 2);
    EXPECT_EQ(event->trigger_area, 2.25f);
    EXPECT_EQ(event->lockdialog, "锁");
    // This is column 46, the last of the row. It can read as 16 only if the columns before it were
    // consumed with the right widths.
    EXPECT_EQ(event->soundeffects, 16U);
}

} // namespace
} // namespace Nimbus
