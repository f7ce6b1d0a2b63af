// The activities dialog's exchange: the prize list of an activity, paging through its prizes with
// their previews, the exchange request 2094 and its answers 2095 and 2123, and the letter items of
// the bag list 7018.
#include <algorithm>
#include <iterator>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/ActDlg.h"
#include "dialog/lobby/ActDlgLinks.h"
#include "dialog/lobby/ActDlgUi.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "system/files/Package.h"

using namespace Ctl2D;

namespace act_dlg_exchange {

// The point captions of the first activity's three prize rows, and the second activity's one.
constexpr const char* kPointCaptions[CActDlg::kPrizeRows] = {"普通点数:", "自由点数:", "反键点数:"};
constexpr const char* kExchangeCaption = "兑换:";
// Items above this id are pets.
constexpr int32_t kLastAvatarItem = 1000000;

// Null when the layout has no such list, so each caller tests it.
CCtlReportList* PrizeList()
{
    return dynamic_cast<CCtlReportList*>(FindDlgCtl("PrizeList"));
}

// The index counts from 0 and the label from 1: index 0 reads "奖品1".
void ShowPrizeNumber(int index)
{
    CCtlBase* label = FindDlgCtl("Labelidx");
    popups::SetText(label, "奖品" + std::to_string(index + 1));
    ShowCtl(label, true);
}

// Called for non-zero results only. Codes without a case of their own get the text for a prize
// already exchanged today.
const char* ExchangeRefusal(int32_t result)
{
    switch (result) {
    case 1: return "您还未达到换取所需条件，请继续努力吧~";
    case -1: return "活动限制数据库错误";
    case -2: return "每天最多只能兑换2次";
    case -3: return "同一奖品一天只能兑换1次";
    default: return "您今天已经兑换过了奖品，请明天兑换吧~";
    }
}

// The codes differ from those of ExchangeRefusal, so the two tables cannot be merged: -2 is the
// daily limit there and an unmet condition here.
const char* GrantRefusal(int32_t result)
{
    switch (result) {
    case -4: return "很抱歉，商品信息错误";
    case -3: return "很抱歉，活动无此奖品，不能换取该奖品";
    case -2: return "很抱歉，您未达到兑换条件，不能换取该奖品";
    case -1: return "很抱歉，您已兑换过当天的奖品了，不能再次兑换";
    default: return "很抱歉，未找到此活动";
    }
}

} // namespace act_dlg_exchange
using namespace act_dlg;
using namespace act_dlg_exchange;

// Worn items are shown on a body of the player's sex, larger ids as pets.
void CActDlg::Preview(CCtlBase* view, int32_t item)
{
    // Recorded before the view is tested, so GetPreviewItem follows the request even when the view
    // is missing.
    m_previewItem = item;
    auto* show = dynamic_cast<CCtlAvtShow*>(view);
    if (!show)
        return;
    // The id decides both the package and the call, and the two must match. 1000000 itself still
    // counts as a worn item, 1000001 is a pet.
    if (item <= kLastAvatarItem) {
        SetCurrentPackage("Datas\\Avatar.bin");
        show->ShowItem(item, IsMale() ? 1 : 0);
    } else {
        SetCurrentPackage("Datas\\PetAvatar.bin");
        show->ShowPetPart(0, item, 0, 0);
    }
    // Both branches set a package, so one reset here ends either.
    ResetCurrentPackage();
}

// Previews a prize without selecting it: m_prizeIndex stays as it is, and a missing prize previews
// item 0.
void CActDlg::ShowPrize(int index)
{
    const SActPrizeEntry* prize = Prize(m_activity, index);
    Preview(FindDlgCtl("AvtShowForPrize"), prize ? prize->ItemFor(IsMale()) : 0);
}

// Opens the exchange window for the two activities that have one, with the list rebuilt from the
// table and the first prize chosen.
void CActDlg::OnRedeem(int, ICtlInput*, int)
{
    if (m_activity != 0 && m_activity != 1)
        return;
    ShowPrize(0);
    if (CCtlReportList* list = PrizeList()) {
        list->DeleteAllItems();
        const SActivityEntry* activity = Activity(m_activity);
        // The cap keeps r inside the three captions when an activity has more prizes; an unknown
        // activity gives no rows.
        const size_t rows = activity ? std::min(activity->prizes.size(), size_t(kPrizeRows)) : 0;
        for (size_t r = 0; r < rows; ++r) {
            const char* caption = m_activity == 0 ? kPointCaptions[r] : kExchangeCaption;
            const std::string text = caption + std::to_string(activity->prizes[r].points);
            // Each row carries its number from 1 as data, because OnPrizeRow takes 0 for a row
            // without a prize. The first row stores 1.
            list->InsertItem(text.c_str(), uintptr_t(r + 1));
        }
        if (rows > 0)
            list->SelectItem(0);
    }
    ActEnable("MoShiClass", true);
    ActShow("MoShiClass", true);
    // The main window is disabled while the exchange window is open; OnCancelExchange enables it
    // again.
    ActEnable("ActDlg", false);
    m_prizeIndex = 0;
}

