// The agency's friends: the friends' companies seven to a page, a visit to one of them (the
// screen is built anew around the friend's company), help for the visited friend's studying
// stars, and the way back to the own company. Names from the server only ever fill our own
// fixed texts.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/DressTable.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyRead.h"
#include "state/superstar/StarAgencyTimers.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using lobbyui::Find;
using lobbyui::FindF;
using lobbyui::Format;
using lobbyui::Show;
using namespace staragency;
using namespace staragency::read;

// File-local names in a namespace of their own: the agency's sources compile together.
namespace agencyfriends {
// A 2032 entry: an empty name, two bytes, an int32. A 63067 company: an empty name, four
// numbers, two bytes, five body slots and the item count. A 63073 star: id, an empty name, six
// numbers, five item slots and the item count.
constexpr size_t kFriendEntrySize = 2 + 2 + 4;
// With an empty name this comes to 44 bytes, the least a company can take. BoundCount gets it as
// the entry size, so a larger figure here could cut short a valid list.
constexpr size_t kFriendCompanySize = 2 + 16 + 2 + 20 + 4;
constexpr size_t kCompanyStarSize = 4 + 2 + 24 + 20 + 4;
// The order in which the body slots arrive, not their order in the record: the first number read
// belongs to slot 1, the last to slot 0.
constexpr int kAvatarSlots[5] = {1, 2, 3, 5, 0};
constexpr float kViewOffset[3] = {0.0f, -200.0f, 0.0f};
constexpr float kViewZoom = 9.0f;
const char* const kAvatarPackage = "Datas\\Avatar.bin";

// A name of at most 19 bytes, never cut inside a double-byte character (a longer one is logged).
std::string ReadFriendName(CMsg& msg, const char* function)
{
    std::string name;
    msg.ReadString(name);
    // The cut may keep fewer bytes than the limit, when the last character would otherwise be
    // split in half.
    const size_t keep = GbkCutLength(name.c_str(), name.size(), size_t(CStateSuperStar::kMaxFriendName));
    if (keep < name.size()) {
        LogBad(function, "name of " + std::to_string(name.size()) + " bytes cut to " + std::to_string(keep));
        name.resize(keep);
    }
    return name;
}

// The company on the screen, which during a visit is the friend's. The name field may fill its
// array without a closing zero, hence strnlen.
std::string ShownName()
{
    const CompanyRecord* company = Company();
    return company ? std::string(company->name, strnlen(company->name, sizeof company->name)) : std::string();
}

void Bind(const char* name, Ctl2D::CDelegate* handler)
{
    lobbyui::Bind(Find(name), Ctl2D::kOnClick, handler);
}

// A friend's record as the page shows it: the company's avatar slots on the friend's body.
void DressForView(CPlayerInfo& record, const CompanyRecord& company)
{
    // All 11 slots are copied first, then 8, 0 and 4 are overwritten with fixed values; in the
    // other order the company's slots would win. The record passed in must be a copy, because it
    // is changed.
    std::copy(std::begin(company.avatar), std::begin(company.avatar) + 11, record.m_wornItems);
    record.m_wornItems[8] = 0;
    record.m_wornItems[0] = 900001;
    record.m_wornItems[4] = record.m_gender == 1 ? 900005 : 900011;
    record.m_bodyShape = record.m_gender == 1 ? 110 : 90;
}

void SetView(Ctl2D::CCtlAvtShow* show)
{
    show->SetCamera(kViewOffset[0], kViewOffset[1], kViewOffset[2]);
    show->m_fZoom = kViewZoom;
}
} // namespace agencyfriends

namespace af = agencyfriends;

// All the row check boxes share one handler, and OnFriendCheck finds the row from the sender.
void CStateSuperStar::BindFriendControls()
{
    using Ctl2D::MakeDelegate;
    af::Bind("Friend_btn", MakeDelegate(this, &CStateSuperStar::OnFriendButton));
    af::Bind("Back_btn", MakeDelegate(this, &CStateSuperStar::OnBackButton));
    af::Bind("Pre_btn", MakeDelegate(this, &CStateSuperStar::OnPrevPage));
    af::Bind("Next_btn", MakeDelegate(this, &CStateSuperStar::OnNextPage));
    af::Bind("Left_btn", MakeDelegate(this, &CStateSuperStar::OnHelpLeft));
    af::Bind("Right_btn", MakeDelegate(this, &CStateSuperStar::OnHelpRight));
    af::Bind("HelpStudy_btn", MakeDelegate(this, &CStateSuperStar::OnHelpStudy));
    for (int j = 0; j < kFriendEntries; ++j)
        lobbyui::Bind(FindF("FriendCheck_%d", j), Ctl2D::kOnClick, MakeDelegate(this, &CStateSuperStar::OnFriendCheck));
}

