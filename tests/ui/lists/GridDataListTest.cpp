/*
 * Checks that NBGridDataList changes its items and announces each change through the right signal,
 * then that the object pools hand out distinct, emptied objects. The fixture subscribes to the
 * list's signals and writes each one as a line in `heard`, so a test compares the items and the
 * announcements side by side. Calls that change nothing are expected to leave no line. Some bad
 * indices are ignored while others throw, and the tests fix which method does which.
 */
#include "base/Format.h"
#include "ui/framework/lists/NBGridDataList.h"
#include "ui/framework/lists/Pools.h"

#include <gmock/gmock.h>

#include <functional>
#include <numeric>
#include <random>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// A list of the given numbers that writes down every signal it sends.
class HeardList : public testing::Test {
protected:
    // Items go in through Insert() because Add() refuses duplicates, which some tests need. It
    // appends to what the list already holds, and clearing `heard` at the end keeps the setup out
    // of the expected signals.
    void Fill(std::initializer_list<int> items) {
        for (int item : items) {
            list.Insert(list.Count(), Value(item));
        }
        heard.clear();
    }

    std::vector<std::int64_t> Items() const {
        std::vector<std::int64_t> items;
        for (const Value& item : *list.List()) {
            items.push_back(item.AsInteger());
        }
        return items;
    }

    void SetUp() override {
        // `say` is a local that the listeners capture by value; a reference to it would dangle
        // once SetUp() returns.
        const auto say = [this](std::string text) { heard.push_back(std::move(text)); };
        list.AddSignal().AddListener([say](Value item) { say("add " + item.ToString()); });
        list.InsertSignal().AddListener([say](int at, Value item) { say(Format("insert {0} {1}", at, item)); });
        list.RemoveSignal().AddListener([say](int at, Value item) { say(Format("remove {0} {1}", at, item)); });
        list.MoveSignal().AddListener(
            [say](int from, int to, Value item) { say(Format("move {0} {1} {2}", from, to, item)); });
        list.SwapSignal().AddListener(
            [say](int low, Value a, int high, Value b) { say(Format("swap {0} {1} {2} {3}", low, a, high, b)); });
        list.ReplaceSignal().AddListener(
            [say](int at, Value old, Value item) { say(Format("replace {0} {1} {2}", at, old, item)); });
        list.UpdataSignal().AddListener([say](int at) { say(Format("updata {0}", at)); });
        list.SetIndexValueSignal().AddListener([say](int at, Value item) { say(Format("set {0} {1}", at, item)); });
        list.ClearSignal().AddListener([say] { say("clear"); });
        list.SortSignal().AddListener([say] { say("sort"); });
        list.SetListSignal().AddListener([say] { say("setlist"); });
    }

    NBGridDataList list{"id"};
    std::vector<std::string> heard;
};

TEST_F(HeardList, AddRefusesNullsAndDuplicatesWhileInsertTakesDuplicates) {
    list.Add(Value(1));
    list.Add(Value(1));
    list.Add(Value());
    list.Insert(0, Value(1));
    list.Insert(1, Value());
    // The second Add(1) and both nulls are dropped, so the two ones come from the first Add() and
    // from Insert(). Each method announces itself through its own signal only.
    EXPECT_THAT(Items(), ElementsAre(1, 1));
    EXPECT_THAT(heard, ElementsAre("add 1", "insert 0 1"));
    EXPECT_EQ(list.KeyName(), "id");
    // Index 5 lies past the end of a two-item list, and Insert() throws there instead of clamping.
    EXPECT_THROW(list.Insert(5, Value(2)), std::out_of_range);
}

