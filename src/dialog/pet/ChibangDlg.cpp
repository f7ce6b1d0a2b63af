/*
 * Runs the wing dialog as a chain of requests and replies: the wing list leads to a request for
 * the shown wing, whose reply sets level, look and texts and then asks for the tasks of the open
 * page. Task states and texts share one slot numbering, 0..9 for the current tasks and 10..12 for
 * the board, while the rows and the scroll bar count within a page. Purchases, completions and
 * level-ups are not applied to the task list locally; their replies ask the server again. The page
 * flag changes when tasks or a new wing list arrive, not on the click.
 */
#include "dialog/pet/ChibangDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"

namespace chibang_dlg {

constexpr int kNoticeOk = 1, kNoticeConfirm = 3, kAnswerOk = 1;
constexpr uint8_t kInterfacePass = 2;
constexpr const char* kEmpty = "ChibangDlg\\empty.an";
// The interval of the board page's animated mark, in ms.
constexpr int32_t kIconInterval = 200;
// The pictures ClearRow blanks in each row; the number is the row on screen, 0..4, not the task.
constexpr const char* kRowPictures[4] = {"Assignment%d", "accomplishM%d", "accomplish%d", "BuyLable%d"};

// The line number written is this helper's own, so the function name is what tells the callers
// apart.
void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\pet\\ChibangDlg", __LINE__, function, text.c_str());
}

// Fills the row into the name, so "ServerState%d" with 3 finds ServerState3.
Ctl2D::CCtlBase* Row(const char* format, int row)
{
    char name[32];
    std::snprintf(name, sizeof name, format, row);
    return FindDlgCtl(name);
}

void Picture(Ctl2D::CCtlBase* control, const std::string& name)
{
    auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(control);
    if (!picture)
        return;
    // A picture without frames leaves the old one in place, which is why blanking a control needs
    // the explicit empty picture.
    const std::vector<STexRect> frames = PictureFrames(name.c_str());
    if (!frames.empty())
        picture->SetFrameList(frames);
}

std::string Numbered(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The frames of the pictures numbered 1 to `last`, one animation in that order.
std::vector<STexRect> NumberedFrames(const char* format, int last)
{
    std::vector<STexRect> frames;
    for (int i = 1; i <= last; ++i) {
        // A number whose picture has no frames adds nothing, and the animation runs on with the
        // next one.
        const std::vector<STexRect> one = PictureFrames(Numbered(format, i).c_str());
        frames.insert(frames.end(), one.begin(), one.end());
    }
    return frames;
}

void Frames(Ctl2D::CCtlBase* control, const std::vector<STexRect>& frames)
{
    auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(control);
    if (picture && !frames.empty())
        picture->SetFrameList(frames);
}

// Looked up afresh on each call; null when the layout has no such control or it is of another
// type.
Ctl2D::CCtlScrollBar* Scroll() { return dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("ScrollBar")); }

void Enable(const char* name, bool on) { EnableCtl(FindDlgCtl(name), on); }
void Show(const char* name, bool on) { ShowCtl(FindDlgCtl(name), on); }

} // namespace chibang_dlg

CChibangDlg::CChibangDlg() : m_effect(std::make_unique<CEffectInstance>()) {}

CChibangDlg::~CChibangDlg()
{
    // The layer is given back only if the dialog was created and its screen has not been replaced
    // meanwhile.
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
    // Stopped while the effect object still exists; the member is destroyed after this body.
    m_effect->Stop();
}

const std::string& CChibangDlg::GetTaskText(int slot) const
{
    // The result is a reference, so a bad slot needs an empty string that outlives the call.
    static const std::string none;
    return slot >= 0 && slot < kAllTasks ? m_texts[slot] : none;
}

