// The agency screen's message switch and its own answers: the company and its status poll,
// satisfaction, the company upgrade, customer kinds and serving, study, research, building
// upgrades and the street. Every answer starts with a result; a result a handler does not list
// changes nothing. A body shorter than its fields is logged and changes nothing.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/superstar/StarAgencyTimers.h"
#include "state/superstar/StateSuperStar.h"
#include "system/base/LogMgr.h"
#include "system/services/TimerTable.h"
#include "ui/UIDialog.h"

using lobbyui::Find;
using lobbyui::Show;
using namespace staragency;

#include "state/superstar/StarAgencyRead.h"

using namespace staragency::read;

// Takes one server message and picks the handler by its number. Clear is called before the handler
// and again before the dialog, so both read the same body from its first field. The state goes
// first because the dialog then works on updated records. A dialog that the handler itself has
// just opened also gets this message, because m_dialog is tested after the switch. A number with
// no case still reaches the dialog.
void CStateSuperStar::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgCompanyInfoAck: OnCompanyInfoAck(*msg); break;
    case kMsgAcademyInfoAck: OnAcademyInfoAck(*msg); break;
    case kMsgStudyNotice: OnStudyNotice(*msg); break;
    case kMsgResearchRoomAck: OnResearchRoomAck(*msg); break;
    case kMsgResearchAck: OnResearchAck(*msg); break;
    case kMsgShelvesAck: OnShelvesAck(*msg); break;
    case kMsgStudyDoneAck: OnStudyDoneAck(*msg); break;
    case kMsgCustomerKindsAck: OnCustomerKindsAck(*msg); break;
    case kMsgCustomerServeAck: OnCustomerServeAck(*msg); break;
    case kMsgCompanyStatusAck: OnCompanyStatusAck(*msg); break;
    case kMsgUpgradeTimersAck: OnUpgradeTimersAck(*msg); break;
    case kMsgCompanyUpgradeAck: OnCompanyUpgradeAck(*msg); break;
    case kMsgResearchDoneAck: OnResearchDoneAck(*msg); break;
    case kMsgUpgradeDoneAck: OnUpgradeDoneAck(*msg); break;
    case kMsgStreetAck: OnStreetAck(*msg); break;
    case kMsgSatisfaction: OnSatisfactionAck(*msg); break;
    case kMsgSatisfactionBuyAck: OnSatisfactionBuyAck(*msg); break;
    case kMsgProductionListAck: OnProductionListAck(*msg); break;
    case kMsgProductionStarted: OnProductionStarted(*msg); break;
    case kMsgProductionDoneAck: OnProductionDoneAck(*msg); break;
    case kMsgSpeedUpAck: OnSpeedUpAck(*msg); break;
    case kMsgHarvestAck: OnHarvestAck(*msg); break;
    case kMsgHarvestDiscardAck: OnHarvestDiscardAck(*msg); break;
    case kMsgFriendListAck: OnFriendListAck(*msg); break;
    case kMsgFriendPageAck: OnFriendPageAck(*msg); break;
    case kMsgCompanyStarsAck: OnCompanyStarsAck(*msg); break;
    case kMsgHelpStudyAck: OnHelpStudyAck(*msg); break;
    default: break;
    }
    // The open dialog reads every message from its start, after the state.
    if (m_dialog) {
        msg->Clear();
        m_dialog->OnNetMsg(msg);
    }
}

// ---- company ----

void CStateSuperStar::OnCompanyInfoAck(CMsg& msg)
{
    // The opening chain starts here: this answer asks for the upgrade timers, their answer asks
    // for the research room, and that one asks for the academy, the production list and the
    // shelves.
    if (ReadI32(msg) != 0)
        return;
    auto record = std::make_unique<CompanyRecord>();
    record->starCoins = ReadI32(msg);
    record->level = ReadI32(msg);
    record->experience = ReadI32(msg);
    record->satisfaction = ReadI32(msg);
    record->evaluation = ReadI32(msg);
    // The fields go into a fresh record first, so a short body leaves the company held until now
    // untouched.
    if (Short(msg, "CStateSuperStar::OnCompanyInfoAck"))
        return;
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    if (!holder)
        return;
    const std::string own = OwnName();
    // The name is cut to the field size less one byte, which leaves room for the closing zero.
    // GbkCutLength picks the cut because a GBK character may take two bytes and must not be split.
    std::snprintf(record->name, sizeof record->name, "%s", own.substr(0, GbkCutLength(own.c_str(), own.size(), sizeof record->name - 1)).c_str());
    // The plain pointer is taken before the move, as the unique_ptr is empty afterwards. The
    // holder owns the record from then on, and BuildScene and ShowCompanyInfo run once it is in
    // place.
    CompanyRecord* company = record.get();
    holder->SetCompany(std::move(record));
    BuildScene();
    ShowCompanyInfo();
    StateNetSend(CMsg(kMsgUpgradeTimers), 0);
    StateNetSend(CMsg(kMsgCustomerKinds), 0);
    ShowLevelProgress(*company);
}

