/*
 * Shows a box with the chosen text and a list that scales open beneath it. Create reads the list
 * from the ListBox node; entries added before that wait in m_pending and are moved into the list
 * when it is built. OnInput and the list's click handler only toggle the list or note a time,
 * while UpdateInput, run each frame, applies visibility, focus and capture and commits the choice.
 * It therefore has to keep running for the list to appear, close or deliver a selection.
 */
#include "2DControl/buttons/CtlComboBox.h"

#include <cstring>
#include <memory>
#include <pugixml.hpp>

#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftScale.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "2DControl/lists/CtlReportList.h"
#include "system/base/QelException.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

namespace {
constexpr const char* kComboBoxSource = "CtlComboBox";
} // namespace

CCtlComboBox::CCtlComboBox() = default;
CCtlComboBox::~CCtlComboBox() { m_strings.clear(); }

// The element part is created first because it supplies m_srcRect, from which the list's place is
// worked out. The label part, which takes the parent, comes last, so a failed list leaves before
// that step.
bool CCtlComboBox::Create(const char* picName, const SRectI* rect, const pugi::xml_node* node, CCtlBase* parent) {
    if (!C2DElement::Create(picName, rect))
        return false;
    m_picRect = m_srcRect;
    if (!CreateSubControls(node))
        return false;
    m_list->m_clickHandlers.Add(MakeDelegate(this, &CCtlComboBox::OnListSelect));
    m_list->SetVisible(false);
    m_list->SetHoverSelect(m_hoverLight != 0);
    return CCtlLabel::Create(picName, rect, parent, -1);
}

// Children with other names are skipped. A missing ListBox, or a null node, throws instead of
// returning false.
bool CCtlComboBox::CreateSubControls(const pugi::xml_node* node) {
    bool found = false;
    if (node) {
        for (pugi::xml_node child = node->first_child(); child; child = child.next_sibling()) {
            if (std::strcmp(child.name(), "ListBox") != 0)
                continue;
            found = true;
            if (!CreateListBox(node, &child))
                return false;
        }
    }
    if (!found)
        ThrowQelException(kComboBoxSource, __LINE__, "Ctl2D::CCtlComboBox::CreateSubControls", "xml error: ListBox must be specified");
    return true;
}

bool CCtlComboBox::CreateListBox(const pugi::xml_node* walker, const pugi::xml_node* listNode) {
    // A second ListBox node ends up here with both pointers set, gives false and so makes Create
    // fail.
    if (m_list)
        return !walker && !listNode;
    auto list = std::make_unique<CCtlReportList>();
    list->SetRowHeight(kRowHeight);
    const CXmlAttrSet attrs(*listNode);
    const char* background = attrs.Find("background");
    int32_t w = 0, h = 0;
    attrs.Int("w", &w);
    attrs.Int("h", &h);
    uint32_t height = 0;
    if (attrs.Has("height")) {
        // An unreadable height throws with the offending text; a missing one keeps kRowHeight.
        if (attrs.Unsigned("height", &height) == EAttrRead::kBad)
            ThrowQelException(kComboBoxSource, __LINE__, "Ctl2D::CCtlComboBox::CreateListBox", "xml error at height=\"%s\"",
                              attrs.Find("height"));
        list->SetRowHeight(static_cast<int32_t>(height));
    }
    if (const char* hover = attrs.Find("hoverpic"))
        list->SetHoverPic(hover);
    // Without any size in the XML the list takes the size of its background picture; one given
    // dimension is enough to switch this off.
    if (w == 0 && h == 0 && background) {
        if (CUIPicMgr* pics = CUIPicMgr::Get()) {
            const STexRect pic = pics->GetPicRect((GetCurPicFolder() + background).c_str(), &w, &h);
            if (pic.rectFlag) {
                w = pic.right - pic.left;
                h = pic.bottom - pic.top;
            }
        }
    }
    // The rows leave kScrollBarWidth free at the right edge and start 2 pixels down.
    list->SetRowArea({0, 2, w - kScrollBarWidth, h + 2});
    list->SetColumnCount(1);
    list->SetColumnWidth(0, w - kScrollBarWidth);
    // PlaceItem works through m_list, so it is set before the waiting entries are moved. The
    // unique_ptr still owns the list until its Create has succeeded.
    m_list = list.get();
    std::vector<CComboItem> pending;
    pending.swap(m_pending);
    for (const CComboItem& item : pending) {
        if (item.flags & CComboItem::kText)
            PlaceItem(m_list->InsertItem(item.text.c_str(), 0), item);
    }
    // The list starts one pixel below the picture: with a picture bottom of 20 and h = 100 it
    // reaches from 21 to 121.
    const SRectI r{m_picRect.left, m_picRect.bottom + 1, m_picRect.left + w, m_picRect.bottom + 1 + h};
    if (!list->Create(background, &r, this, listNode)) {
        // The unique_ptr deletes the list on return, so the member must not keep pointing to it.
        m_list = nullptr;
        return false;
    }
    list.release();
    return true;
}