void CChibangDlg::Create()
{
    using D = CChibangDlg;
    using chibang_dlg::Enable;
    using chibang_dlg::Show;
    // The layout is read from the current package, so the package is set just for the load and
    // reset right after it.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindClick("xButton", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("upButton", Ctl2D::MakeDelegate(this, &D::OnUpClick));
    BindClick("NextButton", Ctl2D::MakeDelegate(this, &D::OnNextClick));
    BindClick("BackButton", Ctl2D::MakeDelegate(this, &D::OnBackClick));
    BindClick("immediacyButton", Ctl2D::MakeDelegate(this, &D::OnCompleteAllClick));
    BindClick("ServerNow", Ctl2D::MakeDelegate(this, &D::OnCurrentPageClick));
    BindClick("ServerNow1", Ctl2D::MakeDelegate(this, &D::OnBoardPageClick));
    Show("upButton", true);
    Enable("NextButton", true);
    Enable("BackButton", true);
    Show("immediacyButton", true);
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(FindDlgCtl("experienceMap"))) {
        // Ends at 99, matching the limit OnWingInfoAck puts on the percentage.
        bar->SetRange(0, 99);
        bar->SetPos(0);
    }
    if (auto* icon = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl("IcomS"))) {
        chibang_dlg::Frames(icon, chibang_dlg::NumberedFrames("ChibangDlg\\IconE%d.an", 7));
        icon->SetAniInterval(chibang_dlg::kIconInterval);
        ShowCtl(icon, false);
    }
    TickPages(true);
    if (Ctl2D::CCtlScrollBar* scroll = chibang_dlg::Scroll()) {
        // Five rows over ten current tasks: position 5, the last, shows tasks 5..9 counted from 0.
        scroll->SetRange(0, 5);
        scroll->SetStep(1);
        scroll->SetPos(0);
        scroll->EnableWheel(true);
        EnableCtl(scroll, true);
        scroll->m_scrollHandlers.Add(Ctl2D::MakeDelegate(this, &D::OnScroll));
    }
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("Avt_ChiBang")))
        show->SetViewMode(0);
    for (int row = 0; row < kRows; ++row) {
        Ctl2D::CCtlBase* state = BindClick(chibang_dlg::Numbered("ServerState%d", row).c_str(),
                                           Ctl2D::MakeDelegate(this, &D::OnTaskRowClick));
        itembag::Tick(state, false);
    }
    // Comes last, once the controls are bound and set up; the rest of the content follows from the
    // replies.
    SendKind(kMsgList);
}

// Changes only what is drawn. m_currentPage is left alone, so callers can tick a page before its
// tasks have arrived.
void CChibangDlg::TickPages(bool current)
{
    itembag::Tick(FindDlgCtl("ServerNow"), current);
    itembag::Tick(FindDlgCtl("ServerNow1"), !current);
    chibang_dlg::Show("IcomS", !current);
}

void CChibangDlg::SendKind(uint16_t id)
{
    // The list request goes out without a kind because none is known yet. The others carry the
    // shown kind, or 0 when the index lies outside the list.
    CMsg msg(id);
    if (id != kMsgList)
        msg.Write(ShownKind());
    itembag::SendMsg(msg, 1);
}

int32_t CChibangDlg::ScrollPos() const
{
    Ctl2D::CCtlScrollBar* scroll = chibang_dlg::Scroll();
    return scroll ? scroll->GetPos() : 0;
}

void CChibangDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgListAck: OnWingListAck(msg); break;
    case kMsgShowAck: OnWingInfoAck(msg); break;
    case kMsgTasksAck: OnCurrentTasksAck(msg); break;
    case kMsgBoardAck: OnTaskBoardAck(msg); break;
    case kMsgCompleteAck: OnCompleteTaskAck(msg); break;
    case kMsgBuyAck: OnBuyTaskAck(msg); break;
    case kMsgLevelUpAck: OnLevelUpAck(msg); break;
    default: break;
    }
}