TEST_F(HeardList, RemovalsAnnounceTheIndexAndIgnoreWhatIsNotThere) {
    Fill({10, 20, 30, 20});
    // An index equal to the count is one past the last item; like -1 it is ignored without a
    // signal.
    list.RemoveAt(list.Count());
    list.RemoveAt(-1);
    list.Remove(Value(99));
    // Only the first of the two equal items goes, at index 1; the later 20 stays.
    list.Remove(Value(20));
    list.RemoveAt(0);
    EXPECT_THAT(Items(), ElementsAre(30, 20));
    EXPECT_THAT(heard, ElementsAre("remove 1 20", "remove 0 10"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(heard.back(), "clear");
}

TEST_F(HeardList, MovesFrontsAndBacksEndWhereTheyAreAsked) {
    struct Case {
        std::function<void(NBGridDataList&)> change;
        std::vector<std::int64_t> order;
        std::vector<std::string> heard;
    };
    // The target is the index in the finished list: moving 1 to index 3 in 0, 1, 2, 3, 4 gives 0,
    // 2, 3, 1, 4. A target of 5, a move onto the same place and an item that is not in the list
    // change nothing and send nothing.
    const std::vector<Case> cases{
        {[](NBGridDataList& l) { l.Move(2, 0); }, {2, 0, 1, 3, 4}, {"move 2 0 2"}},
        {[](NBGridDataList& l) { l.Move(0, 4); }, {1, 2, 3, 4, 0}, {"move 0 4 0"}},
        {[](NBGridDataList& l) { l.Move(1, 3); }, {0, 2, 3, 1, 4}, {"move 1 3 1"}},
        {[](NBGridDataList& l) { l.Move(1, 5); }, {0, 1, 2, 3, 4}, {}},
        {[](NBGridDataList& l) { l.Move(3, 3); }, {0, 1, 2, 3, 4}, {}},
        {[](NBGridDataList& l) { l.Back(4); }, {0, 1, 2, 3, 4}, {}},
        {[](NBGridDataList& l) { l.Front(0); }, {0, 1, 2, 3, 4}, {}},
        {[](NBGridDataList& l) { l.FrontItem(Value(3)); }, {3, 0, 1, 2, 4}, {"move 3 0 3"}},
        {[](NBGridDataList& l) { l.BackItem(Value(1)); }, {0, 2, 3, 4, 1}, {"move 1 4 1"}},
        {[](NBGridDataList& l) { l.BackItem(Value(7)); }, {0, 1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases) {
        // Fill() only appends, so each case starts from a new empty list. The "setlist" line this
        // causes is wiped by Fill().
        list.SetList(std::make_shared<NBGridDataList::Items>());
        Fill({0, 1, 2, 3, 4});
        c.change(list);
        EXPECT_EQ(Items(), c.order);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(HeardList, SwapExchangesPositionsEvenAmongDuplicates) {
    Fill({7, 1, 7, 3, 7});
    list.Swap(3, 1);
    EXPECT_THAT(Items(), ElementsAre(7, 3, 7, 1, 7));
    // The signal puts the lower index first, whatever the order of the arguments, and pairs each
    // index with the item now there: index 1 holds 3 and index 3 holds 1.
    EXPECT_THAT(heard, ElementsAre("swap 1 3 3 1"));
    heard.clear();
    // The list has three sevens, so a swap that looked its items up by value would find index 0
    // instead of index 2.
    list.Swap(2, 3);
    EXPECT_THAT(Items(), ElementsAre(7, 3, 1, 7, 7));
    // An index past the end, a swap with itself and a null item are all silent, so only one line
    // is heard below.
    list.Swap(0, 5);
    list.Swap(2, 2);
    list.SwapItems(Value(3), Value());
    EXPECT_THAT(heard, ElementsAre("swap 2 1 3 7"));
}

TEST_F(HeardList, ReplaceUpdataAndSetAnnounceTheirIndex) {
    Fill({1, 2, 3});
    list.ReplaceItem(Value(2), Value(5));
    list.ReplaceItem(Value(9), Value(6));
    // A null does not replace anything, so the 1 stays until Set() overwrites it.
    list.Replace(0, Value());
    list.UpdataItem(Value(3));
    list.UpdataItem(Value(9));
    list.Updata(3);
    list.Set(0, Value(8));
    EXPECT_THAT(Items(), ElementsAre(8, 5, 3));
    EXPECT_THAT(heard, ElementsAre("replace 1 2 5", "updata 2", "set 0 8"));
    // Set() throws for an index one past the end, whereas Updata() with the same index above did
    // nothing.
    EXPECT_THROW(list.Set(3, Value(1)), std::out_of_range);
}

TEST_F(HeardList, ReadingWithoutAPredicateFindsNothing) {
    Fill({1, 2, 3, 4});
    // Without a predicate the result is a null pointer, not an empty list, so a caller must test
    // it before reading it.
    EXPECT_EQ(list.FindAll(nullptr), nullptr);
    EXPECT_TRUE(list.Find(nullptr).IsNothing());
    EXPECT_FALSE(list.Exists(nullptr));
    const auto even = [](const Value& v) { return v.AsInteger() % 2 == 0; };
    EXPECT_EQ(list.Find(even).AsInteger(), 2);
    EXPECT_THAT(*list.FindAll(even), ElementsAre(Value(2), Value(4)));
    EXPECT_EQ(list.IndexOf(Value(5)), -1);
    std::int64_t sum = 0;
    list.ForEach([&](const Value& v) { sum += v.AsInteger(); });
    list.ForEach(nullptr);
    EXPECT_EQ(sum, 10);
}

TEST_F(HeardList, SetListSharesTheCallersList) {
    auto mine = std::make_shared<NBGridDataList::Items>(NBGridDataList::Items{Value(4)});
    list.SetList(mine);
    // This push goes round the list object: the count follows because the storage is shared, but
    // no signal is sent.
    mine->push_back(Value(5));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THAT(heard, ElementsAre("setlist"));
}

TEST_F(HeardList, SortIsStableAndKeepsEveryItemWhateverTheComparisonSays) {
    // Tens sort; the units show the order in which equal tens came.
    Fill({31, 12, 33, 11, 32, 13});
    // The tens are compared after integer division, so 31 against 12 gives 3 - 1 = 2 and places 31
    // later, while 12, 11 and 13 compare equal and keep their order.
    list.Sort([](const Value& a, const Value& b) { return static_cast<int>(a.AsInteger() / 10 - b.AsInteger() / 10); });
    EXPECT_THAT(Items(), ElementsAre(12, 11, 13, 31, 33, 32));
    EXPECT_THAT(heard, ElementsAre("sort"));

    std::vector<std::int64_t> many(200);
    std::iota(many.begin(), many.end(), 0);
    list.SetList(std::make_shared<NBGridDataList::Items>());
    for (std::int64_t item : many) {
        list.Insert(list.Count(), Value(item));
    }
    // The fixed seed makes the sequence of answers the same on every run.
    std::mt19937 random(7);
    // The answers are -1, 0 or 1 at random and contradict each other. std::sort has undefined
    // behaviour with such a comparison, so the list's sort must not depend on a consistent order
    // to keep all 200 items.
    list.Sort([&](const Value&, const Value&) { return static_cast<int>(random() % 3) - 1; });
    EXPECT_THAT(Items(), UnorderedElementsAreArray(many));

    const std::vector<std::int64_t> before = Items();
    int calls = 0;
    const auto failing = [&](const Value&, const Value&) -> int {
        // Sorting 200 items takes at least 199 comparisons, so the fiftieth call throws in the
        // middle of the work. The old order must survive and no signal may go out, which means the
        // result can only be stored once the sort has succeeded.
        if (++calls == 50) {
            throw std::runtime_error("comparison failed");
        }
        return 1;
    };
    heard.clear();
    EXPECT_THROW(list.Sort(failing), std::runtime_error);
    EXPECT_EQ(Items(), before);
    EXPECT_THAT(heard, IsEmpty());
}

TEST(Pools, ADoubleReleaseIsIgnoredSoNothingIsHandedOutTwice) {
    ObjectPool<std::vector<int>> pool({}, [](std::vector<int>& v) { v.clear(); });
    std::vector<int>& a = pool.Get();
    a.push_back(1);
    pool.Release(a);
    // If this second release were queued, the two Get() calls below would return the same vector.
    pool.Release(a);
    std::vector<int> stranger;
    // This vector did not come from the pool, so it must not be counted or handed out.
    pool.Release(stranger);
    EXPECT_EQ(pool.countInactive(), 1);
    std::vector<int>& first = pool.Get();
    std::vector<int>& second = pool.Get();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.empty());
    // One Get() reuses the released vector and the other makes a new one, so two exist and both
    // are out.
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);

    std::vector<int>& list = ListPool<int>::Get();
    list.assign(100, 1);
    ListPool<int>::Release(list);
    // Clearing a vector keeps its capacity, so zero here shows that the storage for a hundred
    // elements is not passed on to the next user.
    EXPECT_EQ(ListPool<int>::Get().capacity(), 0u);
}

} // namespace
} // namespace Nimbus