void CStateSuperStar::OnFriendButton(int, Ctl2D::ICtlInput*, int)
{
    StateNetSend(CMsg(kMsgFriendList), 1);
}

// Starts the chain: the list of names arrives here, RequestFriendPage asks for the companies of
// one page, and OnFriendPageAck stores and shows them.
void CStateSuperStar::OnFriendListAck(CMsg& msg)
{
    if (!Company())
        return;
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    CSuperStarData* data = CSuperStarData::Get();
    // The old lists go before the result is read, so a refused request leaves no friends rather
    // than outdated ones.
    if (holder)
        holder->ClearFriendCompanies();
    if (data)
        data->ClearFriends();
    if (ReadI32(msg) != 0)
        return;
    const int32_t count = BoundCount(msg, ReadI32(msg), af::kFriendEntrySize, "CStateSuperStar::OnFriendListAck");
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (players)
        players->m_friendCount = count;
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = af::ReadFriendName(msg, "CStateSuperStar::OnFriendListAck");
        uint8_t first = 0, second = 0;
        msg.Read(first);
        msg.Read(second);
        // Read only to move on to the next entry; the value is not used.
        ReadI32(msg);
        // Checked before the name is used, so an entry that is cut off never reaches the list.
        if (msg.HasError())
            break;
        CPlayerInfo* record = players ? players->FindPlayer(name.c_str()) : nullptr;
        if (record && data)
            data->AddFriend(record);
        else
            LogBad("CStateSuperStar::OnFriendListAck", "friend " + std::to_string(i) + " has no player record: not listed");
    }
    if (count == 0) {
        lobbyui::Notice(1, kNoFriends);
        return;
    }
    // Has to come before the request, which works out its names from the stored page number.
    if (data)
        data->SetFriendPage(0);
    RequestFriendPage();
}

// The names are kept, not the records: the player list may drop a record meanwhile.
void CStateSuperStar::CopyFriendNames()
{
    m_friendNames.clear();
    if (CSuperStarData* data = CSuperStarData::Get())
        for (const CPlayerInfo* record : data->GetFriends())
            m_friendNames.emplace_back(record->m_name, strnlen(record->m_name, sizeof record->m_name));
}

// Sends the names of the current page, taken from a fresh copy of the friend list. Without friends
// nothing is sent.
void CStateSuperStar::RequestFriendPage()
{
    CSuperStarData* data = CSuperStarData::Get();
    if (!data)
        return;
    CopyFriendNames();
    if (m_friendNames.empty())
        return;
    const int32_t total = int32_t(m_friendNames.size());
    const int32_t page = std::max(data->GetFriendPage(), int32_t(0));
    // With seven rows and 16 friends, page 2 runs from 14 to 16 and asks for two names. A page
    // past the end gives 16 to 16, an empty range instead of an index outside the list.
    const int32_t first = std::min(page * kFriendEntries, total);
    const int32_t end = std::min(first + kFriendEntries, total);
    // Kept for the answer: ShowFriendPage reads this range back to match names to rows.
    data->SetFriendPageRange(first, end);
    CMsg msg(kMsgFriendPage);
    msg.Write(int32_t(end - first));
    for (int32_t i = first; i < end; ++i)
        msg << m_friendNames[size_t(i)];
    StateNetSend(msg, 0);
}