void CChibangDlg::OnWingListAck(CMsg* msg)
{
    int32_t count = 0;
    msg->Read(count);
    if (msg->HasError()) {
        chibang_dlg::Log("CChibangDlg::OnWingListAck", "a wing list without its count");
        return;
    }
    TickPages(true);
    m_currentPage = true;
    // Next is set here from the announced count and corrected below if fewer kinds can be read.
    if (count == 1) {
        chibang_dlg::Enable("NextButton", false);
        chibang_dlg::Enable("BackButton", false);
    } else {
        chibang_dlg::Enable("BackButton", false);
        chibang_dlg::Enable("NextButton", true);
    }
    // Back to the first kind, so that ShownKind and the request at the end refer to the new list.
    m_index = 0;
    if (count <= 0) {
        if (count < 0)
            chibang_dlg::Log("CChibangDlg::OnWingListAck", "a wing count of " + std::to_string(count));
        m_kindCount = 0;
        itembag::Notice(chibang_dlg::kNoticeOk, "你还未拥有成长翅膀");
        Close();
        return;
    }
    // Six kinds at most: the surplus is read and dropped.
    if (count > kKinds)
        chibang_dlg::Log("CChibangDlg::OnWingListAck", std::to_string(count) + " wing kinds for six places: the rest are dropped");
    int kept = 0;
    // Stops at the announced count, the end of the message or a failed read, whichever is first.
    // With a count of 8 all eight are read and the first six kept; if the message ends after two,
    // those two are used.
    for (int32_t i = 0; i < count && msg->GetRemaining() > 0; ++i) {
        int32_t kind = 0;
        msg->Read(kind);
        if (msg->HasError())
            break;
        if (kept < kKinds)
            m_kinds[kept++] = kind;
    }
    m_kindCount = kept;
    if (kept == 0) {
        chibang_dlg::Log("CChibangDlg::OnWingListAck", "a wing list that ends before its kinds");
        return;
    }
    // Covers a list that announced several kinds but delivered one, where Next was enabled above.
    if (kept == 1)
        chibang_dlg::Enable("NextButton", false);
    SendKind(kMsgShow);
}

void CChibangDlg::OnBackClick(int, Ctl2D::ICtlInput*, int)
{
    if (m_index <= 0)
        return;
    --m_index;
    // The buttons follow the new index: going from 1 to 0 turns Back off, and Next must be on
    // since a later kind now exists.
    chibang_dlg::Enable("BackButton", m_index > 0);
    chibang_dlg::Enable("NextButton", true);
    TickPages(true);
    SendKind(kMsgShow);
}

void CChibangDlg::OnNextClick(int, Ctl2D::ICtlInput*, int)
{
    if (m_index >= m_kindCount - 1)
        return;
    ++m_index;
    // With three kinds, the step from index 1 to 2 turns Next off, as 2 is the last index.
    chibang_dlg::Enable("NextButton", m_index < m_kindCount - 1);
    chibang_dlg::Enable("BackButton", true);
    // The current page is ticked for the moment, but m_currentPage keeps its value; OnWingInfoAck
    // ticks by it again and asks for that page.
    TickPages(true);
    SendKind(kMsgShow);
}

void CChibangDlg::OnWingInfoAck(CMsg* msg)
{
    int32_t base = 0, level = 0, experience = 0;
    msg->Read(base);
    msg->Read(level);
    msg->Read(experience);
    // Checked once after all three reads, so a short message changes neither the level nor the
    // controls.
    if (msg->HasError()) {
        chibang_dlg::Log("CChibangDlg::OnWingInfoAck", "a wing without its base, level and experience");
        return;
    }
    TickPages(m_currentPage);
    chibang_dlg::Enable("immediacyButton", m_currentPage);
    // Levels outside 1..5 are shown as the final level: no tasks and no level-up.
    if (level < 1 || level > 5) {
        chibang_dlg::Log("CChibangDlg::OnWingInfoAck", "wing level " + std::to_string(level) + " is shown as level 5");
        level = 5;
    }
    m_level = level;
    int32_t needed = 0;
    // The level is within 1..5 by now, so the call fills both values and the division below has a
    // divisor of at least 75.
    WingLevelInfo(level, m_taskCount, needed);
    // The final level has nothing left to raise or complete; the task replies disable its rows as
    // well.
    if (level == 5) {
        chibang_dlg::Enable("immediacyButton", false);
        chibang_dlg::Enable("upButton", false);
        chibang_dlg::Enable("ScrollBar", false);
    } else {
        chibang_dlg::Enable("upButton", true);
    }
    // The server sends the base item; the item actually displayed comes from the look table.
    m_look = WingLook(base, level);
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("Avt_ChiBang")))
        show->ShowItem(m_look, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%d%s%d", int(experience), "/", int(needed));
    popups::SetText(FindDlgCtl("experienceTxt"), text);
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(FindDlgCtl("experienceMap")))
        bar->SetPos(int32_t(std::min<int64_t>(99, std::max<int64_t>(0, int64_t(double(experience) / needed * 100)))));
    popups::SetText(FindDlgCtl("LevelTxt"), std::to_string(level));
    // The texts must be in place before the task reply comes, because FillTaskRows draws them
    // together with the states.
    SetTaskTexts(level, ShownKind());
    SendKind(m_currentPage ? kMsgTasks : kMsgBoard);
}