void CStateSuperStar::OnCompanyStatusAck(CMsg& msg)
{
    // The poll goes on whatever the answer says.
    if (CTimerTable* timers = Timers())
        timers->SetCountdown(kGroupPoll, kPollSeconds);
    if (ReadI32(msg) != 0)
        return;
    uint8_t levelUp = 0;
    msg.Read(levelUp);
    const int32_t customerValue = ReadI32(msg);
    const int32_t coins = ReadI32(msg);
    const int32_t experience = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnCompanyStatusAck"))
        return;
    // The check stands before the first write and before the shelves are read, so a status that
    // arrives with no company changes nothing but the poll countdown.
    CompanyRecord* company = Company();
    if (!company) {
        LogBad("CStateSuperStar::OnCompanyStatusAck", "no company shown: status ignored");
        return;
    }
    company->starCoins = coins;
    company->experience = experience;
    // The shelf data follows the fixed fields in the same body, so it can only be read after them.
    // OnShelvesAck uses the same reader for a body that holds a result and the shelves.
    ReadShelves(msg);
    // The value must be stored before UpdateCustomerCount runs, which follows from the new status.
    company->customerValue = customerValue;
    UpdateCustomerCount();
    // The answer carries only a flag for a level gained, not the new level. The level is counted
    // up here, for example from 4 to 5, and the label and effect follow. Coins and experience, by
    // contrast, are replaced by the server's totals.
    if (levelUp) {
        company->level = lobbyui::WrapAdd(company->level, 1);
        lobbyui::SetText("CompanyLevel", std::to_string(company->level));
        Show("UpgradeEffect", true);
        lobbyui::RestartEffects(Find("UpgradeEffect"));
    }
}

void CStateSuperStar::OnSatisfactionAck(CMsg& msg)
{
    // No result code is read here: the first field is already the satisfaction. It replaces the
    // old value and is not added to it.
    const int32_t satisfaction = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnSatisfactionAck"))
        return;
    if (CompanyRecord* company = Company())
        company->satisfaction = satisfaction;
}

void CStateSuperStar::OnSatisfactionBuyAck(CMsg& msg)
{
    switch (ReadI32(msg)) {
    case 0: {
        uint8_t flag = 0;
        // The flag byte has to be read to bring the read position to the coins behind it.
        msg.Read(flag);
        const int32_t mCoins = ReadI32(msg);
        const int32_t satisfaction = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnSatisfactionBuyAck"))
            return;
        // Both numbers are new totals, so they overwrite the stored ones. Company and player are
        // checked apart, so a missing one does not keep the other from being updated.
        if (CompanyRecord* company = Company())
            company->satisfaction = satisfaction;
        if (CPlayerInfo* own = OwnPlayer())
            own->m_mCoins = mCoins;
        lobbyui::Notice(1, lobbyui::Format("购买成功, 当前满意度为:%d, 当前M币为:%d", satisfaction, mCoins));
        break;
    }
    case 1: lobbyui::Notice(1, "M币不足"); break;
    case 2: lobbyui::Notice(1, "数据库错误"); break;
    case 3: lobbyui::Notice(1, "类型错误"); break;
    default: break;
    }
}

void CStateSuperStar::OnCompanyUpgradeAck(CMsg& msg)
{
    // The dialog that asked reads the answer itself.
    if (m_dialog)
        return;
    switch (ReadI32(msg)) {
    case -1: lobbyui::Notice(1, "星币不足！"); break;
    case 0:
        lobbyui::Notice(1, "升级成功！");
        lobbyui::PlayStateEffect(kUpgradeSound);
        // The shelves are asked for again after the upgrade, and OnShelvesAck takes in the answer.
        StateNetSend(CMsg(kMsgShelves), 0);
        break;
    default: break;
    }
}

// ---- shelves and customers ----

void CStateSuperStar::OnShelvesAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    ReadShelves(msg);
}

