// The servant game page's state and data answers: the standing and the day's counts (63402),
// the page data (63404) and its refresh (63438), the heart score (63439), the bought counts and
// slot (63412, 63414, 63416), the prank and curse answers (63418, 63422), the voucher exchange
// (63441) and the items bought (5003).
#include <algorithm>
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

using pinfo_ui::Numbered;
using pinfo_ui::ReadResult;

namespace {

constexpr uint32_t kExchangeScore = kRightsExchangeScore;

std::string Owned(uint32_t count) { return RightsOwnedText(count); }

} // namespace

void CPlayerInformationDlg::ShowRightsNumber(const char* label, uint32_t value)
{
    pinfo_ui::SetLabel(Ctl(label), std::to_string(value));
}

// All nine values are replaced together, so callers pass an array that ReadRightsState has filled
// completely. The standing then picks the controls: an attendant gets the bright crown, a master
// the attendant list, and any other standing neither.
void CPlayerInformationDlg::ApplyRightsState(const uint32_t (&values)[SRightsGame::kStateValues])
{
    std::copy(std::begin(values), std::end(values), m_rights.state);
    const bool attendant = m_rights.Standing() == SRightsGame::kAttendant;
    SetPic("Crown", attendant ? "RightsGame\\CrownBright.an" : "RightsGame\\CrownGray.an");
    // The limit is the same six a day that ApplyRightsRows uses: with 5 interactions done the
    // sixth is still open, with 6 the button goes off.
    EnableCtl(Ctl("Curse"), attendant && m_rights.interactions <= 5);
    EnableCtl(Ctl("AllUserList"), m_rights.Standing() == SRightsGame::kMaster);
    ShowRightsNumber("ConfuseNum", m_rights.state[SRightsGame::kConfusions]);
    ShowRightsNumber("RescueNum", m_rights.state[SRightsGame::kRescues]);
}

// First step of loading the page: the state is stored and the page data is then requested, to be
// handled by OnRightsAttendantListAck. The order matters, because that handler passes the stored
// standing to ReadRightsData.
void CPlayerInformationDlg::OnRightsPageInfoAck(CMsg* msg)
{
    int32_t result = 0;
    uint32_t values[SRightsGame::kStateValues] = {};
    // The checks run left to right along the body: the result comes first, and the state values
    // are read only when it is 0. Any other result leaves the page as it was.
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsPageInfoAck") || result != 0 || !ReadRightsState(msg, values))
        return;
    ApplyRightsState(values);
    Send(CMsg(kMsgRightsData), 0);
}

// Takes over the part that the data answer and the refresh have in common. Shields and news are
// not in SRightsData and stay untouched. The heart score is always overwritten, so a caller whose
// message lacks it must fill it in beforehand.
void CPlayerInformationDlg::KeepRightsData(SRightsData&& data)
{
    m_rights.interactions = data.interactions;
    m_rights.capacity = data.capacity;
    m_rights.attendants = std::move(data.attendants);
    m_rights.attendantSeconds = std::move(data.attendantSeconds);
    m_rights.master = std::move(data.master);
    m_rights.masterSeconds = data.masterSeconds;
    // Values above 200 are lowered by 40: 201 becomes 161, while 200 stays 200. The flag is worked
    // out from the lowered value and is 0 only when the server sent 0.
    m_rights.counter = data.counter > 200 ? data.counter - 40 : data.counter;
    m_rights.counterFlag = m_rights.counter != 0;
    m_rights.heartScore = data.heartScore;
}