void CChibangDlg::SetTaskTexts(int32_t level, int32_t kind)
{
    // All slots are rewritten, so nothing of the previous wing remains; at level 5 the table gives
    // empty texts.
    for (int slot = 0; slot < kAllTasks; ++slot)
        m_texts[slot] = WingTaskText(kind, level, slot);
}

void CChibangDlg::OnCurrentTasksAck(CMsg* msg)
{
    if (m_level == 5) {
        for (int row = 0; row < kRows; ++row)
            DisableTaskRow(row);
        chibang_dlg::Enable("immediacyButton", false);
        return;
    }
    ResetTaskRows();
    m_currentPage = true;
    // One state per current task of the level: at most ten.
    for (int i = 0; i < m_taskCount && i < kCurrentTasks; ++i) {
        msg->Read(m_states[i]);
        if (msg->HasError()) {
            chibang_dlg::Log("CChibangDlg::OnCurrentTasksAck", "the task states end after " + std::to_string(i));
            // The slot of the failed read returns to 0, and those after it are still 0 from
            // ResetTaskRows.
            m_states[i] = 0;
            break;
        }
    }
    if (Ctl2D::CCtlScrollBar* scroll = chibang_dlg::Scroll()) {
        EnableCtl(scroll, true);
        scroll->SetPos(0);
    }
    // The bar itself is passed because FillTaskRows accepts no other control. If the layout has
    // none, the rows stay blank.
    FillTaskRows(chibang_dlg::Scroll(), 0);
}

void CChibangDlg::OnTaskBoardAck(CMsg* msg)
{
    // Comes before the level test, so at level 5 the board's rows are emptied as well as disabled.
    ResetTaskRows();
    m_currentPage = false;
    if (m_level == 5) {
        for (int row = 0; row < kRows; ++row)
            DisableTaskRow(row);
        return;
    }
    for (int i = 0; i < kExtraTasks; ++i) {
        // The board's states go behind the ten current slots: its first task is slot 10, its last
        // 12.
        msg->Read(m_states[kCurrentTasks + i]);
        if (msg->HasError()) {
            chibang_dlg::Log("CChibangDlg::OnTaskBoardAck", "the board's states end after " + std::to_string(i));
            m_states[kCurrentTasks + i] = 0;
            break;
        }
    }
    if (Ctl2D::CCtlScrollBar* scroll = chibang_dlg::Scroll()) {
        EnableCtl(scroll, true);
        scroll->SetPos(0);
    }
    FillTaskRows(chibang_dlg::Scroll(), 0);
}

void CChibangDlg::ResetTaskRows()
{
    // Clears both pages' slots, so after a task reply only the page just received can hold states
    // other than 0.
    for (int32_t& state : m_states)
        state = 0;
    // The old choice counted within the previous content, so it returns to the first task.
    m_chosen = 0;
    for (int row = 0; row < kRows; ++row) {
        itembag::Tick(chibang_dlg::Row("ServerState%d", row), false);
        ClearRow(row);
    }
}