void CActDlg::OnPrizeRow(ICtlInput*, int row)
{
    CCtlReportList* list = PrizeList();
    uintptr_t data = 0;
    // Rows are inserted in table order, so the row number serves directly as the prize index. A
    // row without data leaves the selection alone.
    if (list && list->GetItemData(row, &data) && data != 0) {
        m_prizeIndex = row;
        ShowPrizeNumber(row);
        ShowPrize(row);
        ActShow("AvtShowForPrize", true);
    }
    RecomputePrizeKind();
}

// Pages back with wrap-around over all prizes of the activity, not just the rows listed.
void CActDlg::OnPrevPrize(int, ICtlInput*, int)
{
    const SActivityEntry* activity = Activity(m_activity);
    const int count = activity ? int(activity->prizes.size()) : 0;
    // An activity without prizes has nothing to page through.
    if (count == 0)
        return;
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. With three prizes, index 0 gives -1, then 2, and paging lands on the last prize.
    m_prizeIndex = ((m_prizeIndex - 1) % count + count) % count;
    OnPrizePaged();
}

void CActDlg::OnNextPrize(int, ICtlInput*, int)
{
    const SActivityEntry* activity = Activity(m_activity);
    const int count = activity ? int(activity->prizes.size()) : 0;
    // Zero prizes would make the remainder below divide by zero.
    if (count == 0)
        return;
    // With three prizes, index 2 gives 3 % 3 = 0 and paging returns to the first prize.
    m_prizeIndex = ((m_prizeIndex + 1) % count + count) % count;
    OnPrizePaged();
}

// Expects m_prizeIndex to be set already, and brings the preview, number label and list row in
// line with it.
void CActDlg::OnPrizePaged()
{
    ShowPrize(m_prizeIndex);
    for (const char* name : {"LabelMystery", "LabelGMoney", "LabelSpecialPrize", "LabelMVPzhi", "LabelJingyanzhi",
                             "LabelDuanweizhi"})
        ActShow(name, false);
    ShowPrizeNumber(m_prizeIndex);
    if (CCtlReportList* list = PrizeList())
        list->SelectItem(m_prizeIndex);
}

// Puts the exchange window away and gives input back to the main window. The chosen prize index is
// kept, unlike in OnCloseExchange.
void CActDlg::OnCancelExchange(int, ICtlInput*, int)
{
    ActEnable("MoShiClass", false);
    ActShow("MoShiClass", false);
    ActEnable("ActDlg", true);
}

void CActDlg::OnCloseExchange(int code, ICtlInput* sender, int value)
{
    // Shares the cancel path and then also returns the label and the index to the first prize.
    OnCancelExchange(code, sender, value);
    ShowPrizeNumber(0);
    m_prizeIndex = 0;
}

void CActDlg::OnConfirmExchange(int, ICtlInput*, int)
{
    CMsg msg(kMsgExchange);
    // The order and width of these writes are the message's layout: activity, prize index, prize
    // kind, each 32 bits.
    msg.Write<int32_t>(m_requestActivity);
    msg.Write<int32_t>(m_prizeIndex);
    msg.Write<int32_t>(m_prizeKind);
    StateNetSend(msg, 1);
}

void CActDlg::OnExchangeAnswer(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    // Tested before the result is used, so a cut message shows no notice and sends no request.
    if (msg->HasError()) {
        lobbydlg::LogWarning("CActDlg::OnExchangeAnswer", "an exchange answer 2095 without its result");
        return;
    }
    if (result != 0) {
        lobbydlg::Notice(1, ExchangeRefusal(result));
    } else {
        // A result of 0 is followed by a kind and a text. Kind 2 chooses the charm notice and
        // others the mailbox notice; the text is read but not shown.
        int32_t kind = 0;
        msg->Read(kind);
        std::string text;
        msg->ReadString(text);
        lobbydlg::Notice(1, kind == 2 ? "活动魅力值奖励兑换成功" : "系统已送出奖品，请去邮箱查看");
    }
    // Asked for after a refusal as well, so the labels are refreshed from the server's counters
    // either way.
    StateNetSend(CMsg(kMsgProgressRequest), 1);
}

