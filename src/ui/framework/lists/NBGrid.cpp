/*
 * Draws a data list into a scroll view, with either one renderer per item or, in loop mode, a
 * window of renderers that follows the scroll position. List signals and scroll moves end in
 * Refill, which redraws one position, or in UpdateView, which asks for a pass; OnLateFrame then
 * runs ViewPass, which sets the start, trims and rotates the renderers and fills them in order.
 * The link between the two sides is that m_items[p] shows data index m_startIndex + p, so code
 * that changes one must keep the other in step. Selection is held by value in m_selectedData and
 * is put back on whichever renderer draws the item next.
 */
#include "ui/framework/lists/NBGrid.h"

#include "framework/log/Log.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/LayoutGroups.h"

#include <cmath>

namespace Nimbus {

namespace {

/// The engine layer that the interface draws on.
constexpr int UiLayer = 5;
constexpr float GridDeceleration = 0.2f;

// Rounds up, so a part-filled row counts as a row: 20 items at 3 per row give (20 + 2) / 3 = 7. A
// divisor of zero or less gives 0 instead of a division by zero.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

void NBGrid::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("useLoopItems", &NBGrid::useLoopItems);
    fields.Add("useClickEvent", &NBGrid::useClickEvent);
    fields.Add("useLongPressEvent", &NBGrid::useLongPressEvent);
    fields.Add("autoSelectFirst", &NBGrid::autoSelectFirst);
    fields.Add("multipleSelect", &NBGrid::multipleSelect);
    fields.Add("useToggle", &NBGrid::useToggle);
    fields.Add("useSelect", &NBGrid::useSelect);
    fields.Add("itemRender", &NBGrid::itemRender);
    fields.Add("isItemize", &NBGrid::isItemize);
    fields.Add("itemizeCount", &NBGrid::itemizeCount);
    fields.Add("alwaysItemize", &NBGrid::alwaysItemize);
    // Goes through the accessors rather than the field, so that a toggle group already found gets
    // the new value too.
    fields.Add("allowSwitchOff", &NBGrid::AllowSwitchOff, &NBGrid::SetAllowSwitchOff);
    fields.Add("Resolution", &NBGrid::Resolution);
}

// Finds the parts that the other methods work on. The layout group's own padding is saved here,
// before loop mode overwrites it in WritePadding. Without a scroll view or a layout group
// m_content is left null, and that is what makes ViewPass end before it draws.
void NBGrid::OnCreated() {
    m_toggleGroup = GetEntity().GetComponent<ToggleGroup>();
    if (m_toggleGroup) {
        // The setting may have been stored before the group was known, so it is handed over here.
        m_toggleGroup->allowsNone = allowSwitchOff;
    }
    m_LayoutGroup = GetEntity().GetComponentInChildren<LayoutGroup>(Inactive::Include);
    if (m_LayoutGroup) {
        m_content = m_LayoutGroup->GetRect();
        m_oldPadding = m_LayoutGroup->padding;
    }
    m_scrollRect = GetEntity().GetComponentInParent<ScrollView>(Inactive::Include);
    if (!m_scrollRect || !m_LayoutGroup) {
        EngineLog::Error("NBGrid {0}: the scroll view or the layout group is missing", GetEntity().Path());
        m_content = nullptr;
        return;
    }
    m_scrollRect->GetEntity().SetLayer(UiLayer);
    m_scrollRect->decelerationRate = GridDeceleration;
    m_tranScrollRect = m_scrollRect->GetRect();
    m_isVertical = m_scrollRect->vertical;
    Measure();
}

// Takes the step between rows from the cell size plus the spacing along the scroll axis, cut to a
// whole number. Only a GridGroup can be measured this way; with a line layout the step comes from
// the template in SetItemRender, and until then it stays 0 and the grid counts as not measured.
void NBGrid::Measure() {
    const auto* grid = dynamic_cast<const GridGroup*>(m_LayoutGroup.Get());
    if (!grid) {
        return;
    }
    const int axis = m_isVertical ? 1 : 0;
    m_itemSpace = static_cast<int>(grid->cellSize[axis] + grid->spacing[axis]);
    MeasureViewCount();
}

void NBGrid::MeasureViewCount() {
    if (!IsMeasured()) {
        return;
    }
    // Rounded up so that a row cut by the edge is counted: a view of 350 with a step of 110 gives
    // 3.18, so 4 rows.
    m_viewItemCount = static_cast<int>(std::ceil(ViewSpace() / static_cast<float>(m_itemSpace)));
}

// Sets the template and, for a line layout, measures the row step from its LayoutElement. If
// either is missing the old step stays. Renderers already made are kept; only later copies come
// from the new template.
void NBGrid::SetItemRender(Ref<NBGridRender> render) {
    itemRender = render;
    const auto* line = dynamic_cast<const LineGroup*>(m_LayoutGroup.Get());
    const LayoutElement* element = render ? render->GetEntity().GetComponent<LayoutElement>() : nullptr;
    if (!element || !line) {
        return;
    }
    if (!m_tranScrollRect) {
        m_scrollRect = GetEntity().GetComponentInParent<ScrollView>(Inactive::Include);
        m_tranScrollRect = m_scrollRect ? Ref<LayoutRect>(m_scrollRect->GetRect()) : Ref<LayoutRect>();
    }
    // The preferred height, also for a row: that is how it has always been measured.
    m_itemSpace = static_cast<int>(element->preferred.y + std::trunc(line->spacing));
    MeasureViewCount();
}

void NBGrid::ResetItemRender() {
    Measure();
}

// Items per row, or per column when scrolling sideways. It is at least 1 because other methods
// divide by it.
int NBGrid::ConstraintCount() const {
    const auto* grid = dynamic_cast<const GridGroup*>(m_LayoutGroup.Get());
    return grid ? std::max(1, grid->constraintCount) : 1;
}

int NBGrid::DataUnitCount() const {
    return m_LayoutGroup ? CeilDiv(DataCount(), ConstraintCount()) : DataCount();
}

// One spare row plus the remainder of the last one. With 20 items at 3 per row this is 3 + 2 = 5,
// which lets the window end exactly on the last item: 3 visible rows give 5 + 9 = 14 renderers,
// and the furthest start, 6, reaches index 19.
int NBGrid::CacheCount() const {
    return ConstraintCount() + DataCount() % ConstraintCount();
}

int NBGrid::CacheUnitCount() const {
    return m_LayoutGroup ? CeilDiv(CacheCount(), ConstraintCount()) : 1;
}

float NBGrid::ContentSpace() const {
    return m_content ? m_content->LocalRect().Size()[m_isVertical ? 1 : 0] : 0;
}

// The visible length along the scroll axis, widened by Resolution. A larger value makes the view
// count, and so the number of renderers, grow.
float NBGrid::ViewSpace() const {
    if (!m_tranScrollRect) {
        return 0;
    }
    const Vector2 size = m_tranScrollRect->LocalRect().Size();
    return m_isVertical ? size.y + Resolution.y : size.x + Resolution.x;
}

// Position 1 is the start of the content and 0 its end, so horizontal callers pass 1 - x. With a
// content of 700, a view of 300 and a step of 100, position 1 gives row 0, 0.5 gives (700 - 200 -
// 300) / 100 = 2 and 0 gives 4. The result is not clamped, and the step must be above zero;
// callers see to both.
int NBGrid::RowAt(float position) const {
    const float content = ContentSpace();
    const float view = ViewSpace();
    return static_cast<int>(
        std::floor((content - (content - view) * position - view) / static_cast<float>(m_itemSpace)));
}

float NBGrid::verticalPos() const {
    return m_scrollRect ? m_scrollRect->NormalizedPosition().y : 0;
}

void NBGrid::SetVerticalPos(float position) {
    if (m_scrollRect) {
        m_scrollRect->SetNormalizedPosition(1, position);
    }
}

float NBGrid::horizonPos() const {
    return m_scrollRect ? m_scrollRect->NormalizedPosition().x : 0;
}

void NBGrid::SetHorizonPos(float position) {
    if (m_scrollRect) {
        m_scrollRect->SetNormalizedPosition(0, position);
    }
}

void NBGrid::SetAllowSwitchOff(bool allow) {
    allowSwitchOff = allow;
    if (m_toggleGroup) {
        m_toggleGroup->allowsNone = allow;
    }
}

// Loop mode is read once here: switching useLoopItems on later does not connect the scroll view.
// The flag keeps the listener from being added twice and tells OnDestroyed whether to remove it.
void NBGrid::OnStarted() {
    if (useLoopItems && m_scrollRect && !m_subscribedScroll) {
        m_subscribedScroll = true;
        m_scrollRect->onMoved.Add({this, &NBGrid::OnScrolled});
    }
}

void NBGrid::OnScrolled(Vector2 position) {
    if (!IsMeasured()) {
        Log::Write(LogLevel::WARN, "NBGrid {0}: not measured, so nothing is recycled", GetEntity().Path());
        return;
    }
    const int constraint = ConstraintCount();
    const int row = RowAt(m_isVertical ? position.y : 1 - position.x);
    // The furthest start that still leaves a full window: 7 rows, 3 in view and 2 in the cache
    // give 3 * (7 - 3 - 2) = 6. For a short list this is negative, and the outer max turns it into
    // 0.
    const int last = constraint * (DataUnitCount() - m_viewItemCount - CacheUnitCount());
    const int start = std::max(0, std::min(row * constraint, last));
    // Moves within the same row change nothing, so a pass is asked for only when the window really
    // shifts.
    if (start != m_startIndex) {
        m_startIndex = start;
        UpdateView(false);
    }
}

void NBGrid::OnDestroyed() {
    Subscribe(false);
    if (m_scrollRect && m_subscribedScroll) {
        m_scrollRect->onMoved.Remove({this, &NBGrid::OnScrolled});
    }
}

// Raising the serial lets a pass that is on the call stack notice that it has been replaced.
// Without force only a flag is set, so many list changes in one frame cost a single pass in
// OnLateFrame.
void NBGrid::UpdateView(bool force) {
    ++m_passSerial;
    curCo.Stop();
    curCo = {};
    if (!force) {
        m_waitUpdate = true;
        return;
    }
    // A hidden grid draws when it is shown again.
    m_waitUpdate = !IsLive();
    if (IsLive()) {
        curCo = StartRoutine(ViewPass());
    }
}

void NBGrid::OnLateFrame() {
    // The flag is cleared before the pass starts, so a request made during the pass is kept for
    // the next late frame.
    if (std::exchange(m_waitUpdate, false)) {
        ++m_passSerial;
        curCo.Stop();
        curCo = StartRoutine(ViewPass());
    }
}

// Settles the first data index of the window and writes the padding to match. False means that the
// row step is unknown; ViewPass then starts at 0 and draws the whole list.
bool NBGrid::ComputeStart() {
    if (!IsMeasured()) {
        Log::Write(LogLevel::WARN, "NBGrid {0}: not measured, so every item gets a renderer", GetEntity().Path());
        m_startIndex = 0;
        return false;
    }
    const int constraint = ConstraintCount();
    if (m_dataList) {
        // A start other than 0, set by a scroll or by ResetScrollPositionTo, is kept; 0 is looked
        // up from the scroll position. The division and the multiplication below bring it back to
        // the beginning of a row, and the clamp pulls it in when the list has become shorter.
        int row = m_startIndex != 0 ? m_startIndex / constraint
                                    : std::max(0, RowAt(m_isVertical ? verticalPos() : 1 - horizonPos()));
        row = std::max(0, std::min(row, DataUnitCount() - m_viewItemCount - CacheUnitCount()));
        m_startIndex = row * constraint;
    }
    WritePadding();
    return true;
}

// Replaces the rows that have no renderer with empty space, so that the content keeps its full
// length and the scroll position its meaning. With 7 rows of 100, 3 in view and 2 in the cache,
// start 0 gives 0 in front and 500 - 0 - 300 = 200 behind; start 6 is row 2 and gives 200 in front
// and 0 behind.
void NBGrid::WritePadding() {
    if (!m_LayoutGroup) {
        return;
    }
    const auto space = static_cast<float>(m_itemSpace);
    const float front = static_cast<float>(m_startIndex / ConstraintCount()) * space;
    const float behind = std::max(0.0f, space * static_cast<float>(DataUnitCount() - CacheUnitCount()) - front -
                                            space * static_cast<float>(m_viewItemCount));
    Vector4& padding = m_LayoutGroup->padding;
    // Left, top, right, bottom; the cross axis keeps the padding it was made with.
    padding = m_isVertical ? Vector4(m_oldPadding.x, front, m_oldPadding.z, behind)
                           : Vector4(front, m_oldPadding.y, behind, m_oldPadding.w);
    LayoutElement::MarkDirty();
}

// Runs as a routine so that costly fills can be spread over frames. The serial is noted first; if
// it differs after a fill, a hook has asked for another pass and this one must not touch m_items
// again.
Routine NBGrid::ViewPass() {
    const int pass = m_passSerial;
    const bool looping = useLoopItems && ComputeStart();
    if (!useLoopItems) {
        m_startIndex = 0;
    }
    // Leaves waitLoaded set, so the load callback is still sent by a later pass that can draw.
    if (!itemRender || !m_dataList || !m_content) {
        curCo = {};
        co_return;
    }
    int length = looping ? CacheCount() + m_viewItemCount * ConstraintCount() : DataCount();
    length = std::min(length, DataCount());
    // Surplus renderers go before the shift and the fill, from the back, so the positions in front
    // keep their renderers.
    while (static_cast<int>(m_items.size()) > length) {
        Ref<NBGridRender> last = m_items.back();
        m_items.pop_back();
        if (last) {
            Recycle(*last);
        }
    }
    ShiftKept();

    int budget = itemizeCount;
    for (int i = 0; i < length; ++i) {
        // FillPosition gives 1 for a fill that counts against the budget. With itemizeCount 2 and
        // five new renderers, the pass waits after the second and the fourth. A count of zero or
        // less makes it wait after every item but the last.
        budget -= FillPosition(i);
        if (pass != m_passSerial) {
            // A renderer's hook asked for a new pass; this one ends here, its load callback unsent.
            co_return;
        }
        if (budget < 1 && i + 1 < length) {
            // The frame is shown while the pass waits, so what exists so far is put in order
            // first.
            KeepChildOrder();
            co_await NextFrame();
            budget = itemizeCount;
            // The list may have changed while this pass waited.
            length = std::min(length, DataCount());
        }
    }
    KeepChildOrder();
    // An empty list leaves the flag on, so the first items that arrive later are still spread over
    // frames.
    if (length > 0) {
        m_curNeedItemize = false;
    }
    // ShiftKept measures the next move from here, so this is written only once the positions are
    // filled.
    m_oldIndex = m_startIndex;
    curCo = {};
    // Cleared before the call, so that a callback that sets a new list can ask for its own load
    // callback.
    if (std::exchange(waitLoaded, false)) {
        onLoadOver();
    }
}

// Puts a renderer back into the pool. Hidden ones go to the front of assetList because TakeRender
// looks at the front entry alone.
void NBGrid::Recycle(NBGridRender& render) {
    render.GetEntity().SetActive(false);
    render.ClearData();
    std::erase(assetList, Ref<NBGridRender>(render));
    assetList.insert(assetList.begin(), render);
}

// Turns the kept renderers so that items still in the window stay on the renderer that shows them.
// When the start goes from 3 to 6, the first three move to the back, and the one that drew index 6
// comes to position 0. A move longer than the list turns it once right round, which changes
// nothing; the fill then gives each its new item.
void NBGrid::ShiftKept() {
    const int moved = m_startIndex - m_oldIndex;
    const int count = std::min(std::abs(moved), static_cast<int>(m_items.size()));
    for (int i = 0; i < count; ++i) {
        if (moved < 0) {
            std::rotate(m_items.rbegin(), m_items.rbegin() + 1, m_items.rend());
        } else {
            std::rotate(m_items.begin(), m_items.begin() + 1, m_items.end());
        }
    }
}

// Sets a sibling index only where it differs, so an ordered grid causes no changes among the
// children.
void NBGrid::KeepChildOrder() {
    // Renderers from the pool keep their old place among the children; the layout must see them in item order.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] && m_items[i]->GetEntity().SiblingIndex() != static_cast<int>(i)) {
            m_items[i]->GetEntity().SetSiblingIndex(static_cast<int>(i));
        }
    }
}