void CStateSuperStar::OnFriendPageAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    const int32_t count = BoundCount(msg, ReadI32(msg), af::kFriendCompanySize, "CStateSuperStar::OnFriendPageAck");
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    for (int32_t i = 0; i < count; ++i) {
        CompanyRecord record;
        const std::string name = af::ReadFriendName(msg, "CStateSuperStar::OnFriendPageAck");
        std::snprintf(record.name, sizeof record.name, "%s", name.c_str());
        record.level = ReadI32(msg);
        record.customerKinds = ReadI32(msg);
        // These two arrive in reverse order, index 1 before index 0; swapping the reads would swap
        // the values.
        record.further[1] = ReadI32(msg);
        record.further[0] = ReadI32(msg);
        msg.Read(record.sex);
        msg.Read(record.furtherByte);
        // First the five body slots, then the list of items, which may overwrite them.
        for (int slot : af::kAvatarSlots)
            record.avatar[slot] = ReadI32(msg);
        const int32_t items = BoundCount(msg, ReadI32(msg), 4, "CStateSuperStar::OnFriendPageAck");
        for (int32_t k = 0; k < items; ++k) {
            const int32_t item = ReadI32(msg);
            // Ids from the server are looked up, never added to the table.
            const int32_t slot = GetDressTable().FindOrEmpty(item).m_nPartCode % 100;
            if (slot >= 0 && slot < int32_t(std::size(record.avatar)))
                record.avatar[slot] = item;
        }
        // Tested once after all the fields, before the company is stored: companies read earlier
        // stay, the broken one is dropped.
        if (msg.HasError()) {
            LogBad("CStateSuperStar::OnFriendPageAck", "company list past the body: stops at " + std::to_string(i));
            break;
        }
        if (record.customerKinds < 0 || record.customerKinds > kMaxCustomerKinds) {
            LogBad("CStateSuperStar::OnFriendPageAck", "customer kinds " + std::to_string(record.customerKinds) + " outside 0-" +
                                                            std::to_string(kMaxCustomerKinds) + ": none");
            // The company is still listed, only without customer kinds.
            record.customerKinds = 0;
        }
        if (holder)
            holder->AddFriendCompany(record);
    }
    ShowFriendPage();
    Show("Win_HelpStudy", false);
}

// Rebuilds the rows from stored data in four steps: clear all rows, set the page label and
// buttons, fill the rows that have data, and swap the button groups. Clearing first matters
// because a row that is skipped later must not keep the last page's friend.
void CStateSuperStar::ShowFriendPage()
{
    SetCurrentPackage(af::kAvatarPackage);
    // 1.
    for (int j = 0; j < kFriendEntries; ++j) {
        Show(FindF("FriendAvt_%d", j), false);
        lobbyui::Enable(FindF("FriendCheck_%d", j), false);
        lobbyui::SetText(FindF("FriendName_%d", j), "");
        if (auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(FindF("FriendCheck_%d", j)))
            check->SetCheck(false);
        // With -1 and no name, a click on an empty row is turned away by OnFriendChecked.
        m_entryIndex[j] = -1;
        m_entryNames[j].clear();
    }
    // 2.
    CSuperStarData* data = CSuperStarData::Get();
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    if (!data)
        return;
    CopyFriendNames();
    const int32_t page = data->GetFriendPage();
    const int32_t total = int32_t(m_friendNames.size());
    // Rounds up: 14 friends make two pages, 15 make three.
    const int32_t pages = (total + kFriendEntries - 1) / kFriendEntries;
    lobbyui::SetText("Page_Label", Format("%d / %d", page + 1, pages));
    lobbyui::Enable("Pre_btn", page > 0);
    lobbyui::Enable("Next_btn", page < pages - 1);
    // 3.
    int32_t first = 0, end = 0;
    data->GetFriendPageRange(first, end);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    for (int j = 0; j < kFriendEntries; ++j) {
        const int32_t index = first + j;
        // Two limits, as the friend list may have become shorter since the range was stored.
        if (index >= end || index >= total)
            break;
        const std::string& name = m_friendNames[size_t(index)];
        CompanyRecord company;
        const CPlayerInfo* stored = players ? players->FindPlayer(name.c_str()) : nullptr;
        // A friend without a record or a company leaves its row blank; the friends after it keep
        // their rows.
        if (!stored || !holder || !holder->FindFriendCompany(name, company))
            continue;
        // A copy: the friend's own record keeps its clothes.
        CPlayerInfo record = *stored;
        af::DressForView(record, company);
        // A company of level 0 is shown, but its check box stays disabled and it cannot be
        // visited.
        ShowFriendEntry(record, j, index, company.level != 0);
    }
    // 4.
    Show("Win_SuperStarBtnLst1", false);
    Show("Friend_btn", false);
    Show("Win_SuperStarBtnLst2", true);
    Show("Back_btn", true);
}