// Empties the text and pictures but leaves the tick and the enabled state, which the callers
// handle.
void CChibangDlg::ClearRow(int row)
{
    popups::SetText(chibang_dlg::Row("AssignmentT%d", row), "");
    for (const char* picture : chibang_dlg::kRowPictures)
        chibang_dlg::Picture(chibang_dlg::Row(picture, row), chibang_dlg::kEmpty);
}

void CChibangDlg::EnableTaskRow(int row)
{
    for (const char* name : {"Assignment%d", "accomplishM%d", "accomplish%d", "BuyLable%d", "AssignmentT%d", "ServerState%d"})
        EnableCtl(chibang_dlg::Row(name, row), true);
}

void CChibangDlg::DisableTaskRow(int row)
{
    for (const char* name : {"Assignment%d", "accomplishM%d", "accomplish%d", "BuyLable%d", "AssignmentT%d", "ServerState%d"})
        EnableCtl(chibang_dlg::Row(name, row), false);
}

void CChibangDlg::FillTaskRows(Ctl2D::CCtlBase* scrollBar, int32_t position)
{
    // The null test comes first because a missing scroll bar would otherwise equal a null argument
    // and pass the comparison.
    if (!scrollBar || scrollBar != chibang_dlg::Scroll() || position < 0 || position > 5)
        return;
    for (int row = 0; row < kRows; ++row) {
        // The task's place within its page: position 3 and row 4 give task 7.
        const int t = position + row;
        // Current tasks end at the level's count, so level 1 shows five. The board ends at three,
        // which leaves the last two rows blank even at position 0.
        const bool shown = m_currentPage ? t < m_taskCount && t < kCurrentTasks : t < kExtraTasks;
        if (!shown) {
            ClearRow(row);
            DisableTaskRow(row);
            continue;
        }
        EnableTaskRow(row);
        // Turns the place in the page into a slot for states and texts: the board's second task,
        // 1, becomes slot 11.
        const int slot = m_currentPage ? t : kCurrentTasks + t;
        popups::SetText(chibang_dlg::Row("AssignmentT%d", row), m_texts[slot]);
        // Picture numbers start at 1 and count within the page, so the first task of either page
        // uses task1.
        chibang_dlg::Picture(chibang_dlg::Row("Assignment%d", row), chibang_dlg::Numbered("ChibangDlg\\task%d.an", t + 1));
        // State 2 means completed. Both marks are also set to the empty picture otherwise, since
        // scrolling reuses the row for another task.
        const bool done = m_states[slot] == 2;
        chibang_dlg::Picture(chibang_dlg::Row("accomplish%d", row), done ? "ChibangDlg\\accomplish.an" : chibang_dlg::kEmpty);
        if (done)
            chibang_dlg::Frames(chibang_dlg::Row("accomplishM%d", row), chibang_dlg::NumberedFrames("ChibangDlg\\Icon%d.an", 8));
        else
            chibang_dlg::Picture(chibang_dlg::Row("accomplishM%d", row), chibang_dlg::kEmpty);
        // The current page can skip this label: ResetTaskRows blanked it when the page arrived.
        if (!m_currentPage)
            chibang_dlg::Picture(chibang_dlg::Row("BuyLable%d", row),
                                 m_states[slot] == 1 ? "ChibangDlg\\Buy.an" : chibang_dlg::kEmpty);
    }
}

void CChibangDlg::OnScroll(Ctl2D::CCtlScrollBar* bar, int32_t position) { FillTaskRows(bar, position); }

void CChibangDlg::OnCurrentPageClick(int, Ctl2D::ICtlInput*, int)
{
    // Only the tick and the button react at once. Rows and m_currentPage stay on the old page
    // together until the reply, so a row click in between still matches what is shown.
    TickPages(true);
    chibang_dlg::Enable("immediacyButton", true);
    SendKind(kMsgTasks);
}

void CChibangDlg::OnBoardPageClick(int, Ctl2D::ICtlInput*, int)
{
    TickPages(false);
    chibang_dlg::Enable("immediacyButton", false);
    SendKind(kMsgBoard);
}