// Draws one display position and takes or makes a renderer if there is none. An index outside the
// data draws nothing. Refill calls it too and ignores the returned cost.
int NBGrid::FillPosition(int position) {
    const int dataIndex = m_startIndex + position;
    if (dataIndex < 0 || dataIndex >= DataCount()) {
        return 0;
    }
    bool created = false;
    if (position >= static_cast<int>(m_items.size()) || !m_items[static_cast<std::size_t>(position)]) {
        NBGridRender& taken = TakeRender(created);
        const auto at = m_items.begin() + std::min(position, static_cast<int>(m_items.size()));
        m_items.insert(at, taken);
    }
    NBGridRender& render = *m_items[static_cast<std::size_t>(position)];
    if (!render.GetEntity().IsActiveSelf()) {
        Log::Write(LogLevel::ERROR, LogChannel("Battle"), "获得的ItemGridrender 是隐藏的，显示错误");
        render.GetEntity().SetActive(true);
    }
    // A copy: the toggle's and the renderer's hooks may change the list.
    const Value item = m_dataList->Get(dataIndex);
    // A reused renderer still has the state of its former item, so the selection is looked up
    // again by value. It is set before SetData, so a renderer that reacts to its data can already
    // read m_bSelect.
    const bool selected = std::ranges::find(m_selectedData, item) != m_selectedData.end();
    if (useToggle && render.toggle()) {
        render.toggle()->SetOn(selected);
    }
    if (useSelect) {
        render.m_bSelect = selected;
    }
    render.SetData(item);
    // New renderers cost one unit when itemizing; reused ones do so only with alwaysItemize,
    // during the first full pass after SetDataList.
    if (isItemize && (created || (alwaysItemize && m_curNeedItemize))) {
        return 1;
    }
    return 0;
}