// Reads the common data, the shields and the news into locals, then stores them and redraws
// through ShowRightsData. A body that ends early at any point drops the whole answer, so the page
// never shows a mix of old and new.
void CPlayerInformationDlg::OnRightsAttendantListAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsAttendantListAck") || result != 0)
        return;
    // The whole body is read before anything changes.
    SRightsData data;
    uint32_t shields = 0, newsCount = 0;
    bool read = ReadRightsData(msg, m_rights.Standing(), data);
    if (read) {
        msg->Read(shields).Read(newsCount);
        read = !msg->HasError();
    }
    std::vector<SRightsNews> news;
    if (read) {
        // An entry takes at least its type and a name length.
        const uint32_t fits = uint32_t(msg->GetRemaining() / 6);
        // Six bytes are four for the type and two for the length, so with 20 bytes left at most 3
        // entries can follow and a count of 1000 becomes 3. This also keeps the reserve below from
        // allocating for whatever number the server sent.
        if (newsCount > fits) {
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsAttendantListAck",
                                 "news count " + std::to_string(newsCount) + " larger than the body; " + std::to_string(fits) + " read");
            newsCount = fits;
        }
        news.reserve(newsCount);
        // The loop ends at the first entry that cannot be read. That incomplete entry is still
        // pushed, but `read` is then false and the whole vector is discarded below.
        for (uint32_t i = 0; read && i < newsCount; ++i) {
            SRightsNews entry;
            read = ReadRightsNews(msg, false, entry);
            news.push_back(std::move(entry));
        }
    }
    if (!read) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsAttendantListAck", "servant game data ends early; dropped");
        return;
    }
    KeepRightsData(std::move(data));
    m_rights.shields = shields;
    for (SRightsNews& entry : news) {
        // The line has to be built before the entry is moved into the stored news, as the move may
        // leave its strings empty.
        AppendNews("MyInteractive", RightsNewsLine(entry));
        m_rights.news.push_back(std::move(entry));
    }
    ShowRightsData();
}

// State and page data arrive here in one message, after the result. Both are read into locals
// before either is stored, so an early end changes nothing.
void CPlayerInformationDlg::OnRightsNobleInfoAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsNobleInfoAck"))
        return;
    // Result 1 adds a notice and then leaves through the next check like every other nonzero
    // result.
    if (result == 1)
        pinfo_ui::NoticeBox(1, "该玩家已离线");
    if (result != 0)
        return;
    uint32_t values[SRightsGame::kStateValues] = {};
    SRightsData data;
    // No warning is written here because ReadRightsState logs the early end itself.
    if (!ReadRightsState(msg, values))
        return;
    // The refresh ends with the counter: the heart score shown stays.
    data.heartScore = m_rights.heartScore;
    // The standing comes from the values just read, since m_rights still holds the old one until
    // the whole message has proved readable. The last argument tells the reader that no heart
    // score follows.
    if (!ReadRightsData(msg, int(values[SRightsGame::kStanding]), data, false)) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsNobleInfoAck", "servant game refresh ends early; dropped");
        return;
    }
    // The state goes in first because ShowRightsData relies on the stored standing when it enables
    // the rows and fills the list.
    ApplyRightsState(values);
    KeepRightsData(std::move(data));
    ShowRightsData();
}

// Must run again whenever the standing, the interactions, the attendants or the capacity change,
// as the buttons are worked out from all four. A master with 2 attendants and 5 interactions gets
// rows 0 and 1 enabled and row 2 disabled; the sixth interaction disables all three.
void CPlayerInformationDlg::ApplyRightsRows()
{
    const bool master = m_rights.Standing() == SRightsGame::kMaster;
    const bool canAct = master && m_rights.interactions < uint32_t(SRightsGame::kDailyInteractions);
    for (int row = 0; row < 3; ++row) {
        const bool on = canAct && size_t(row) < m_rights.attendants.size();
        EnableCtl(Ctl(Numbered("Torment%d", row)), on);
        EnableCtl(Ctl(Numbered("Release%d", row)), on);
    }
    // One more slot depends on the capacity alone, whatever the standing: 6 leaves the button on,
    // 7 turns it off.
    EnableCtl(Ctl("Attendantadd"), m_rights.capacity < uint32_t(SRightsGame::kMaxCapacity));
}

// Rebuilds the list from scratch, in the order of m_rights.attendants. If the control is missing
// or of another type the cast gives null and nothing happens. The scroll range is updated last,
// when all rows are in.
void CPlayerInformationDlg::FillAttendantList()
{
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("AllUserList"));
    if (!list)
        return;
    list->DeleteAllItems();
    for (const std::string& name : m_rights.attendants)
        list->AppendRow(name.c_str(), false);
    list->UpdateScrollRange();
}