void CChibangDlg::OnTaskRowClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    int row = -1;
    // Unticks every row while looking for the clicked one, so at most one row remains ticked.
    for (int r = 0; r < kRows; ++r) {
        Ctl2D::CCtlBase* state = chibang_dlg::Row("ServerState%d", r);
        if (state == clicked)
            row = r;
        itembag::Tick(state, false);
    }
    if (row < 0)
        return;
    itembag::Tick(clicked, true);
    // Counts within the page: row 2 with the bar at 3 chooses task 5.
    m_chosen = row + ScrollPos();
    char text[96];
    // On the board, state 0 offers the purchase and state 2 reports completion; state 1, already
    // bought, falls through to the paid completion below.
    if (!m_currentPage && m_chosen < kExtraTasks && m_states[kCurrentTasks + m_chosen] == 0) {
        std::snprintf(text, sizeof text, "是否花费%d%s", int(WingBuyPrice(m_level)), "M币购买任务");
        // The callback reads m_chosen and the shown kind when the answer comes, and it holds a
        // plain pointer to this dialog, which must still exist then.
        itembag::Notice(chibang_dlg::kNoticeConfirm, text, [this](int answer) { OnBuyTaskConfirm(answer); });
        return;
    }
    if (!m_currentPage && m_chosen < kExtraTasks && m_states[kCurrentTasks + m_chosen] == 2) {
        itembag::Notice(chibang_dlg::kNoticeOk, "你已经完成该任务");
        return;
    }
    // Indexes the current slots directly. While the board is open these are all 0, so the test
    // takes effect only on the current page.
    if (m_chosen < kAllTasks && m_states[m_chosen] == 2) {
        itembag::Notice(chibang_dlg::kNoticeOk, "你已经完成该任务");
        return;
    }
    std::snprintf(text, sizeof text, "是否花费%d%s", int(WingCompletePrice(m_level)), "M币完成此任务");
    itembag::Notice(chibang_dlg::kNoticeConfirm, text, [this](int answer) { OnCompleteTaskConfirm(answer); });
}

void CChibangDlg::OnBuyTaskConfirm(int answer)
{
    if (answer != chibang_dlg::kAnswerOk)
        return;
    CMsg msg(kMsgBuy);
    // A purchase sends the place on the board, 0..2, unlike a completion, which sends the slot.
    msg.Write(ShownKind()).Write(m_chosen);
    itembag::SendMsg(msg, 1);
}

void CChibangDlg::OnCompleteTaskConfirm(int answer)
{
    if (answer != chibang_dlg::kAnswerOk)
        return;
    CMsg msg(kMsgComplete);
    // The board's second task goes out as 11 here, though buying it sends 1; the two messages
    // number board tasks differently.
    msg.Write(ShownKind()).Write(int32_t(m_chosen + (m_currentPage ? 0 : 10)));
    itembag::SendMsg(msg, 1);
}

void CChibangDlg::OnCompleteAllClick(int, Ctl2D::ICtlInput*, int)
{
    int32_t sum = 0;
    // Adds the level's price for each current task in state 1; board tasks are left out. Two such
    // tasks at level 3 come to 1400.
    for (int i = 0; i < m_taskCount && i < kCurrentTasks; ++i)
        if (m_states[i] == 1)
            sum += WingCompletePrice(m_level);
    // A sum of 0 means no current task is in state 1, so there is nothing to pay for.
    if (sum <= 0) {
        itembag::Notice(chibang_dlg::kNoticeOk, "任务已经全部完成");
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "一共需要%d%s", int(sum), "M币,是否全部完成(额外任务除外)");
    itembag::Notice(chibang_dlg::kNoticeConfirm, text, [this](int answer) { OnCompleteAllConfirm(answer); });
}

void CChibangDlg::OnCompleteAllConfirm(int answer)
{
    if (answer != chibang_dlg::kAnswerOk)
        return;
    CMsg msg(kMsgComplete);
    // Sends 13, one past the last slot, which no single task can use, to ask for all of them.
    msg.Write(ShownKind()).Write(int32_t(kAllTasks));
    itembag::SendMsg(msg, 1);
}