// Takes a hidden renderer from the front of the pool and moves it to the back, among those in use.
// If the front one is active, none is free and the template is copied. `created` is written only
// in that case, so the caller must pass it in as false.
NBGridRender& NBGrid::TakeRender(bool& created) {
    if (!assetList.empty() && assetList.front() && !assetList.front()->GetEntity().IsActiveSelf()) {
        Ref<NBGridRender> render = assetList.front();
        assetList.erase(assetList.begin());
        render->GetEntity().SetActive(true);
        assetList.push_back(render);
        return *render;
    }
    created = true;
    return CopyTemplate();
}

NBGridRender& NBGrid::CopyTemplate() {
    Entity& copy = itemRender->GetEntity().Copy(&m_content->GetEntity());
    copy.SetName(itemRender->GetEntity().Name());
    copy.SetActive(true);
    NBGridRender& render = *copy.GetComponent<NBGridRender>();
    // Its own active flag is not enough below a hidden parent, so the copy is then created by hand
    // before it is wired and its toggle is asked for.
    if (!copy.IsActive()) {
        render.CreateByHand();
    }
    render.m_owner = *this;
    Wire(render);
    if (useToggle && render.toggle()) {
        Toggle& toggle = *render.toggle();
        // With multiple selection the toggles get no group, so that one being on does not affect
        // the others. They take no input themselves: clicks arrive through the renderer's
        // callback, and the grid sets the toggle.
        toggle.SetGroup(multipleSelect ? nullptr : m_toggleGroup);
        toggle.SetInteractable(false);
        if (useLoopItems) {
            toggle.target = nullptr;
        }
    }
    assetList.push_back(render);
    assetSortList.push_back(render);
    return render;
}