void CStateSuperStar::OnCustomerKindsAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    // The count comes from the body, so it is checked against the bytes left before the loop
    // trusts it. Each entry reads three 32-bit numbers, 12 bytes in all.
    const int32_t count = BoundCount(msg, ReadI32(msg), kCustomerKindSize, "CStateSuperStar::OnCustomerKindsAck");
    // The new list replaces the old one as a whole, so an answer with a count of 0 leaves no
    // kinds. If a number comes twice, the later entry stays.
    m_kinds.clear();
    for (int32_t i = 0; i < count; ++i) {
        CustomerKind kind;
        kind.number = ReadI32(msg);
        kind.value = ReadI32(msg);
        kind.purchaseLevel = ReadI32(msg);
        m_kinds[kind.number] = kind;
    }
    // The walking customers take kinds of the new list.
    for (int i = 0; i < m_activeCustomers && i < kCustomerPool; ++i)
        if (DrawCustomerKind(i))
            SpawnCustomer(m_customers[i].kind, i, m_customers[i].purchaseLevel);
    BuildStreetStars();
}

void CStateSuperStar::OnCustomerServeAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    const int32_t position = ReadI32(msg);
    const int32_t value = ReadI32(msg);
    const int32_t level = ReadI32(msg);
    uint8_t opened = 0;
    msg.Read(opened);
    if (Short(msg, "CStateSuperStar::OnCustomerServeAck"))
        return;
    // The position is used as an index into m_customers, so valid values run from 0 to
    // kCustomerPool - 1. The test must come before the reference is taken.
    if (position < 0 || position >= kCustomerPool) {
        LogBad("CStateSuperStar::OnCustomerServeAck", "customer " + std::to_string(position) + " outside the pool: ignored");
        return;
    }
    AgencyCustomer& customer = m_customers[position];
    customer.value = value;
    customer.purchaseLevel = level;
    customer.newKind = opened;
    m_newCustomer = opened;
    if (!opened)
        return;
    // A newly opened kind is not in m_kinds yet. Asking for the list again brings it in, and
    // OnCustomerKindsAck then draws new kinds for the walking customers.
    StateNetSend(CMsg(kMsgCustomerKinds), 0);
    lobbyui::Notice(1, "恭喜你，开启新顾客了！");
    // The notice may be answered after this state is gone. The callback holds a weak pointer to
    // m_alive and tests it first, so the captured this is not touched once the state has been
    // destroyed.
    std::weak_ptr<bool> alive = m_alive;
    lobbyui::OnNoticeResult([this, alive](int code) {
        if (!alive.expired() && code == 3)
            OpenCustomerDlgIfNone();
    });
}

// ---- study (group 4) ----

void CStateSuperStar::OnAcademyInfoAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    const int32_t level = ReadI32(msg);
    int32_t count = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnAcademyInfoAck"))
        return;
    if (CompanyRecord* company = Company())
        company->academyLevel = level;
    CTimerTable* timers = Timers();
    // The group is emptied before the list is read, so a study that is no longer listed does not
    // keep an old countdown.
    if (timers)
        timers->ResetGroup(kGroupStudy);
    // Each entry holds at least an empty name and three numbers.
    count = BoundCount(msg, count, 2 + 12, "CStateSuperStar::OnAcademyInfoAck");
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = ReadName(msg);
        const int32_t hours = ReadI32(msg);
        const int32_t remaining = ReadI32(msg);
        const int32_t kind = ReadI32(msg);
        // The error is tested after the whole entry is read and before it is used, so a half-read
        // entry is dropped. Entries already taken over stay, and the button below is still
        // enabled.
        if (msg.HasError()) {
            LogBad("CStateSuperStar::OnAcademyInfoAck", "study list past the body: stops at " + std::to_string(i));
            break;
        }
        SuperStarInfo* star = OwnStar(name);
        // All four fields have been read by now, so skipping an unknown star leaves the read
        // position at the next entry.
        if (!star)
            continue;
        star->studyHours = hours;
        star->studyKind = kind;
        star->countdownSeconds = remaining;
        // A negative time is raised to 0 before the cast. Without that, -5 would turn into
        // 4294967291 seconds.
        if (timers)
            timers->AddCountdown(kGroupStudy, new StarStudyKey(name), uint32_t(std::max(remaining, 0)));
    }
    lobbyui::Enable("School_btn", true);
}

void CStateSuperStar::OnStudyDoneAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    const std::string name = ReadName(msg);
    const int32_t remaining = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnStudyDoneAck"))
        return;
    if (remaining > 0) {
        if (CTimerTable* timers = Timers()) {
            timers->ResetGroup(kGroupStudy);
            timers->AddCountdown(kGroupStudy, new StarStudyKey(name), uint32_t(remaining));
        }
        return;
    }
    // Experience is read only when no time remains, so the body has two possible lengths. That is
    // why the length is checked a second time after this field.
    const int32_t experience = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnStudyDoneAck"))
        return;
    if (SuperStarInfo* star = OwnStar(name)) {
        star->experience = experience;
        star->countdownSeconds = 0;
        if (CSuperStarData* data = CSuperStarData::Get())
            data->SetStarState(OwnName(), name, kStarIdle);
    }
    // The study change is announced even when the star is not found among the player's own.
    NotifyStudyChanged();
}