// Writes only the fields whose flag is set, so the list's own defaults stay for the others. The
// row is the one InsertItem returned, not the position in the waiting entries.
void CCtlComboBox::PlaceItem(int32_t row, const CComboItem& item) {
    if (item.flags & CComboItem::kData)
        m_list->SetRowData(row, item.data);
    if (item.flags & CComboItem::kColour)
        m_list->SetItemColor(row, 0, static_cast<uint32_t>(item.colour));
    if (item.flags & CComboItem::kValue)
        m_values[row] = item.value;
}

// Before the list exists, the returned index is the position in m_pending, which the SetItem
// methods accept in the same phase.
int32_t CCtlComboBox::AddString(const std::string& text) {
    if (m_list)
        return m_list->InsertItem(text.c_str(), 0);
    CComboItem item;
    item.text = text;
    item.flags = CComboItem::kText;
    m_pending.push_back(item);
    return static_cast<int32_t>(m_pending.size()) - 1;
}

void CCtlComboBox::SetItemData(int32_t index, uintptr_t data) {
    if (m_list) {
        m_list->SetRowData(index, data);
    } else if (index >= 0 && index < static_cast<int32_t>(m_pending.size())) {
        m_pending[static_cast<size_t>(index)].data = data;
        // Zero sets no flag, so an entry that was only ever given zero leaves the row's default
        // alone. A flag set earlier stays, and a later zero is then written.
        if (data)
            m_pending[static_cast<size_t>(index)].flags |= CComboItem::kData;
    }
}

void CCtlComboBox::SetItemColor(int32_t index, int32_t argb) {
    if (m_list) {
        m_list->SetItemColor(index, 0, static_cast<uint32_t>(argb));
    } else if (index >= 0 && index < static_cast<int32_t>(m_pending.size())) {
        m_pending[static_cast<size_t>(index)].colour = argb;
        if (argb)
            m_pending[static_cast<size_t>(index)].flags |= CComboItem::kColour;
    }
}

void CCtlComboBox::SetItemValue(int32_t index, int32_t value) {
    if (m_list) {
        // The values live in a map beside the list, so the range is checked here; otherwise an
        // entry for a row that does not exist would be stored.
        if (index >= 0 && index < m_list->GetRowCount())
            m_values[index] = value;
    } else if (index >= 0 && index < static_cast<int32_t>(m_pending.size())) {
        m_pending[static_cast<size_t>(index)].value = value;
        if (value)
            m_pending[static_cast<size_t>(index)].flags |= CComboItem::kValue;
    }
}

// A row without a value reads as 0, the same as a row whose value is 0.
int32_t CCtlComboBox::GetItemValue(int32_t index) const {
    const auto it = m_values.find(index);
    return it == m_values.end() ? 0 : it->second;
}

// Starts the vertical scale, from 0 to 1 when opening and from 1 to 0 when closing, and flips
// m_open at once. Showing and hiding the list is left to UpdateInput.
void CCtlComboBox::ToggleDropDown() {
    if (!m_list)
        return;
    const bool opening = !m_open;
    SEftScaleParam p;
    p.target = m_list;
    p.interval = 50;
    p.centreX = 0.0f;
    p.centreY = 60.0f;
    p.startRatioY = opening ? 0.0f : 1.0f;
    p.endRatioY = opening ? 1.0f : 0.0f;
    p.startTime = 0;
    p.duration = kScaleMs;
    p.repeatTimes = 1;
    // A toggle during the other scale replaces it, so that two scales never pull the list apart.
    if (m_scale && m_list->HasEffect(m_scale))
        m_scale->Remove();
    auto* scale = new CEftScale(p);
    m_scale = scale;
    if (opening) {
        // The end handler is added before Start, so it is in place whenever the scale finishes.
        scale->EndList().Add(MakeDelegate(this, &CCtlComboBox::OnOpenDone));
        m_openTime = LocalNow();
    } else {
        scale->EndList().Add(MakeDelegate(this, &CCtlComboBox::OnCloseDone));
    }
    scale->m_repeatCount = 0;
    scale->Start();
    m_open = opening ? 1 : 0;
}