// Removes before adding, so that calling it again from Enable does not make one click count twice.
// The two flags are read here, so changing them later does not reach renderers already wired.
void NBGrid::Wire(NBGridRender& render) {
    const NBGridRender::RenderCallback::Listener click{this, &NBGrid::OnRenderClick};
    const NBGridRender::RenderCallback::Listener press{this, &NBGrid::OnRenderLongPress};
    render.onPointerClick.Remove(click);
    render.onPointerLongPress.Remove(press);
    if (useClickEvent) {
        render.onPointerClick.Add(click);
    }
    if (useLongPressEvent) {
        render.onPointerLongPress.Add(press);
    }
}

NBGridRender* NBGrid::RenderAt(int dataIndex) const {
    const int position = dataIndex - m_startIndex;
    if (position < 0 || position >= static_cast<int>(m_items.size())) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(position)].Get();
}

void NBGrid::Refill(int dataIndex) {
    NBGridRender* render = RenderAt(dataIndex);
    if (!render) {
        return;
    }
    render->ClearData();
    FillPosition(dataIndex - m_startIndex);
}

// A negative index means that the item is looked up, which finds the first equal entry. An item
// outside the window has no renderer; its state waits in m_selectedData until FillPosition draws
// it.
void NBGrid::ShowSelected(const Value& item, int dataIndex, bool selected) {
    NBGridRender* render = m_dataList ? RenderAt(dataIndex < 0 ? m_dataList->IndexOf(item) : dataIndex) : nullptr;
    if (!render) {
        return;
    }
    if (useToggle && render->toggle()) {
        render->toggle()->SetOn(selected);
    }
    if (!useSelect) {
        return;
    }
    render->m_bSelect = selected;
    if (selected) {
        render->OnSelect();
    } else {
        render->OnUnSelect();
    }
}

