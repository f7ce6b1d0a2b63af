/*
 * Drives a panel that sets the player's hunting points against a target and pages through the
 * catalogue's monsters. Init binds the controls, Show asks for the list, and the list-changed
 * message has FillPage draw the page from the current start. A click on a cell records the
 * selection and either requests taming at once or first goes through a name window and a
 * confirmation. The page start and the selected cell together give the list position that is
 * tamed. Catalogue links may be empty, so each is tested before it is called.
 */
#include "dialog/pet/MonsterCapturePanel.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/MonsterCatalogueLinks.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/services/MonsterHuntMgr.h"

namespace monster_panel {

constexpr const char* kFile = ".\\dialog\\pet\\MonsterCapturePanel";
constexpr int kAnswerOk = 1, kNoticeOk = 1, kNoticeConfirm = 3;

// The line number written is the one in this helper, so the function argument is what tells
// callers apart. Without a log manager the text is dropped.
void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kFile, __LINE__, function, text.c_str());
}

// A part of the catalogue that is not there yet is logged once per process.
void LogMissingOnce(const char* part)
{
    static std::set<std::string> logged;
    // insert reports true only when the part was not in the set, so repeated requests stay quiet.
    if (logged.insert(part).second)
        Log("CMonsterCapturePanel", std::string("the monster catalogue has no ") + part + " yet");
}

} // namespace monster_panel

int TameLightCount(int32_t progress, int32_t needed)
{
    // Integer division drops the remainder: 65 needed gives a step of 10, the same as 60.
    const int32_t step = needed / 6;
    // Fewer than 6 needed, zero included, makes the step 0, which must not reach the division
    // below.
    if (step <= 0)
        return CMonsterCapturePanel::kLights;
    // Adding step - 1 rounds up: with a step of 10, progress 25 gives 34 / 10 = 3 lights.
    int32_t lit = progress > 0 ? (progress + step - 1) / step : 0;
    // The upper limit matters because the step was rounded down: 65 of 65 gives 74 / 10 = 7, cut
    // to 6. The lower limit keeps one light on at zero progress.
    return int(std::clamp<int32_t>(lit, 1, CMonsterCapturePanel::kLights));
}

int HuntPointsShift(int32_t points)
{
    int digits = 1;
    // Widening to 64 bits before negating keeps the smallest int32_t from overflowing. The sign is
    // not counted as a digit.
    for (int64_t p = points < 0 ? -int64_t(points) : points; p >= 10 && digits < 6; p /= 10)
        ++digits;
    // 345 has three digits and gives 2; six digits or more give -1, which moves the labels right
    // instead of left.
    return 5 - digits;
}

CMonsterCapturePanel::CMonsterCapturePanel() = default;
CMonsterCapturePanel::~CMonsterCapturePanel() = default;