void CPlayerInformationDlg::ShowItemCounts()
{
    pinfo_ui::SetLabel(Ctl("buynum1"), Owned(m_rights.shields));
    pinfo_ui::SetLabel(Ctl("buynum2"), Owned(m_rights.state[SRightsGame::kSoberPotions]));
    pinfo_ui::SetLabel(Ctl("buynum3"), Owned(m_rights.state[SRightsGame::kConfusionPotions]));
}

// Redraws the page from m_rights, so state and data must be stored before the call. It is more
// than drawing: the countdown check near the end can mark times and send messages.
void CPlayerInformationDlg::ShowRightsData()
{
    ShowRightsNumber("score", m_rights.heartScore);
    // The limit itself counts: 750 enables the exchange, 749 does not.
    EnableCtl(Ctl("change"), m_rights.heartScore >= kExchangeScore);
    ApplyRightsRows();
    ShowRightsNumber("InteractiveNum", m_rights.interactions);
    char count[32];
    // The size is cast because size_t need not match %u. Two ten-digit numbers, the slash and the
    // terminator take 22 bytes, so the buffer is large enough.
    std::snprintf(count, sizeof(count), "%u/%u", unsigned(m_rights.attendants.size()), m_rights.capacity);
    pinfo_ui::SetLabel(Ctl("MyAttendantsNum"), count);
    if (m_rights.Standing() == SRightsGame::kMaster)
        FillAttendantList();
    // The check gets m_rights itself, not a copy, because it marks each time it has reported. The
    // mark stops the next redraw from reporting it again, until new data replaces the time.
    pinfo_ui::SetLabel(Ctl("FledCountdown"), RightsCountdownCheck(m_rights, [](const CMsg& msg) { Send(msg, 0); }));
    ShowItemCounts();
}

// Updates the score alone, with the same limit for the exchange button as ShowRightsData, and
// leaves the rest of the page as it is.
void CPlayerInformationDlg::OnRightsScoreAck(CMsg* msg)
{
    int32_t result = 0;
    uint32_t score = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsScoreAck") || result != 0)
        return;
    msg->Read(score);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnRightsScoreAck", "heart score missing; dropped");
        return;
    }
    m_rights.heartScore = score;
    ShowRightsNumber("score", score);
    EnableCtl(Ctl("change"), score >= kExchangeScore);
}

// Only a result is read from this answer, so the counts are raised here by one instead of being
// taken from the server. The refusal -1 shows its notice and then leaves with the other nonzero
// results.
void CPlayerInformationDlg::OnRightsAddConfuseAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsAddConfuseAck"))
        return;
    if (result == -1)
        pinfo_ui::NoticeBox(1, "G币不足呀，无法添加");
    if (result != 0)
        return;
    ++m_rights.state[SRightsGame::kConfusions];
    // The bought count is not shown, but it must rise with the available one, because the price
    // and the question for the next purchase are worked out from it.
    ++m_rights.state[SRightsGame::kConfusionsBought];
    ShowRightsNumber("ConfuseNum", m_rights.state[SRightsGame::kConfusions]);
}

// The counterpart of OnRightsAddConfuseAck for rescues, raising the available and the bought count
// together.
void CPlayerInformationDlg::OnRightsAddRescueAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsAddRescueAck"))
        return;
    if (result == -1)
        pinfo_ui::NoticeBox(1, "G币不足呀，无法添加");
    if (result != 0)
        return;
    ++m_rights.state[SRightsGame::kRescues];
    ++m_rights.state[SRightsGame::kRescuesBought];
    ShowRightsNumber("RescueNum", m_rights.state[SRightsGame::kRescues]);
}