void CStateSuperStar::OnStudyNotice(CMsg& msg)
{
    const int32_t result = ReadI32(msg);
    if (result != 0 && result != 1)
        return;
    const std::string name = ReadName(msg);
    // Experience is part of the body only for result 1, a finished study. Reading it for result 0
    // would run past the end and make a valid notice look short.
    const int32_t experience = result == 1 ? ReadI32(msg) : 0;
    if (Short(msg, "CStateSuperStar::OnStudyNotice"))
        return;
    // The key on the stack lives until the method returns, long enough for the shorten and remove
    // calls below to find the star's countdown.
    StarStudyKey key(name);
    CTimerTable* timers = Timers();
    if (result == 0) {
        // Helped by a friend: the study ends ten minutes sooner.
        if (timers)
            timers->ShortenCountdown(kGroupStudy, kStudyNoticeSeconds, &key);
        return;
    }
    if (SuperStarInfo* star = OwnStar(name)) {
        star->experience = experience;
        star->countdownSeconds = 0;
        if (CSuperStarData* data = CSuperStarData::Get())
            data->SetStarState(OwnName(), name, kStarIdle);
    }
    // The study is over by the server's word, so the star's countdown is taken out and cannot run
    // down later for a finished study. This happens even if the star was not found.
    if (timers)
        timers->RemoveCountdown(kGroupStudy, &key);
    NotifyStudyChanged();
}

// ---- research (group 6) ----

void CStateSuperStar::OnResearchRoomAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    const int32_t level = ReadI32(msg);
    std::vector<int32_t> levels;
    // The body gives no count of its own: one level is read for each row of the technology table.
    // The table must therefore be loaded before this answer comes, which OnUpgradeTimersAck does
    // before it sends the request. With a wrong row count the two fields after the levels would be
    // read from the wrong place.
    for (size_t i = 0; i < m_techTable.GetCount(); ++i)
        levels.push_back(ReadI32(msg));
    const int32_t researching = ReadI32(msg);
    const int32_t remaining = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnResearchRoomAck"))
        return;
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    if (CompanyRecord* company = Company()) {
        company->researchLevel = level;
        holder->AddTechnologySteps(m_techTable, levels);
        company->researching = researching;
    }
    // With 0 or less remaining no countdown is started, and the requests below go out all the
    // same.
    if (remaining > 0)
        if (CTimerTable* timers = Timers())
            timers->SetCountdown(kGroupResearch, uint32_t(remaining));
    lobbyui::Enable("Develop_btn", true);
    lobbyui::Enable("Detective_btn", true);
    StateNetSend(CMsg(kMsgAcademyInfo), 0);
    StateNetSend(CMsg(kMsgProductionList), 0);
    StateNetSend(CMsg(kMsgShelves), 0);
}

// Shared end of a research. OnResearchAck passes true because the countdown may still be running
// when it finishes the work. OnResearchDoneAck passes false and leaves the countdown alone.
void CStateSuperStar::FinishResearch(bool removeCountdown)
{
    if (removeCountdown)
        if (CTimerTable* timers = Timers())
            timers->RemoveDefaultCountdown(kGroupResearch);
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const CompanyRecord* company = Company();
    // The index is copied before AdvanceTechnology works on the company, so a change to the record
    // there cannot alter it. The stored number counts from 1: researching 3 gives index 2, and no
    // company gives -1.
    const int32_t index = company ? company->researching - 1 : -1;
    // The notice names the technology's place in the list (the research room redraws that
    // row), not the table row of its new level.
    if (holder && holder->AdvanceTechnology(m_techTable))
        NotifyTechAdvanced(index);
    StateNetSend(CMsg(kMsgShelves), 0);
}

void CStateSuperStar::OnResearchAck(CMsg& msg)
{
    switch (ReadI32(msg)) {
    case 0: {
        const int32_t mCoins = ReadI32(msg);
        const int32_t remaining = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnResearchAck"))
            return;
        if (CPlayerInfo* own = OwnPlayer())
            own->m_mCoins = mCoins;
        // Time left means the research goes on, so the countdown is set to the server's figure. At
        // 0 or below the research ends at once.
        if (remaining > 0) {
            if (CTimerTable* timers = Timers())
                timers->SetCountdown(kGroupResearch, uint32_t(remaining));
            return;
        }
        FinishResearch(true);
        break;
    }
    case 1:
        lobbyui::Notice(1, "研发的科技已完成或不存在");
        FinishResearch(true);
        break;
    case 2: lobbyui::Notice(1, "M币不足！"); break;
    default: break;
    }
}