// Nothing-values and items already selected are ignored, without a callback. The list is updated
// before the renderer and the callback are told, so both see the new selection.
void NBGrid::Select(const Value& item, int dataIndex) {
    if (item.IsNothing() || std::ranges::find(m_selectedData, item) != m_selectedData.end()) {
        return;
    }
    if (!multipleSelect && !m_selectedData.empty()) {
        // A copy is passed because UnSelect erases the entry and still needs the value afterwards.
        UnSelect(Value(m_selectedData.front()));
    }
    m_selectedData.push_back(item);
    ShowSelected(item, dataIndex, true);
    onItemSelected(item);
}

void NBGrid::SelectAt(int index) {
    if (m_dataList && index >= 0 && index < DataCount()) {
        // A copy, since the callbacks may change the list that the reference points into.
        Select(Value(m_dataList->Get(index)), index);
    }
}

void NBGrid::UnSelect(const Value& item, int dataIndex) {
    const auto found = std::ranges::find(m_selectedData, item);
    if (item.IsNothing() || found == m_selectedData.end()) {
        return;
    }
    m_selectedData.erase(found);
    ShowSelected(item, dataIndex, false);
    onItemUnSelected(item);
}

void NBGrid::UnSelectAt(int index) {
    if (m_dataList && index >= 0 && index < DataCount()) {
        UnSelect(Value(m_dataList->Get(index)), index);
    }
}

