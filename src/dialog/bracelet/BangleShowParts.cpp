/*
 * Puts bracelet, box and gift replies onto controls looked up by name in the current layout.
 * ReadShowBangle resets the page, fills texts and paging buttons and hands back the kind, which
 * ShowBangle takes to place and choose the picture. CGiveRows keeps the gift records, so Show can
 * redraw another position without a new request; Lookup must run first, as it finds the labels and
 * the bar.
 */
#include "dialog/bracelet/BangleShowParts.h"

#include "2DControl/CtlStatic.h"

#include "2DControl/CtlBase.h"
#include "dialog/DlgControls.h"
#include "dialog/bracelet/BangleDlgUi.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

namespace bangledlg {

void ShowFrames(Ctl2D::CCtlBase* picture, const std::vector<STexRect>& frames)
{
    // The cast also covers a null control: anything but a static control is skipped.
    if (auto* statik = dynamic_cast<Ctl2D::CCtlStatic*>(picture))
        statik->SetFrameList(frames);
}

void ShowNamed(Ctl2D::CCtlBase* picture, const std::string& name)
{
    if (!dynamic_cast<Ctl2D::CCtlStatic*>(picture))
        return;
    const std::vector<STexRect> frames = PictureFrames(name.c_str());
    // An unknown picture is logged, yet its empty frame list is still set in place of the former
    // frames.
    if (frames.empty())
        bangle::Log("bangledlg::ShowNamed", "no picture " + name);
    ShowFrames(picture, frames);
}

void PlaceShowPictures(const SShowPlaces* table, size_t rows, int32_t kind)
{
    const char* controls[2] = {"ShowBnagleType", "ShowTex"};
    for (size_t row = 0; row < rows; ++row) {
        if (table[row].kind != kind)
            continue;
        for (int c = 0; c < 2; ++c)
            if (table[row].places[c][0] >= 0)
                Place(Ctl(controls[c]), table[row].places[c][0], table[row].places[c][1]);
    }
}

void SetShowTextLook()
{
    Ctl2D::CCtlBase* text = Ctl("ShowTex");
    SetTextColour(text, CBangleSystemDlg::kEngraveTextColour);
    SetShadow(text, CBangleSystemDlg::kEngraveShadowMode, CBangleSystemDlg::kEngraveShadowColour);
    Show("ShowTex", true);
    Show("ShowGiftText", false);
}

bool ReadShowBangle(CMsg& msg, const int32_t lengths[2], int index, int& list, int32_t& kind, const char* function)
{
    // Everything is reset before the reply is read, so a refusal or a short body leaves an empty
    // page with paging off.
    Enable("ShowBACK", false);
    Enable("ShowNEXT", false);
    SetText(Ctl("ShowTex"), "");
    SetText(Ctl("ShowGiftText"), "");
    int32_t result = -1;
    bangle::SShowInfo info;
    if (!bangle::ReadShowInfo(msg, result, info) || result != 0)
        return false;
    // For another value the caller's list stays and still chooses the length below.
    if (info.list == 0 || info.list == 1)
        list = info.list;
    else
        bangle::Log(function, "a show list " + std::to_string(info.list) + " is not taken");
    // Widened so that index + 1 cannot overflow. With 3 bracelets, index 2 gives 3 < 3 and turns
    // the next button off, while index 1 leaves it on.
    Enable("ShowNEXT", int64_t(index) + 1 < lengths[list == 1 ? 1 : 0]);
    Enable("ShowBACK", index > 0);
    kind = info.kind;
    // An empty place is still a success: the buttons are already set, so paging can go on, and the
    // texts stay empty.
    if (kind == 0)
        return true;
    SetText(Ctl("ShowTex"), info.text);
    SetText(Ctl("ShowGiftText"), info.second);
    return true;
}

void ShowBangle(int32_t kind, const SShowPlaces* table, size_t rows, const std::vector<STexRect>& empty)
{
    Ctl2D::CCtlBase* picture = Ctl("ShowBnagleType");
    if (kind == 0) {
        ShowFrames(picture, empty);
        return;
    }
    PlaceShowPictures(table, rows, kind);
    ShowNamed(picture, bangle::PictureName(kind, bangle::kSuffixStage2));
}

void OnShowBox(CMsg& msg, const std::vector<STexRect>& empty, const char* function)
{
    int32_t box = 0;
    // The first int of this reply is the box itself, not a result code; if it is missing the
    // picture is left alone.
    if (!bangle::ReadResult(msg, box, function))
        return;
    Ctl2D::CCtlBase* picture = Ctl("ShowBoxType");
    if (box == 0) {
        ShowFrames(picture, empty);
        return;
    }
    Place(picture, kWornBoxX, kWornBoxY);
    ShowNamed(picture, bangle::PictureName(box, bangle::kSuffixBoxOpen));
}

void CGiveRows::Lookup()
{
    for (int row = 0; row < kRows; ++row)
        for (int label = 0; label < kLabels; ++label)
            m_labels[row][label] = Ctl((std::string("Broadcast") + char('0' + row) + kSuffixes[label]).c_str());
    m_bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl(kScrollBar));
    if (m_bar) {
        m_bar->SetRange(0, kMaxPosition);
        m_bar->SetPageSize(1);
        m_bar->SetStep(1);
        m_bar->SetPos(0);
    }
}

void CGiveRows::OnGiftList(CMsg& msg)
{
    // A negative count reads nothing; a count past the body keeps the records read whole.
    m_records.clear();
    bangle::ReadGiveList(msg, m_records);
    if (m_bar) {
        EnableCtl(m_bar, true);
        m_bar->SetPos(m_bar->GetMin());
        m_bar->MarkChanged();
    }
    // Drawn directly, so the rows are filled even when the layout has no scroll bar.
    Show(0);
}

void CGiveRows::Clear(int row)
{
    if (row < 0 || row >= kRows)
        return;
    for (Ctl2D::CCtlBase* label : m_labels[row])
        SetText(label, "");
}

void CGiveRows::Show(int position)
{
    if (position < 0 || position > kMaxPosition)
        return;
    for (int row = 0; row < kRows; ++row) {
        // Position 5 with row 4 reaches index 9, the tenth record; rows past the end of the list
        // are cleared.
        const size_t at = size_t(position) + size_t(row);
        if (at >= m_records.size()) {
            Clear(row);
            continue;
        }
        const bangle::SGiveRecord& record = m_records[at];
        // Labels in suffix order 0, 2, 1, 3, 4.
        SetText(m_labels[row][0], record.first);
        SetText(m_labels[row][1], record.second);
        SetText(m_labels[row][2], kGiveText);
        SetText(m_labels[row][3], kBangleToText);
        if (const char* name = bangle::KindName(record.kind))
            SetText(m_labels[row][4], name);
    }
}

} // namespace bangledlg