void CMonsterCapturePanel::Init()
{
    using P = CMonsterCapturePanel;
    m_window = FindDlgCtl("win_ec");
    ShowCtl(m_window, false);
    m_close = BindClick("btn_ec_close", Ctl2D::MakeDelegate(this, &P::OnCloseClick));
    m_nextPage = BindClick("btn_pg_next", Ctl2D::MakeDelegate(this, &P::OnPageClick));
    m_prevPage = BindClick("btn_pg_prev", Ctl2D::MakeDelegate(this, &P::OnPageClick));
    m_tips = FindDlgCtl("lbl_huntpt_tips");
    m_current = FindDlgCtl("lbl_huntpt_cur");
    m_max = FindDlgCtl("lbl_huntpt_max");
    m_slash = FindDlgCtl("lbl_slash");
    ShowCtl(m_max, false);
    ShowCtl(m_slash, false);
    // The places are read before ShowHuntPoints below moves the labels. Reading them later would
    // make the shifts add up.
    m_currentX = m_current ? m_current->m_x : 0;
    m_slashX = m_slash ? m_slash->m_x : 0;
    m_maxX = m_max ? m_max->m_x : 0;
    const SMonsterCatalogueLinks& catalogue = MonsterCatalogueLinks();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const int32_t points = own ? own->m_hunterPoints : 0;
    // The target stays 0 when the catalogue has no nextTarget, and ShowHuntPoints then hides the
    // tips label.
    int32_t target = 0;
    if (catalogue.nextTarget)
        target = catalogue.nextTarget(points);
    else
        monster_panel::LogMissingOnce("achievement targets");
    ShowHuntPoints(points, target);
    for (int row = 0; row < kCells; ++row) {
        char name[32];
        std::snprintf(name, sizeof name, "btn_tame%d", row);
        m_buttons[row] = BindClick(name, Ctl2D::MakeDelegate(this, &P::OnCellClick));
        // Cells start disabled and cleared, since no list has been asked for yet.
        EnableCtl(m_buttons[row], false);
        for (const char* tip : {"lbl_tamept_tips%d", "lbl_avt_tips%d"}) {
            std::snprintf(name, sizeof name, tip, row);
            if (Ctl2D::CCtlBase* c = FindDlgCtl(name))
                c->ShowTip(false);
        }
        std::snprintf(name, sizeof name, "lbl_no%d0", row);
        ShowCtl(FindDlgCtl(name), false);
        std::snprintf(name, sizeof name, "numlbl_num%d0", row);
        ShowCtl(FindDlgCtl(name), false);
        ClearCell(row);
    }
    m_nameWindow = FindDlgCtl("namepet");
    ShowCtl(m_nameWindow, false);
    m_nameEdit = FindDlgCtl("Petname");
    m_nameOk = BindClick("nameok", Ctl2D::MakeDelegate(this, &P::OnNameClick));
    m_nameCancel = BindClick("namecancel", Ctl2D::MakeDelegate(this, &P::OnNameClick));
}

void CMonsterCapturePanel::ShowHuntPoints(int32_t current, int32_t target)
{
    // The digits grow to the right: fewer digits move the labels left by 11 units a digit, from
    // their layout places (so the same points twice leave them where they are).
    const int b = HuntPointsShift(current);
    if (m_current)
        m_current->m_x = m_currentX - float(11 * b);
    if (m_slash)
        m_slash->m_x = m_slashX - float(11 * b);
    // The maximum sits behind both numbers and moves at twice the rate, less one fixed 22.
    // Three-digit points (b = 2) move all three labels by 22; one digit (b = 4) moves the first
    // two by 44 and this one by 66.
    if (m_max)
        m_max->m_x = m_maxX - float(22 * b - 22);
    if (target != 0) {
        ShowCtl(m_slash, true);
        ShowCtl(m_max, true);
    } else {
        ShowCtl(m_tips, false);
    }
    std::string title;
    if (MonsterCatalogueLinks().titleName)
        title = MonsterCatalogueLinks().titleName(target);
    char tip[160];
    std::snprintf(tip, sizeof tip, "您距离\"%s\"成就还差%d点狩猎值。", title.c_str(), int(target - current));
    if (m_tips)
        m_tips->SetTipText(tip);
    // The cast gives null for a missing control as well as for one of another type, so either is
    // skipped.
    if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_current))
        number->SetSignedNumber(current);
    if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_max))
        number->SetSignedNumber(target);
}

void CMonsterCapturePanel::ShowOwnPoints(int32_t target)
{
    // The points are read afresh on each call; a missing manager or own record counts as 0 points.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    ShowHuntPoints(own ? own->m_hunterPoints : 0, target);
}

void CMonsterCapturePanel::Show()
{
    ShowCtl(m_window, true);
    // Disabled until the page arrives (FillPage enables it).
    EnableCtl(m_window, false);
    // The card under the panel takes no input while the panel is open, and its previews hide.
    if (auto* card = dynamic_cast<CPlayerInformationDlg*>(m_pOwner))
        card->SetInfoWindowEnabled(false);
    NotifyOwnerHide();
    // Reset before the request, because the list-changed message fills the page from m_start.
    m_start = 0;
    if (MonsterCatalogueLinks().requestList)
        MonsterCatalogueLinks().requestList();
    else
        monster_panel::LogMissingOnce("list request");
}

void CMonsterCapturePanel::Hide()
{
    ShowCtl(m_window, false);
    if (auto* card = dynamic_cast<CPlayerInformationDlg*>(m_pOwner))
        card->SetInfoWindowEnabled(true);
    NotifyOwnerShow();
}

void CMonsterCapturePanel::OnCloseClick(int, Ctl2D::ICtlInput*, int) { Hide(); }