void NBGrid::UnSelectAll() {
    // The callbacks may select again: each item that was selected is let go once.
    for (const Value& item : std::vector(m_selectedData)) {
        UnSelect(item);
    }
}

Value NBGrid::SelectedData() const {
    return m_selectedData.empty() ? Value() : m_selectedData.front();
}

void NBGrid::Remove(const Value& item) {
    if (item.IsNothing() || !m_dataList) {
        return;
    }
    m_dataList->Remove(item);
    // OnRemoved has already asked for a pass if the item was found; a second request in the same
    // frame only sets the same flag.
    UpdateView(false);
}

// The index is a position in m_items, not a data index as in SelectAt. It has an effect only with
// useToggle and a renderer that has a toggle.
void NBGrid::Enable(int index, bool isEnable) {
    if (!useToggle || index < 0 || index >= static_cast<int>(m_items.size()) ||
        !m_items[static_cast<std::size_t>(index)]) {
        return;
    }
    NBGridRender& render = *m_items[static_cast<std::size_t>(index)];
    Toggle* toggle = render.toggle();
    if (!toggle) {
        return;
    }
    toggle->SetOn(isEnable);
    toggle->SetInteractable(isEnable);
    if (isEnable) {
        Wire(render);
    } else {
        // The renderer stays in the grid's lists, so only its callbacks go.
        render.RemoveAllHandler(false);
    }
}

void NBGrid::OnRenderClick(NBGridRender& render) {
    // Copied first, because the selection hooks may give the renderer other data before the click
    // is passed on.
    const Value item = render.m_renderData;
    // Relies on m_bSelect, which the grid keeps current only while useSelect is on. Otherwise
    // Select runs and passes over an item already selected, but the click callbacks are still
    // sent.
    if (allowSwitchOff && render.m_bSelect) {
        UnSelect(item);
    } else {
        Select(item);
    }
    render.OnClick(item);
    onItemClick(item);
}

void NBGrid::OnRenderLongPress(NBGridRender& render) {
    const Value item = render.m_renderData;
    render.OnLongPress(item);
    onItemLongPress(item);
}

void NBGrid::SetDataList(std::shared_ptr<NBGridDataList> list) {
    // Must come before the swap: the renderers of the selected items are found through the old
    // list.
    UnSelectAll();
    Subscribe(false);
    m_dataList = std::move(list);
    Subscribe(true);
    if (m_dataList) {
        m_curNeedItemize = true;
        waitLoaded = true;
        m_dataList->m_owner = *this;
        m_startIndex = 0;
        if (autoSelectFirst && m_dataList->Count() > 0) {
            Select(Value(m_dataList->Get(0)), 0);
        }
        ResetScrollPositionTo(0);
    }
    // With no renderer in use, the pool goes back to the order in which the renderers were made,
    // and so do the children. TakeRender then hands them out from the first one again.
    if (alwaysItemize && useLoopItems && isItemize && m_items.empty()) {
        assetList = assetSortList;
        for (std::size_t i = 0; i < assetList.size(); ++i) {
            if (assetList[i]) {
                assetList[i]->GetEntity().SetSiblingIndex(static_cast<int>(i));
            }
        }
    }
}