// Only notes the time; the row is read when UpdateInput commits. Another click before then
// restarts the wait, and the row selected last wins.
void CCtlComboBox::OnListSelect(ICtlInput*, int32_t) { m_commitTime = LocalNow(); }

bool CCtlComboBox::OnInput(const SInputEvent& event) {
    const SPointF point{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                        static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
    const bool inside = HitTest(point);
    TrackHover(event, inside);
    ICtlInput* listInput = m_list ? static_cast<ICtlInput*>(m_list) : nullptr;
    if (!inside) {
        // A press outside both the box and its open list closes the list without a commit, so the
        // old choice stays.
        if (listInput && IsCaptured() && GetFocusCtl() == listInput && !m_list->HitTest(point) &&
            event.nType == INPUT_LBUTTON_DOWN) {
            ToggleDropDown();
            SetCaptured(false);
            return true;
        }
        return false;
    }
    if (IsCaptured()) {
        ICtlInput* holder = GetFocusCtl();
        if (holder != static_cast<ICtlInput*>(this)) {
            // A press on the box while the list holds the focus goes the commit way: the selected
            // row is taken over and the list closes after kCommitMs.
            if (holder && holder == listInput && event.nType == INPUT_LBUTTON_DOWN) {
                m_commitTime = LocalNow();
                if (CQelUIMgr* ui = CQelUIMgr::Get())
                    ui->SetPressFlag(1);
                SetCaptured(false);
                return true;
            }
            return false;
        }
    } else if (!TakeHover()) {
        return false;
    }
    if (event.nType == INPUT_LBUTTON_DOWN && m_list) {
        // Brings the current row into view and marks it before the list opens, so closing without
        // another choice commits the same row and raises nothing.
        m_list->EnsureRowVisible(m_curIndex);
        m_list->SelectItem(m_curIndex);
        ToggleDropDown();
    }
    return true;
}

void CCtlComboBox::UpdateInput() {
    UpdateTip();
    if (!m_list)
        return;
    ICtlInput* listInput = m_list;
    if (m_open) {
        m_list->m_x = 0.0f;
        m_list->m_y = -static_cast<float>(m_list->m_localRect.bottom - m_list->m_localRect.top);
        m_list->SetVisible(true);
        // The focus goes to the list before the capture is taken, because OnInput recognises an
        // open list by the list being the focus control.
        if (!IsCaptured())
            SetFocusCtl(listInput);
        SetCaptured(true);
    } else {
        // During the closing scale neither flag is set, so the list stays visible until the scale
        // has ended. A commit hides it on the next frame without a scale.
        if (m_closingDone || m_committed) {
            m_list->SetVisible(false);
            // The capture is given up only while the list holds the focus, so that of another
            // control is not dropped.
            if (IsCaptured() && GetFocusCtl() == listInput)
                SetCaptured(false);
            m_committed = 0;
        }
        m_closingDone = 0;
    }
    const uint32_t now = LocalNow();
    // Zero means that no commit is waiting. The unsigned difference also holds when the clock
    // wraps round.
    if (m_commitTime && now - m_commitTime > kCommitMs) {
        m_open = 0;
        m_committed = 1;
        m_commitTime = 0;
        const int32_t row = m_list->GetCurSel();
        // Cleared first, so no text of the previous choice can remain if the list delivers none.
        m_chosenText.clear();
        m_list->GetItemText(row, 0, m_chosenText);
        SetText(m_chosenText);
        if (row != m_curIndex) {
            // Stored before the handlers run, so a handler that asks for the current row gets the
            // new one. Choosing the same row again raises nothing.
            m_curIndex = row;
            // The row is passed twice, widened with its sign, so -1 for no selection still reads
            // as -1 after a cast back.
            m_selectHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this)),
                                   static_cast<uintptr_t>(static_cast<intptr_t>(row)),
                                   static_cast<uintptr_t>(static_cast<intptr_t>(row)));
        }
        m_list->EnsureRowVisible(m_curIndex);
    }
    // The background resumes only when more than kScaleMs has passed since the list was last
    // opened.
    if (m_openTime && now - m_openTime > kScaleMs)
        if (CEftAnimation* background = GetAnimation())
            background->SetPause(false);
}

} // namespace Ctl2D