void CMonsterCapturePanel::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgOwnRecord: ShowOwnPoints(kRecordTarget); break;
    case kMsgTameAck: {
        // The hunting service reads the result first; a refusal is its to tell.
        CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
        // Any non-zero result ends here without a notice or a list request. With no hunting
        // service the answer is taken as a success.
        if (hunt && hunt->GetLastResult() != 0)
            break;
        // The wording follows the flag of the cell selected now, and is chosen before the list is
        // requested again.
        itembag::Notice(monster_panel::kNoticeOk, GetNewFlag(m_selected) ? "您已成功驯服该怪兽，请去伙伴信息中查看吧！"
                                                         : "该怪兽可携带时间已增加，请去伙伴栏中查看");
        if (MonsterCatalogueLinks().requestList)
            MonsterCatalogueLinks().requestList();
        else
            monster_panel::LogMissingOnce("list request");
        break;
    }
    // FillPage takes its start by reference, so it works on m_start itself and not on a copy.
    case kMsgListChanged: FillPage(m_start); break;
    default: break;
    }
}

void CMonsterCapturePanel::OnPageClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    const int size = MonsterCatalogueLinks().size ? MonsterCatalogueLinks().size() : 0;
    // Advances only if entries remain past this page: with 10 monsters the starts are 0, 4 and 8,
    // and 8 < 6 fails. A missing size counts as 0, so the page never advances.
    if (clicked == m_nextPage && m_start < size - kCells) {
        m_start += kCells;
        FillPage(m_start);
    } else if (clicked == m_prevPage && m_start > 0) {
        m_start -= kCells;
        FillPage(m_start);
    }
}

void CMonsterCapturePanel::OnCellClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    const auto found = std::find(std::begin(m_buttons), std::end(m_buttons), clicked);
    // The null test is needed because a null control would match any null entry in m_buttons.
    if (!clicked || found == std::end(m_buttons))
        return;
    m_selected = int(found - std::begin(m_buttons));
    // A flagged cell needs a name first, so the request waits for the name window; the others go
    // on as if already confirmed.
    if (m_newFlags[m_selected]) {
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_nameEdit))
            edit->SetText("");
        ShowCtl(m_nameWindow, true);
        return;
    }
    OnTameConfirm(monster_panel::kAnswerOk);
}

void CMonsterCapturePanel::OnNameClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (clicked == m_nameOk) {
        // The callback keeps a plain pointer to this panel, so the panel must still exist when the
        // answer comes.
        itembag::Notice(monster_panel::kNoticeConfirm, "您是否要驯服该怪兽为您的宠物？", [this](int answer) { OnTameConfirm(answer); });
        ShowCtl(m_nameWindow, false);
    } else if (clicked == m_nameCancel) {
        ShowCtl(m_nameWindow, false);
        EnableCtl(m_window, true);
    }
}

void CMonsterCapturePanel::OnTameConfirm(int answer)
{
    // A refusal brings the name window back with its text intact, since only OnCellClick empties
    // the edit.
    if (answer != monster_panel::kAnswerOk) {
        ShowCtl(m_nameWindow, true);
        return;
    }
    const SMonsterCatalogueLinks& catalogue = MonsterCatalogueLinks();
    std::vector<SMonsterEntry> entries;
    // With page start 4 and cell 2 this asks for the single entry at position 6. The entry is
    // fetched again here, not kept from when the page was drawn.
    if (catalogue.entries)
        entries = catalogue.entries(m_start + m_selected, 1);
    if (entries.empty()) {
        monster_panel::Log("CMonsterCapturePanel::OnTameConfirm", "no monster at list position " + std::to_string(m_start + m_selected));
    } else if (!catalogue.tame) {
        monster_panel::LogMissingOnce("taming request");
    } else if (m_newFlags[m_selected]) {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_nameEdit);
        const std::string name = edit ? edit->GetText() : std::string();
        // The pointer is to a local string, valid only until this function returns. A missing edit
        // still sends a name, an empty one.
        catalogue.tame(entries.front().kind, &name);
    } else {
        catalogue.tame(entries.front().kind, nullptr);
    }
    // Reached whether or not a request went out, so a missing entry or link does not leave the
    // window disabled.
    EnableCtl(m_window, true);
}