void NBGrid::ResetScrollPosition(bool top) {
    if (m_dataList) {
        ResetScrollPositionTo(top ? 0 : DataCount() - 1);
    }
}

// Sets both the start index and the scroll position, which must agree. For index 7 at 3 per row
// the row is 2; with a step of 100, a content of 700 and a view of 300 the fraction is 200 / 400 =
// 0.5, from which RowAt gives row 2 again.
void NBGrid::ResetScrollPositionTo(int index) {
    if (!m_dataList || !m_tranScrollRect) {
        return;
    }
    const int constraint = ConstraintCount();
    const int maxRow = std::max(0, DataUnitCount() - m_viewItemCount);
    const int wanted = index / constraint;
    const int row = std::clamp(wanted, 0, maxRow);
    const float view = ViewSpace();
    const float reach = std::max(view, ContentSpace() - view);
    const float fraction = std::clamp(static_cast<float>(row * m_itemSpace) / (reach > 0 ? reach : 1.0f), 0.0f, 1.0f);
    m_startIndex = row * constraint;
    UpdateView(false);
    if (!m_scrollRect) {
        return;
    }
    // A row past the last reachable one scrolls right to the end, whatever the measured content
    // length gives. The vertical position runs from 1 at the top to 0, hence 1 - value below.
    const float value = row == wanted ? fraction : 1.0f;
    if (m_isVertical) {
        m_scrollRect->SetNormalizedPosition(1, 1 - value);
    } else {
        m_scrollRect->SetNormalizedPosition(0, value);
    }
}

// One table serves both directions, so a listener added here is also removed. It does nothing
// without a list, so SetDataList calls it once before and once after the swap.
void NBGrid::Subscribe(bool on) {
    if (!m_dataList) {
        return;
    }
    NBGridDataList& list = *m_dataList;
    const auto wire = [on](auto& signal, auto listener) {
        if (on) {
            signal.AddListener(listener);
        } else {
            signal.RemoveListener(listener);
        }
    };
    wire(list.AddSignal(), Signal<Value>::Listener(this, &NBGrid::OnAdded));
    wire(list.InsertSignal(), Signal<int, Value>::Listener(this, &NBGrid::OnInserted));
    wire(list.RemoveSignal(), Signal<int, Value>::Listener(this, &NBGrid::OnRemoved));
    wire(list.ClearSignal(), Signal<>::Listener(this, &NBGrid::OnCleared));
    wire(list.MoveSignal(), Signal<int, int, Value>::Listener(this, &NBGrid::OnMoved));
    wire(list.UpdataSignal(), Signal<int>::Listener(this, &NBGrid::OnUpdated));
    wire(list.ReplaceSignal(), Signal<int, Value, Value>::Listener(this, &NBGrid::OnReplaced));
    wire(list.DataChangeSignal(), Signal<Value>::Listener(this, &NBGrid::OnDataChanged));
}

void NBGrid::OnAdded(Value) {
    UpdateView(false);
}

void NBGrid::OnInserted(int, Value) {
    UpdateView(false);
}

void NBGrid::OnMoved(int, int, Value) {
    UpdateView(false);
}

void NBGrid::OnRemoved(int index, Value item) {
    // The list no longer holds the item, so a lookup would fail; its old index still leads to the
    // renderer that shows it, as the redraw comes later.
    UnSelect(item, index);
    UpdateView(false);
}

void NBGrid::OnCleared() {
    // The list is already empty, so no renderer is found for these items; the unselect callbacks
    // are still sent, and the loop below clears the renderers.
    UnSelectAll();
    for (const Ref<NBGridRender>& render : m_items) {
        if (render) {
            render->ClearData();
        }
    }
    UpdateView(false);
}

void NBGrid::OnUpdated(int index) {
    Refill(index);
}

void NBGrid::OnReplaced(int index, Value, Value) {
    Refill(index);
}

void NBGrid::OnDataChanged(Value item) {
    if (m_dataList) {
        // An item not in the list gives -1, for which RenderAt finds no renderer.
        Refill(m_dataList->IndexOf(item));
    }
}

} // namespace Nimbus