// Fills one row and remembers which friend it stands for. The index and the name are stored
// together so that OnFriendChecked can compare them with the list later.
void CStateSuperStar::ShowFriendEntry(const CPlayerInfo& record, int j, int index, bool enabled)
{
    if (j < 0 || j >= kFriendEntries)
        return;
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindF("FriendAvt_%d", j))) {
        SetCurrentPackage(af::kAvatarPackage);
        show->SetAvatar(CreatePlayerAvatar(record, false, true, false), record.m_gender);
        af::SetView(show);
        show->SetVisible(true);
    }
    const std::string name(record.m_name, strnlen(record.m_name, sizeof record.m_name));
    m_entryIndex[j] = index;
    m_entryNames[j] = name;
    lobbyui::Enable(FindF("FriendCheck_%d", j), enabled);
    lobbyui::SetText(FindF("FriendName_%d", j), name);
    // Ticks the row of the company now on the screen, so during a visit the page marks the visited
    // friend.
    if (name == af::ShownName())
        if (auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(FindF("FriendCheck_%d", j)))
            check->SetCheck(true);
}

void CStateSuperStar::OnPrevPage(int, Ctl2D::ICtlInput*, int)
{
    CSuperStarData* data = CSuperStarData::Get();
    if (!data || data->GetFriendPage() <= 0)
        return;
    data->SetFriendPage(data->GetFriendPage() - 1);
    RequestFriendPage();
}

void CStateSuperStar::OnNextPage(int, Ctl2D::ICtlInput*, int)
{
    CSuperStarData* data = CSuperStarData::Get();
    // On page 1 with 14 friends, (1 + 1) * 7 reaches 14, so there is no further page. The test
    // repeats what the disabled button already says, since the friend count may have changed since
    // then.
    if (!data || (data->GetFriendPage() + 1) * kFriendEntries >= data->GetFriendCount())
        return;
    data->SetFriendPage(data->GetFriendPage() + 1);
    RequestFriendPage();
}

// The sender is compared by pointer with each row's check box; a sender that is none of them does
// nothing.
void CStateSuperStar::OnFriendCheck(int, Ctl2D::ICtlInput* sender, int)
{
    for (int j = 0; j < kFriendEntries; ++j)
        if (sender && FindF("FriendCheck_%d", j) == dynamic_cast<Ctl2D::CCtlBase*>(sender))
            OnFriendChecked(j);
}

// Starts a visit: the friend's company is copied over the shown one and the screen is then left
// for itself, so it is built again with the new data. All checks come before the first copied
// field, so a refused visit leaves the shown company whole.
void CStateSuperStar::OnFriendChecked(int j)
{
    if (j < 0 || j >= kFriendEntries)
        return;
    const int32_t index = m_entryIndex[j];
    // The list may have changed since the page was shown.
    if (index < 0 || index >= int32_t(m_friendNames.size()) || m_friendNames[size_t(index)] != m_entryNames[j]) {
        LogBad("CStateSuperStar::OnFriendChecked", "entry " + std::to_string(j) + " names no listed friend: no visit");
        return;
    }
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    CompanyRecord* shown = Company();
    CompanyRecord friendCompany;
    if (!holder || !shown || !holder->FindFriendCompany(m_entryNames[j], friendCompany))
        return;
    // From here on ShownName gives the friend's name, and the stars and the help requests go by
    // that owner.
    std::memcpy(shown->name, friendCompany.name, sizeof shown->name);
    shown->starCoins = friendCompany.starCoins;
    shown->level = friendCompany.level;
    shown->experience = friendCompany.experience;
    shown->satisfaction = friendCompany.satisfaction;
    shown->evaluation = friendCompany.evaluation;
    shown->customerValue = friendCompany.customerValue;
    shown->detectorLevel = friendCompany.detectorLevel;
    shown->academyLevel = friendCompany.academyLevel;
    shown->researchLevel = friendCompany.researchLevel;
    shown->researching = friendCompany.researching;
    std::copy(std::begin(friendCompany.avatar), std::begin(friendCompany.avatar) + 11, shown->avatar);
    shown->customerKinds = friendCompany.customerKinds;
    shown->sex = friendCompany.sex;
    shown->furtherByte = friendCompany.furtherByte;
    // Makes the check boxes act as a single choice: the clicked row is ticked, the others are
    // cleared.
    for (int k = 0; k < kFriendEntries; ++k)
        if (auto* check = dynamic_cast<Ctl2D::CCtl3StateButton*>(FindF("FriendCheck_%d", k)))
            check->SetCheck(k == j);
    m_keep = 1;
    lobbyui::Notice(0, "");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    // Naming this same state as the next one is what rebuilds the screen.
    m_nextState = kStateId;
    m_leave = 1;
    m_background = 1;
}

