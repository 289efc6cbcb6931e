#pragma once

#include "ui/framework/lists/NBGridDataList.h"
#include "ui/framework/lists/NBGridRender.h"

namespace Nimbus {

class LayoutGroup;
class ScrollView;
class ToggleGroup;

/// Shows the items of a data list through recycled renderers. It sits inside a scroll view, above a layout group
/// whose children the renderers become. In loop mode only the rows in view and a cache exist; the layout's padding
/// stands in for the rest.
class NBGrid : public Widget {
public:
    using ItemCallback = Delegate<void(const Value&)>;

    static void Describe(Fields& fields);

    const std::shared_ptr<NBGridDataList>& DataList() const { return m_dataList; }
    void SetDataList(std::shared_ptr<NBGridDataList> list);
    /// Stops a running pass; with `force` the next starts at once, else at the end of the frame.
    void UpdateView(bool force = false);
    void ResetScrollPosition(bool top);
    /// So that the row of that data index comes first.
    void ResetScrollPositionTo(int index);
    void Remove(const Value& item);
    void Select(const Value& item, int dataIndex = -1);
    void SelectAt(int index);
    void UnSelect(const Value& item, int dataIndex = -1);
    void UnSelectAt(int index);
    void UnSelectAll();
    Value SelectedData() const;
    const std::vector<Value>& SelectedList() const { return m_selectedData; }
    const std::vector<Ref<NBGridRender>>& ItemRenders() const { return m_items; }
    /// Switches the renderer at a display position on or off.
    void Enable(int index, bool isEnable);
    void SetItemRender(Ref<NBGridRender> render);
    void ResetItemRender();
    float verticalPos() const;
    void SetVerticalPos(float position);
    float horizonPos() const;
    void SetHorizonPos(float position);
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool allow);

    int ConstraintCount() const;
    int DataCount() const { return m_dataList ? m_dataList->Count() : 0; }
    int DataUnitCount() const;
    int CacheCount() const;
    int CacheUnitCount() const;
    int StartIndex() const { return m_startIndex; }
    int ItemSpace() const { return m_itemSpace; }
    int ViewItemCount() const { return m_viewItemCount; }
    /// Every renderer that this grid has made.
    std::size_t RendererCount() const { return assetSortList.size(); }

    bool useLoopItems = false;
    bool useClickEvent = false;
    bool useLongPressEvent = false;
    bool autoSelectFirst = false;
    bool multipleSelect = false;
    bool useToggle = false;
    bool useSelect = true;
    Ref<NBGridRender> itemRender;
    bool isItemize = false;
    int itemizeCount = 1;
    bool alwaysItemize = false;
    ItemCallback onItemClick;
    ItemCallback onItemLongPress;
    ItemCallback onItemSelected;
    ItemCallback onItemUnSelected;
    Delegate<void()> onLoadOver;
    bool waitLoaded = false;
    Vector2 Resolution{0};

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void Measure();
    void MeasureViewCount();
    float ContentSpace() const;
    float ViewSpace() const;
    bool IsMeasured() const { return m_itemSpace > 0; }
    /// The first row for a normalised position along the scroll axis.
    int RowAt(float position) const;
    void OnScrolled(Vector2 position);

    Routine ViewPass();
    bool ComputeStart();
    void WritePadding();
    void Recycle(NBGridRender& render);
    void ShiftKept();
    int FillPosition(int position);
    NBGridRender& TakeRender(bool& created);
    NBGridRender& CopyTemplate();
    void Wire(NBGridRender& render);
    void KeepChildOrder();
    void Refill(int dataIndex);
    NBGridRender* RenderAt(int dataIndex) const;
    /// Shows the change on the item's renderer, if it has one now.
    void ShowSelected(const Value& item, int dataIndex, bool selected);

    void Subscribe(bool on);
    void OnAdded(Value item);
    void OnInserted(int index, Value item);
    void OnRemoved(int index, Value item);
    void OnCleared();
    void OnMoved(int from, int to, Value item);
    void OnUpdated(int index);
    void OnReplaced(int index, Value old, Value item);
    void OnDataChanged(Value item);

    void OnRenderClick(NBGridRender& render);
    void OnRenderLongPress(NBGridRender& render);

    bool allowSwitchOff = false;
    Ref<LayoutRect> m_content;
    Ref<ToggleGroup> m_toggleGroup;
    std::shared_ptr<NBGridDataList> m_dataList;
    std::vector<Ref<NBGridRender>> m_items;
    std::vector<Value> m_selectedData;
    Ref<LayoutGroup> m_LayoutGroup;
    Vector4 m_oldPadding{0};
    bool m_curNeedItemize = false;
    Ref<ScrollView> m_scrollRect;
    Ref<LayoutRect> m_tranScrollRect;
    int m_itemSpace = 0;
    int m_viewItemCount = 0;
    bool m_isVertical = true;
    int m_startIndex = 0;
    int m_oldIndex = 0;
    RoutineHandle curCo;
    /// Counts the passes asked for, so that a pass stopped from inside its own step sees it.
    int m_passSerial = 0;
    bool m_waitUpdate = false;
    std::vector<Ref<NBGridRender>> assetList;
    std::vector<Ref<NBGridRender>> assetSortList;
    bool m_subscribedScroll = false;
};

} // namespace Nimbus
