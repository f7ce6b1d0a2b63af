/*
 * Gives the pop-ups short helpers for messages, notices, texts and lists. The control helpers find
 * the real type with dynamic_cast, so a null or unsuitable control is ignored or gives an empty
 * result, and dialogs can pass on lookups without testing them. Question ties its callback to a
 * lifetime token, because the notice can outlive the dialog that asked.
 */
#include "dialog/popups/PopupSupport.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateNet.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace popups {

uint32_t Now()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    // Without a clock the time is 0, so differences between two calls are 0 as well.
    return clock ? clock->GetTime() : 0;
}

void Send(const CMsg& msg)
{
    StateNetSend(msg, 0);
}

void SendEmpty(uint16_t id)
{
    Send(CMsg(id));
}

void Notice(int kind, const std::string& text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(kind, 1, 0, 0);
        ui->SetNoticeText(text.c_str());
    }
}

// The caller keeps the shared_ptr and the notice holds only a weak one, so destroying the dialog
// is enough to disarm onYes. Without a UI manager nothing is asked and onYes is not called.
void Question(const std::string& text, const std::weak_ptr<bool>& alive, std::function<void()> onYes)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(6, 1, 0, 0);
    ui->SetNoticeText(text.c_str());
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
        notice->AddListener([alive, onYes = std::move(onYes)](int code) {
            // Runs onYes for code 3 only; any other answer is dropped.
            if (code == 3 && !alive.expired() && onYes)
                onYes();
        });
}

std::string TextOf(Ctl2D::CCtlBase* control)
{
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(control))
        return edit->GetText();
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        return label->GetText();
    return {};
}

void SetText(Ctl2D::CCtlBase* control, const std::string& text)
{
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(control))
        edit->SetText(text.c_str());
    else if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetText(text);
}

void SetNumber(Ctl2D::CCtlBase* control, int64_t value)
{
    SetText(control, std::to_string(value));
}

void SetShadow(Ctl2D::CCtlBase* control, int mode, uint32_t colour)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

void SetTextColour(Ctl2D::CCtlBase* control, uint32_t colour)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetTextColor(colour);
}

void SetCheck(Ctl2D::CCtlBase* control, bool checked)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        box->SetCheck(checked);
}

bool IsChecked(Ctl2D::CCtlBase* control)
{
    auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control);
    return box && box->GetCheck();
}

// Text without leading digits gives 0, so an empty box reads as 0; "12a" gives 12. Values beyond
// int are limited to its ends instead of wrapping.
int ParseNumber(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string CutGbk(const std::string& text, size_t limit)
{
    // The limit counts bytes, and GbkCutLength decides where the cut falls.
    return text.substr(0, GbkCutLength(text.data(), text.size(), limit));
}

std::string MinutesSeconds(int32_t seconds)
{
    char buffer[16];
    // Minutes are not split into hours: 3725 seconds give "62:05". They wrap at 256, which keeps
    // the text short enough for the buffer.
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d", static_cast<int>((seconds / 60) % 256),
                  static_cast<int>((seconds % 60) % 256));
    return buffer;
}

Ctl2D::CCtlListCtrl* FindList(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlListCtrl*>(FindDlgCtl(name));
}

// Takes over the handler: it goes to the list's click handlers, or is deleted here when the list
// is not found. The caller must not use it afterwards.
Ctl2D::CCtlListCtrl* BindRowClick(const char* name, Ctl2D::CDelegate* handler)
{
    Ctl2D::CCtlListCtrl* list = FindList(name);
    if (list && handler)
        list->m_clickHandlers.Add(handler);
    else
        delete handler;
    return list;
}

int AppendRow(Ctl2D::CCtlListCtrl* list, const std::string& text)
{
    // Returns -1 when there is no list.
    return list ? list->AppendRow(text.c_str(), false) : -1;
}

void SetCell(Ctl2D::CCtlListCtrl* list, int row, int column, const std::string& text, uint32_t colour)
{
    // A report list has its own setter, so it is tried before the general one.
    if (auto* report = dynamic_cast<Ctl2D::CCtlReportList*>(list))
        report->SetItemText(row, column, text.c_str(), nullptr, colour);
    else if (list)
        list->SetItemTextRaw(row, column, text.c_str(), nullptr, colour);
}

std::string CellText(Ctl2D::CCtlListCtrl* list, int row, int column)
{
    std::string out;
    if (list)
        list->GetItemText(row, column, out);
    return out;
}

void ClearList(Ctl2D::CCtlListCtrl* list)
{
    if (list)
        list->DeleteAllItems();
}

void ShowFrames(Ctl2D::CCtlBase* control, const std::string& frameList)
{
    auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(control);
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!picture || !pics)
        return;
    std::vector<STexRect> frames;
    // The frame list is named relative to the current picture folder, so that folder must be set
    // before the call.
    pics->GetAnimPic((Ctl2D::GetCurPicFolder() + frameList).c_str(), &frames);
    picture->SetFrameList(frames);
}

} // namespace popups