// Leaves and enters the same state as a visit does, but copies no company and leaves m_keep and
// m_background untouched.
void CStateSuperStar::OnBackButton(int, Ctl2D::ICtlInput*, int)
{
    lobbyui::Notice(0, "");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    m_nextState = kStateId;
    m_leave = 1;
}

// ---- the visited company's stars ----

void CStateSuperStar::OnCompanyStarsAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    CTimerTable* timers = Timers();
    // The old production countdowns are dropped before new ones are added for the stars in this
    // list; otherwise both would run.
    if (timers)
        timers->ResetGroup(kGroupProduction);
    const int32_t count = BoundCount(msg, ReadI32(msg), af::kCompanyStarSize, "CStateSuperStar::OnCompanyStarsAck");
    const std::string owner = af::ShownName();
    // True only during a visit; an empty company name does not count as one.
    const bool another = !owner.empty() && owner != OwnName();
    CSuperStarData* data = CSuperStarData::Get();
    for (int32_t i = 0; i < count; ++i) {
        auto star = std::make_unique<SuperStarInfo>();
        star->id = ReadI32(msg);
        const std::string name = af::ReadFriendName(msg, "CStateSuperStar::OnCompanyStarsAck");
        std::snprintf(star->name, sizeof star->name, "%s", name.c_str());
        star->level = ReadI32(msg);
        star->sex = ReadI32(msg);
        star->state = ReadI32(msg);
        star->productKind = ReadI32(msg);
        star->output = ReadI32(msg);
        star->countdownSeconds = ReadI32(msg);
        for (int slot : af::kAvatarSlots)
            star->itemSlots[slot] = ReadI32(msg);
        const int32_t items = BoundCount(msg, ReadI32(msg), 8, "CStateSuperStar::OnCompanyStarsAck");
        for (int32_t k = 0; k < items; ++k) {
            // Kinds 0 to 3 go to the slots 1, 2, 3 and 5 through the same table as the body slots:
            // 103 becomes 3 and lands in slot 5. For other kinds the item has already been read,
            // so the next pair still starts at the right place.
            const int32_t kind = ReadI32(msg) % 100;
            const int32_t item = ReadI32(msg);
            if (kind >= 0 && kind <= 3)
                star->itemSlots[af::kAvatarSlots[kind]] = item;
        }
        // Comes before the timer and the list, so a star that is cut off gets neither a countdown
        // nor an entry.
        if (msg.HasError()) {
            LogBad("CStateSuperStar::OnCompanyStarsAck", "star list past the body: stops at " + std::to_string(i));
            break;
        }
        star->bodyValue = star->sex == 1 ? 110 : 90;
        // Must stay ahead of the std::move below, because it still reads the star. The countdown
        // is started for own stars too, even though they are not added here.
        if (star->state == kStarProducing && star->countdownSeconds > 0 && timers)
            timers->AddCountdown(kGroupProduction, new StarProductionKey(owner, star->id), uint32_t(star->countdownSeconds));
        // The own stars come with the player's own information.
        if (another && data)
            data->AddStar(owner, std::move(star));
    }
    // The help window over the first studying star.
    if (data && data->CountStarsInState(owner, kStarStudying) > 0) {
        Show("Win_HelpStudy", true);
        ShowHelpStar(data->GetStarInStateAt(owner, kStarStudying, 0));
    }
    RefreshProduceButtons();
    m_activeCustomers = kVisitCustomers;
    BuildStreetStars();
    m_kindsFromCompany = 1;
    // Only the places for which DrawCustomerKind succeeds get a customer, with the kind and
    // purchase level it left in m_customers.
    for (int i = 0; i < kVisitCustomers; ++i)
        if (DrawCustomerKind(i))
            SpawnCustomer(m_customers[i].kind, i, m_customers[i].purchaseLevel);
    Show("Win_SuperStarBtnLst1", false);
    // Comes last because it sets the button groups for the friends page and ticks the visited
    // friend.
    ShowFriendPage();
}

