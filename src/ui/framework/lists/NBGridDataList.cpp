/*
 * Keeps an ordered list of values and tells listeners about changes through signals. The methods
 * that change entries do so first and dispatch last, so a listener reads the new state. The
 * variants that take an item look up its first equal entry and hand the index on. Add refuses
 * duplicates, but Insert, Set and Replace do not check for them, so code here cannot count on
 * unique values.
 */
#include "ui/framework/lists/NBGridDataList.h"

#include <algorithm>

namespace Nimbus {

namespace {

/// A bottom-up merge that reads only inside its runs, so an inconsistent comparison can misorder but not lose items.
void MergeSort(NBGridDataList::Items& items, const NBGridDataList::Comparison& comparison) {
    // Each round merges neighbouring runs into scratch and swaps the two lists. Five items go
    // through widths 1, 2 and 4; at width 2 the fifth has no partner, so its right run is empty
    // and it is carried over alone.
    NBGridDataList::Items scratch(items.size());
    for (std::size_t width = 1; width < items.size(); width *= 2) {
        for (std::size_t left = 0; left < items.size(); left += 2 * width) {
            const std::size_t middle = std::min(left + width, items.size());
            const std::size_t right = std::min(left + 2 * width, items.size());
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) {
                // Equal items keep their order: the left run wins ties.
                scratch[out++] = std::move(comparison(items[b], items[a]) < 0 ? items[b++] : items[a++]);
            }
            // The rest of either run must be moved as well, since scratch becomes the list after
            // the swap.
            while (a < middle) {
                scratch[out++] = std::move(items[a++]);
            }
            while (b < right) {
                scratch[out++] = std::move(items[b++]);
            }
        }
        items.swap(scratch);
    }
}

} // namespace

NBGridDataList::NBGridDataList(std::string keyName) {
    Init(std::move(keyName));
}

// Starts a fresh vector and sends no signal. A holder of the former one keeps it, cut off from
// this list.
void NBGridDataList::Init(std::string keyName) {
    mKeyName = std::move(keyName);
    mListDatas = std::make_shared<Items>();
}

// Throws for an index outside the list. Unlike Replace, it accepts a nothing-value.
void NBGridDataList::Set(int index, Value value) {
    Value& stored = mListDatas->at(static_cast<std::size_t>(index));
    stored = std::move(value);
    SetIndexValueSignal().Dispatch(index, stored);
}

bool NBGridDataList::Contains(const Value& item) const {
    return IndexOf(item) >= 0;
}

int NBGridDataList::IndexOf(const Value& item) const {
    const auto found = std::ranges::find(*mListDatas, item);
    return found == mListDatas->end() ? -1 : static_cast<int>(found - mListDatas->begin());
}

void NBGridDataList::ForEach(const Action& action) const {
    if (!action) {
        return;
    }
    // The action may change the list.
    for (const Value& item : Items(*mListDatas)) {
        action(item);
    }
}

// Walks a copy, because the match may change the list. A miss gives a nothing-value, which Exists
// takes as its answer.
Value NBGridDataList::Find(const Match& match) const {
    if (!match) {
        return {};
    }
    for (const Value& item : Items(*mListDatas)) {
        if (match(item)) {
            return item;
        }
    }
    return {};
}

// No match function gives null, while one that fits no item gives an empty list.
std::shared_ptr<NBGridDataList::Items> NBGridDataList::FindAll(const Match& match) const {
    if (!match) {
        return nullptr;
    }
    auto found = std::make_shared<Items>();
    for (const Value& item : Items(*mListDatas)) {
        if (match(item)) {
            found->push_back(item);
        }
    }
    return found;
}

bool NBGridDataList::Exists(const Match& match) const {
    return match && !Find(match).IsNothing();
}

void NBGridDataList::Add(Value item) {
    if (item.IsNothing() || Contains(item)) {
        return;
    }
    mListDatas->push_back(item);
    AddSignal().Dispatch(item);
}

// An index equal to the count appends; one beyond that, or below zero, throws before anything is
// changed.
void NBGridDataList::Insert(int index, Value item) {
    if (item.IsNothing()) {
        return;
    }
    if (index < 0 || index > Count()) {
        throw std::out_of_range("insert index outside the list");
    }
    mListDatas->insert(mListDatas->begin() + index, item);
    InsertSignal().Dispatch(index, item);
}

void NBGridDataList::Remove(const Value& item) {
    if (item.IsNothing()) {
        return;
    }
    const int index = IndexOf(item);
    if (index < 0) {
        return;
    }
    RemoveAt(index);
}