void CPlayerInformationDlg::OnRightsAddSlotAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsAddSlotAck"))
        return;
    if (result == -1)
        pinfo_ui::NoticeBox(1, "M币不足呀，无法添加");
    else if (result == -2)
        pinfo_ui::NoticeBox(1, "可拥有侍从人数超过上限");
    if (result != 0)
        return;
    ++m_rights.capacity;
    // An attendant's label is left alone, though his capacity has risen as well.
    if (m_rights.Standing() != SRightsGame::kAttendant) {
        char count[32];
        std::snprintf(count, sizeof(count), "%u/%u", unsigned(m_rights.attendants.size()), m_rights.capacity);
        pinfo_ui::SetLabel(Ctl("MyAttendantsNum"), count);
    }
    EnableCtl(Ctl("Attendantadd"), m_rights.capacity < uint32_t(SRightsGame::kMaxCapacity));
}

// The answer brings neither the name nor the kind of prank, so the news line is built from
// selectedName and tormentAction, which must still hold the values of the request.
void CPlayerInformationDlg::OnRightsTormentAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsTormentAck"))
        return;
    if (result == -1)
        pinfo_ui::NoticeBox(1, "今天互动次数已达到6次，明天再来吧。");
    else if (result == -2)
        pinfo_ui::NoticeBox(1, "侍从也是人啊，您稍微消停会儿吧。");
    if (result != 0)
        return;
    ++m_rights.interactions;
    // The count is raised first so that the rows see the new value: going from 5 to 6 disables the
    // prank and release buttons at once.
    ApplyRightsRows();
    ShowRightsNumber("InteractiveNum", m_rights.interactions);
    SRightsNews entry;
    entry.type = m_rights.tormentAction;
    entry.first = m_rights.selectedName;
    AppendNews("MyInteractive", RightsNewsLine(entry));
}

void CPlayerInformationDlg::OnRightsCurseAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnRightsCurseAck"))
        return;
    if (result == -1)
        pinfo_ui::NoticeBox(1, "今天互动次数已达到6次，明天再来吧。");
    else if (result == -2)
        pinfo_ui::NoticeBox(1, "诅咒也要有个限度，当心被主人发现，叫你吃不了兜着走哦");
    if (result != 0)
        return;
    ++m_rights.interactions;
    ApplyRightsRows();
    ShowRightsNumber("InteractiveNum", m_rights.interactions);
    // ApplyRightsRows does not touch this button, so it is worked out again here and goes off with
    // the sixth interaction.
    EnableCtl(Ctl("Curse"), m_rights.Standing() == SRightsGame::kAttendant && m_rights.interactions <= 5);
    SRightsNews entry;
    entry.type = m_rights.curseAction;
    // A curse is aimed at the master, so his stored name goes into the line instead of a chosen
    // attendant's.
    entry.first = m_rights.master;
    AppendNews("MyInteractive", RightsNewsLine(entry));
}

// The item number in a successful answer decides which count rises. Shields have a field of their
// own, while the two potions are counted in the state values.
void CPlayerInformationDlg::OnBuyItemAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnBuyItemAck"))
        return;
    if (result == 0) {
        uint32_t unused = 0, item = 0;
        // The first value is not used but has to be read, since the item follows it in the body.
        msg->Read(unused).Read(item);
        if (msg->HasError()) {
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnBuyItemAck", "purchase answer without its item; dropped");
            return;
        }
        switch (item) {
        case 101246:
            pinfo_ui::NoticeBox(1, "购买金刚罩成功");
            ++m_rights.shields;
            break;
        case 101247:
            pinfo_ui::NoticeBox(1, "购买迷魂药成功");
            ++m_rights.state[SRightsGame::kConfusionPotions];
            break;
        case 101248:
            pinfo_ui::NoticeBox(1, "购买清醒药成功");
            ++m_rights.state[SRightsGame::kSoberPotions];
            break;
        // An item that is not one of the three changes no count and leaves before the labels are
        // redrawn.
        default:
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnBuyItemAck", "bought item " + std::to_string(item) + " is not the game's");
            return;
        }
        ShowItemCounts();
        return;
    }
    if (const char* refusal = RightsBuyRefusal(result))
        pinfo_ui::NoticeBox(1, refusal);
    // -20 and the results the game does not know show nothing.
}