void CStateSuperStar::OnResearchDoneAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    const int32_t remaining = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnResearchDoneAck"))
        return;
    // The server may still count some seconds when it answers. The countdown is then set again to
    // that rest, and the technology does not advance yet.
    if (remaining > 0) {
        if (CTimerTable* timers = Timers())
            timers->SetCountdown(kGroupResearch, uint32_t(remaining));
        return;
    }
    FinishResearch(false);
}

// ---- buildings (groups 0-2) ----

void CStateSuperStar::RequestUpgradeTimers()
{
    // The answer does more than set timers: OnUpgradeTimersAck also loads the technology table and
    // asks for the research room, which sends further requests.
    StateNetSend(CMsg(kMsgUpgradeTimers), 0);
}

void CStateSuperStar::OnUpgradeTimersAck(CMsg& msg)
{
    if (ReadI32(msg) == 0) {
        int32_t remaining[3] = {};
        for (int32_t& r : remaining)
            r = ReadI32(msg);
        // All three times are read before one is used, so a short body starts no countdown. The
        // index is also the timer group: {0, 90, 0} starts 90 seconds in group 1 alone.
        if (!Short(msg, "CStateSuperStar::OnUpgradeTimersAck"))
            if (CTimerTable* timers = Timers())
                for (uint32_t k = 0; k < 3; ++k)
                    if (remaining[k] > 0)
                        timers->SetCountdown(k, uint32_t(remaining[k]));
    }
    // This stands outside the result check, so a refused or short answer still carries the opening
    // chain on. Load has to come before the request because OnResearchRoomAck reads one level per
    // table row.
    m_techTable.Load();
    StateNetSend(CMsg(kMsgResearchRoom), 0);
}

void CStateSuperStar::OnUpgradeDoneAck(CMsg& msg)
{
    if (ReadI32(msg) != 0)
        return;
    const int32_t kind = ReadI32(msg);
    const int32_t remaining = ReadI32(msg);
    if (Short(msg, "CStateSuperStar::OnUpgradeDoneAck"))
        return;
    // The kind serves both as timer group and as index into the three levels below, so it is
    // checked before either use.
    if (kind < 0 || kind > 2) {
        LogBad("CStateSuperStar::OnUpgradeDoneAck", "building kind " + std::to_string(kind) + " outside 0-2: ignored");
        return;
    }
    if (remaining > 0) {
        if (CTimerTable* timers = Timers())
            timers->SetCountdown(uint32_t(kind), uint32_t(remaining));
        return;
    }
    if (CompanyRecord* company = Company()) {
        // The order of the pointers fixes the meaning of the kind: 0 detector, 1 academy, 2
        // research. Kind 1 with an academy level of 2 makes it 3.
        int32_t* levels[3] = {&company->detectorLevel, &company->academyLevel, &company->researchLevel};
        *levels[kind] = lobbyui::WrapAdd(*levels[kind], 1);
    }
    NotifyUpgradeDone(kind);
}

// ---- street ----

void CStateSuperStar::OnStreetAck(CMsg& msg)
{
    switch (ReadI32(msg)) {
    case 0: {
        const std::string name = ReadName(msg);
        const int32_t state = ReadI32(msg);
        if (Short(msg, "CStateSuperStar::OnStreetAck"))
            return;
        // The answer names the star, while the state is set by id. The lookup supplies that id,
        // and a star that is not the player's own ends the handler.
        SuperStarInfo* star = OwnStar(name);
        if (!star)
            return;
        if (CSuperStarData* data = CSuperStarData::Get())
            data->SetStarStateById(star->id, state);
        // The street is rebuilt after the state has been stored, so it can show the change. States
        // other than idle and signing are stored as well but bring no notice.
        BuildStreetStars();
        if (state == kStarIdle)
            lobbyui::Notice(1, lobbyui::Format("明星%s, 已收工,目前处于空闲状态", name.c_str()));
        else if (state == kStarSigning)
            lobbyui::Notice(1, lobbyui::Format("明星%s, 站街成功,请去街上查看", name.c_str()));
        break;
    }
    case 1: lobbyui::Notice(1, "该明星不存在"); break;
    case 2: lobbyui::Notice(1, "明星在其他状态, 只有空闲状态可以参加签售"); break;
    case 3: lobbyui::Notice(1, "签售人数已满(最高4人)"); break;
    default: break;
    }
}