void NBGridDataList::RemoveAt(int index) {
    if (!InRange(index)) {
        return;
    }
    // Taken out before the erase so that the signal can pass it on, together with the index it
    // had.
    Value removed = std::move((*mListDatas)[static_cast<std::size_t>(index)]);
    mListDatas->erase(mListDatas->begin() + index);
    RemoveSignal().Dispatch(index, removed);
}

void NBGridDataList::Clear() {
    mListDatas->clear();
    ClearSignal().Dispatch();
}

// The target is the position after the removal: moving 0 to 2 in A B C D leaves B C D, then gives
// B C A D.
void NBGridDataList::Move(int index, int toIndex) {
    if (!InRange(index) || !InRange(toIndex) || index == toIndex) {
        return;
    }
    Value item = std::move((*mListDatas)[static_cast<std::size_t>(index)]);
    mListDatas->erase(mListDatas->begin() + index);
    // The count is already one smaller here. Moving 0 to 3 in a list of four finds a count of 3
    // and appends.
    if (toIndex < Count() || toIndex < index) {
        mListDatas->insert(mListDatas->begin() + toIndex, item);
    } else {
        mListDatas->push_back(item);
    }
    MoveSignal().Dispatch(index, toIndex, item);
}

// Index 0 is in front already, and the -1 that FrontItem gets for a missing item is dropped by the
// same test.
void NBGridDataList::Front(int index) {
    if (index <= 0 || index >= Count()) {
        return;
    }
    Move(index, 0);
}

void NBGridDataList::FrontItem(const Value& item) {
    if (!item.IsNothing()) {
        Front(IndexOf(item));
    }
}

void NBGridDataList::Back(int index) {
    if (!InRange(index)) {
        return;
    }
    Move(index, Count() - 1);
}

void NBGridDataList::BackItem(const Value& item) {
    if (!item.IsNothing()) {
        Back(IndexOf(item));
    }
}

void NBGridDataList::Swap(int index1, int index2) {
    if (index1 == index2 || !InRange(index1) || !InRange(index2)) {
        return;
    }
    const int low = std::min(index1, index2);
    const int high = std::max(index1, index2);
    // By position: with duplicates, a removal by value would move other entries.
    std::swap((*mListDatas)[static_cast<std::size_t>(low)], (*mListDatas)[static_cast<std::size_t>(high)]);
    // Sent with the lower index first, whatever the order of the arguments, and with the values as
    // they stand after the swap.
    SwapSignal().Dispatch(low, Get(low), high, Get(high));
}

void NBGridDataList::SwapItems(const Value& item1, const Value& item2) {
    if (item1.IsNothing() || item2.IsNothing()) {
        return;
    }
    Swap(IndexOf(item1), IndexOf(item2));
}

// Ignores a nothing-value, but throws for an index outside the list. Listeners get the old and the
// new value.
void NBGridDataList::Replace(int index, Value item) {
    if (item.IsNothing()) {
        return;
    }
    Value& stored = mListDatas->at(static_cast<std::size_t>(index));
    Value old = std::exchange(stored, item);
    ReplaceSignal().Dispatch(index, old, item);
}

void NBGridDataList::ReplaceItem(const Value& olditem, Value newitem) {
    if (olditem.IsNothing() || newitem.IsNothing()) {
        return;
    }
    const int index = IndexOf(olditem);
    if (index >= 0) {
        Replace(index, std::move(newitem));
    }
}

// Changes no entry; it only has listeners show that index again, for an item whose content has
// changed.
void NBGridDataList::Updata(int index) {
    if (InRange(index)) {
        UpdataSignal().Dispatch(index);
    }
}

void NBGridDataList::UpdataItem(const Value& item) {
    Updata(IndexOf(item));
}

// Takes over the caller's vector without copying it, so changes made to it from outside show up
// here without a signal. Null becomes an empty list, which lets the other methods use mListDatas
// unchecked.
void NBGridDataList::SetList(std::shared_ptr<Items> list) {
    mListDatas = list ? std::move(list) : std::make_shared<Items>();
    SetListSignal().Dispatch();
}

void NBGridDataList::Sort(const Comparison& comparison) {
    if (!comparison) {
        return;
    }
    // Sorts a copy, so a comparison that throws leaves the list as it was. The swap then exchanges
    // the contents, not the pointer, so others who share the vector see the new order.
    Items sorted = *mListDatas;
    MergeSort(sorted, comparison);
    mListDatas->swap(sorted);
    SortSignal().Dispatch();
}

} // namespace Nimbus