void CActDlg::OnPrizeGranted(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok()) {
        lobbydlg::LogWarning("CActDlg::OnPrizeGranted", "a prize answer 2123 without its result");
        return;
    }
    // A refusal carries a second number, kept as the result code. The return leaves the previous
    // prize name and item untouched.
    if (result != 0) {
        m_prizeGranted = 0;
        m_resultCode = reader.Get<int32_t>();
        lobbydlg::Notice(1, GrantRefusal(result));
        return;
    }
    // The buffer starts zeroed, so the name is an empty string if nothing is read into it.
    char name[kPrizeNameField] = {};
    reader.Text(name);
    m_prizeGranted = 1;
    m_prizeName = name;
    // The message brings a name but no item id is taken from it; the item comes from the current
    // selection and the player's sex.
    const SActPrizeEntry* prize = Prize(m_activity, m_prizeIndex);
    m_prizeItem = prize ? prize->ItemFor(IsMale()) : 0;
    ActEnable("GetPrize", true);
    ActShow("GetPrize", true);
    // The exchange window is disabled but not hidden, and OnConfirmGranted enables it again.
    ActEnable("MoShiClass", false);
    CCtlBase* activityName = FindDlgCtl("NameOfAct");
    const SActivityEntry* activity = Activity(m_activity);
    popups::SetText(activityName, activity ? activity->name : std::string());
    ShowCtl(activityName, false);
    popups::SetText(FindDlgCtl("NameOfPrize"), m_prizeName);
    ActShow("NameOfPrize", true);
    Preview(FindDlgCtl("GetPrizeAvt"), m_prizeItem);
    ActEnable("GetPrizeAvt", true);
    // Without a sound manager the prize is still shown, only silently.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kSoundGranted, 0, false);
}

// Undoes what OnPrizeGranted set up: hides the prize window, frees the exchange window and empties
// the name, view and item. The selected row is restored from m_prizeIndex, and a new bag list is
// requested.
void CActDlg::OnConfirmGranted(int, ICtlInput*, int)
{
    ActEnable("GetPrize", false);
    ActShow("GetPrize", false);
    ActEnable("MoShiClass", true);
    ActShow("NameOfAct", false);
    ActShow("NameOfPrize", false);
    m_prizeName.clear();
    CCtlBase* view = FindDlgCtl("GetPrizeAvt");
    EnableCtl(view, false);
    if (auto* show = dynamic_cast<CCtlAvtShow*>(view))
        show->ClearModels();
    m_prizeItem = 0;
    if (CCtlReportList* list = PrizeList())
        list->SelectItem(m_prizeIndex);
    StateNetSend(CMsg(kMsgBagRequest), 0);
}

void CActDlg::OnBagList(CMsg* msg)
{
    static const char* const kFunction = "CActDlg::OnBagList";
    CBodyReader reader(*msg);
    const int32_t certificate = reader.Get<int32_t>();
    // This byte is not used but must be read, otherwise the count would start one byte early.
    reader.Get<uint8_t>();
    const int32_t count = reader.Get<int32_t>();
    // One test covers all three reads, and a list without its head leaves the old letters in
    // place.
    if (!reader.Ok()) {
        lobbydlg::LogWarning(kFunction, "a bag list 7018 without its head");
        return;
    }
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_currentValue = certificate;
    // Cleared before the count is tested, so a negative count leaves no letters rather than those
    // of an earlier list.
    m_letterItems.clear();
    std::fill(std::begin(m_letterCounts), std::end(m_letterCounts), 0);
    if (count < 0) {
        lobbydlg::LogWarning(kFunction, "a bag list 7018 with a negative count");
        return;
    }
    CBagItem record;
    for (int32_t i = 0; i < count; ++i) {
        // A list cut short keeps the letters of the records read before the break.
        if (!ReadBagItemRecord(reader, record)) {
            lobbydlg::LogWarning(kFunction, "the bag list ends after " + std::to_string(i) + " of " +
                                                std::to_string(count) + " records");
            break;
        }
        // Widened to 64 bits because subtracting from a very low 32-bit id could overflow. Id
        // 300003 gives letter 3, while 299999 gives -1 and is passed over.
        const int64_t letter = int64_t(record.itemId) - kFirstLetter;
        if (letter >= 0 && letter < kLetters) {
            m_letterItems.push_back(record);
            // For two records of the same letter the later count stands, while both records stay
            // in m_letterItems.
            m_letterCounts[letter] = record.count;
        }
    }
}