namespace chibang_dlg {
// Gives null for a code without a text, and the callers then show no notice. Code 5 has a text
// only for purchases.
const char* ResultText(int32_t result, bool buying)
{
    switch (result) {
    case 0: return "成功";
    case 1: return "钱不够";
    case 2: return "任务已接受或已完成";
    case 4: return "是任务刷新中，请稍候再试（0点任务刷新的时候会出现)";
    case 5: return buying ? "此任务为VIP专属任务" : nullptr;
    default: return nullptr;
    }
}
} // namespace chibang_dlg

void CChibangDlg::OnCompleteTaskAck(CMsg* msg)
{
    int32_t result = -1;
    msg->Read(result);
    if (const char* text = msg->HasError() ? nullptr : chibang_dlg::ResultText(result, false))
        itembag::Notice(chibang_dlg::kNoticeOk, text);
    // Starts again from the wing itself, so experience, level and tasks are all refreshed, even
    // after an unreadable reply.
    SendKind(kMsgShow);
}

void CChibangDlg::OnBuyTaskAck(CMsg* msg)
{
    int32_t result = -1;
    msg->Read(result);
    if (const char* text = msg->HasError() ? nullptr : chibang_dlg::ResultText(result, true))
        itembag::Notice(chibang_dlg::kNoticeOk, text);
    // Only the board is asked for again; the wing's level and experience stay as shown.
    SendKind(kMsgBoard);
}

void CChibangDlg::OnUpClick(int, Ctl2D::ICtlInput*, int) { SendKind(kMsgLevelUp); }

void CChibangDlg::OnLevelUpAck(CMsg* msg)
{
    int32_t result = -1;
    msg->Read(result);
    // Stays 0 unless a success arrives with its wing, and so decides below whether the worn item
    // changes.
    int32_t look = 0;
    if (!msg->HasError() && result == 0) {
        int32_t base = 0;
        msg->Read(base);
        if (msg->HasError()) {
            chibang_dlg::Log("CChibangDlg::OnLevelUpAck", "a level-up without its wing");
        } else {
            // Stopped first, so a second level-up within the 1.5 seconds starts the effect and its
            // time anew.
            m_effect->Stop();
            m_effect->Play(kEffect, kEffectCategory, chibang_dlg::kInterfacePass);
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->PlayEffect(kSound, 0, false);
            m_effectStart = m_effectLast = petdlg::Now();
            m_effectPlaying = true;
            // m_level still holds the old level, as the wing reply that updates it is requested at
            // the end; hence the + 1.
            look = WingLook(base, m_level + 1);
        }
    } else if (!msg->HasError() && result == 1) {
        itembag::Notice(chibang_dlg::kNoticeOk, "成长值不足");
    } else if (!msg->HasError() && result == 4) {
        itembag::Notice(chibang_dlg::kNoticeOk, "是任务刷新中，请稍候再试（0点任务刷新的时候会出现)");
    }
    TickPages(true);
    if (look != 0) {
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        // The player's own record takes the new wing at once, without waiting for the reply to the
        // item request below.
        if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
            own->m_wornItems[kWingSlot] = look;
        CMsg items(kMsgItemList);
        items.Write(look);
        itembag::SendMsg(items, 1);
    }
    SendKind(kMsgShow);
}

void CChibangDlg::Update()
{
    // Set on every update, before the early return, so the placement is already there when an
    // effect starts.
    m_effect->SetTransform({-44, 10, 0}, {0, 0, 0}, {-10, 4, 4});
    if (!m_effectPlaying)
        return;
    m_effectLast = petdlg::Now();
    // Unsigned subtraction, so the elapsed time stays right even if the millisecond counter wraps
    // during the effect.
    if (m_effectLast - m_effectStart > kEffectMs) {
        m_effect->Stop();
        m_effectPlaying = false;
    }
}