// A null star leaves the window as it is, so the left and right buttons do nothing at the end of
// the row.
void CStateSuperStar::ShowHelpStar(const SuperStarInfo* star)
{
    if (!star)
        return;
    if (auto* head = dynamic_cast<Ctl2D::CCtlAvtShow*>(Find("Friend_Head"))) {
        CSuperStarData::BuildStarAvatar(head, *star);
        // The avatar has been built by now; the package used for it must not stay selected for
        // later loads.
        ResetCurrentPackage();
        af::SetView(head);
    }
    lobbyui::SetText("Star_Name", std::string(star->name, strnlen(star->name, sizeof star->name)));
}

void CStateSuperStar::OnHelpLeft(int, Ctl2D::ICtlInput*, int)
{
    if (CSuperStarData* data = CSuperStarData::Get())
        ShowHelpStar(data->PrevStarInState(af::ShownName()));
}

void CStateSuperStar::OnHelpRight(int, Ctl2D::ICtlInput*, int)
{
    if (CSuperStarData* data = CSuperStarData::Get())
        ShowHelpStar(data->NextStarInState(af::ShownName()));
}

// Asks for help for the star on which the data's cursor stands in the shown company.
void CStateSuperStar::OnHelpStudy(int, Ctl2D::ICtlInput*, int)
{
    CSuperStarData* data = CSuperStarData::Get();
    const std::string owner = af::ShownName();
    const SuperStarInfo* star = data ? data->GetStateCursorStar(owner) : nullptr;
    if (!star)
        return;
    CMsg msg(kMsgHelpStudy);
    msg << owner << std::string(star->name, strnlen(star->name, sizeof star->name));
    StateNetSend(msg, 1);
    // Blocked until the answer comes: moving on or asking again meanwhile would part the shown
    // star from the one being helped. OnHelpStudyAck unblocks them.
    for (const char* name : {"Left_btn", "Right_btn", "HelpStudy_btn"})
        lobbyui::Enable(name, false);
}

void CStateSuperStar::OnHelpStudyAck(CMsg& msg)
{
    // Done before anything is read, so that even a short or refused answer gives the buttons back.
    for (const char* name : {"Left_btn", "Right_btn", "HelpStudy_btn"})
        lobbyui::Enable(name, true);
    const int32_t result = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnHelpStudyAck"))
        return;
    std::string name;
    // Only a finished study, by this help or already before it, leaves the switch with break and
    // goes on to drop the star. The other results return and leave the shown star in place.
    switch (result) {
    case 0: {
        uint8_t finished = 0;
        msg.Read(finished);
        name = af::ReadFriendName(msg, "CStateSuperStar::OnHelpStudyAck");
        if (Short(msg, "CStateSuperStar::OnHelpStudyAck"))
            return;
        PlayBonusEffect(1);
        // The star is still studying, so it stays in the window and can be helped again.
        if (!finished) {
            lobbyui::Notice(1, Format("多谢帮助！(%s缩短了10分钟学习时间)", name.c_str()));
            return;
        }
        lobbyui::Notice(1, Format("由于你的帮助，%s顺利完成了学习！", name.c_str()));
        break;
    }
    case 1:
        name = af::ReadFriendName(msg, "CStateSuperStar::OnHelpStudyAck");
        if (Short(msg, "CStateSuperStar::OnHelpStudyAck"))
            return;
        lobbyui::Notice(1, "该明星已经学习完毕");
        break;
    case 3: lobbyui::Notice(1, "今天该好友处获得的满意值已满，不能再帮助该好友"); return;
    case 6: lobbyui::Notice(1, "满意度已到上限！不能帮助好友！"); return;
    default: return;
    }
    // The common ending: the next studying star, else the one before; the helped star goes.
    CSuperStarData* data = CSuperStarData::Get();
    if (!data)
        return;
    const std::string owner = af::ShownName();
    // The neighbour is looked up while the helped star is still in the list; after the removal the
    // walk would have lost its starting point.
    const SuperStarInfo* next = data->NextStarInState(owner);
    if (!next)
        next = data->PrevStarInState(owner);
    if (next) {
        ShowHelpStar(next);
    } else {
        if (auto* head = dynamic_cast<Ctl2D::CCtlAvtShow*>(Find("Friend_Head")))
            head->Clear();
        lobbyui::SetText("Star_Name", "");
        // The helped star is still counted, so a count of 1 means that no other is left and the
        // window closes.
        Show("Win_HelpStudy", data->CountStarsInState(owner, kStarStudying) > 1);
    }
    // Removed last and by the name from the answer, not by the cursor, which may already stand on
    // the neighbour.
    data->RemoveStar(owner, name);
}
