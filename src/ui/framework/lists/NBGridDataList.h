#pragma once

#include "base/Delegate.h"
#include "base/Value.h"
#include "framework/signals/SignalSet.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace Nimbus {

class NBGrid;

/// The observable list behind a grid. Every change is announced, after it is made, on a signal named after it.
/// Refused arguments change nothing and announce nothing; indexes handed to get, set, `Insert` and `Replace` must
/// lie inside the list.
class NBGridDataList : public SignalSet {
public:
    using Items = std::vector<Value>;
    /// Below 0, 0 or above 0, as the first item goes before, with or after the second.
    using Comparison = Delegate<int(const Value&, const Value&)>;
    using Match = Delegate<bool(const Value&)>;
    using Action = Delegate<void(const Value&)>;

    explicit NBGridDataList(std::string keyName = {});

    int Count() const { return static_cast<int>(mListDatas->size()); }
    const Value& Get(int index) const { return mListDatas->at(static_cast<std::size_t>(index)); }
    void Set(int index, Value value);
    bool Contains(const Value& item) const;
    int IndexOf(const Value& item) const;
    void ForEach(const Action& action) const;
    Value Find(const Match& match) const;
    /// Null without a predicate.
    std::shared_ptr<Items> FindAll(const Match& match) const;
    bool Exists(const Match& match) const;

    void Add(Value item);
    void Insert(int index, Value item);
    void Remove(const Value& item);
    void RemoveAt(int index);
    void Clear();
    void Move(int index, int toIndex);
    void Front(int index);
    void FrontItem(const Value& item);
    void Back(int index);
    void BackItem(const Value& item);
    void Swap(int index1, int index2);
    void SwapItems(const Value& item1, const Value& item2);
    void Replace(int index, Value item);
    void ReplaceItem(const Value& olditem, Value newitem);
    void Updata(int index);
    void UpdataItem(const Value& item);
    /// Shares the caller's list: changes made on it directly are not announced.
    void SetList(std::shared_ptr<Items> list);
    /// Stable, and whatever the comparison answers, every item stays. An error of the comparison leaves the list as
    /// it was and goes on to the caller.
    void Sort(const Comparison& comparison);

    const std::shared_ptr<Items>& List() const { return mListDatas; }
    const std::string& KeyName() const { return mKeyName; }

    Signal<Value>& AddSignal() { return getSignal<Value>("AddSignal"); }
    Signal<int, Value>& InsertSignal() { return getSignal<int, Value>("InsertSignal"); }
    Signal<int, Value>& RemoveSignal() { return getSignal<int, Value>("RemoveSignal"); }
    Signal<int, Value>& RemoveAtSignal() { return getSignal<int, Value>("RemoveAtSignal"); }
    Signal<>& ClearSignal() { return getSignal("ClearSignal"); }
    Signal<int, int, Value>& MoveSignal() { return getSignal<int, int, Value>("MoveSignal"); }
    Signal<int, Value, int, Value>& SwapSignal() { return getSignal<int, Value, int, Value>("SwapSignal"); }
    Signal<int, Value, Value>& ReplaceSignal() { return getSignal<int, Value, Value>("ReplaceSignal"); }
    Signal<int>& UpdataSignal() { return getSignal<int>("UpdataSignal"); }
    Signal<Value>& DataChangeSignal() { return getSignal<Value>("DataChangeSignal"); }
    Signal<int, Value>& SetIndexValueSignal() { return getSignal<int, Value>("SetIndexValueSignal"); }
    Signal<>& SetListSignal() { return getSignal("SetListSignal"); }
    Signal<>& SortSignal() { return getSignal("SortSignal"); }

    /// The grid that shows the list; the list itself never reads it.
    Ref<NBGrid> m_owner;

protected:
    void Init(std::string keyName);

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::shared_ptr<Items> mListDatas;
    std::string mKeyName;
};

} // namespace Nimbus
