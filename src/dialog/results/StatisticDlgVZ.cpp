/*
 * Drives a round's results dialog from layout to exit. Create() loads one of two layouts, caches
 * its controls and hides what results must earn; FillPlayerInfo() then writes one player's record
 * into one row, and the first such call starts the clocks. Update() runs the timed parts:
 * StepReveal() walks a numbered sequence of effects and StepPresents() counts down the gift
 * period. Both depend on values FillPlayerInfo() and FillLocalSeat() stored earlier. OnOk() or
 * Leave() ends it by choosing m_nextState, starting the fade and setting m_bClosed. Cached control
 * pointers are valid only while the dialog layer is still this dialog's, so Update(),
 * FillPlayerInfo() and OnEscape() test that first.
 */
#include "dialog/results/StatisticDlgVZ.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticOwner.h"
#include "dialog/results/StatisticPresents.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// Stands in when there is no owner, so Room() can return a reference in either case. The object is
// static: what one ownerless dialog writes there, such as cameraShow, is still there for the next.
SStatisticRoom& FallbackRoomVZ()
{
    static SStatisticRoom room;
    return room;
}

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Gives an empty string when there is no own player. FillPlayerInfo() therefore checks that a
// record's name is not empty before comparing, or a nameless record would count as the local
// player.
std::string OwnName()
{
    const CPlayerInfo* own = Own();
    return own ? StatisRecordName(own->m_name, sizeof own->m_name) : std::string();
}

void Send(uint16_t id, int flag)
{
    StateNetSend(CMsg(id), flag);
}
} // namespace

// Both family results keep their default of 255 here, a value FillLocalSeat() treats as neither
// won nor entitled to an emblem.
CStatisticDlg_VZ::CStatisticDlg_VZ(IStatisticOwner* owner, uint8_t mission) : m_owner(owner), m_mission(mission) {}

CStatisticDlg_VZ::CStatisticDlg_VZ(IStatisticOwner* owner, uint8_t mission, uint8_t familyResult,
                                   uint8_t emblemResult)
    : m_owner(owner), m_mission(mission), m_familyResult(familyResult), m_emblemResult(emblemResult)
{
}

CStatisticDlg_VZ::~CStatisticDlg_VZ()
{
    ReleaseOwnDialogLayer();
}

bool CStatisticDlg_VZ::LeftWithItsScreen()
{
    // The rows' reveal effects run 300 ms apart on the dialog layer's controls: once another
    // screen took the layer they are freed, and the results leave as after OK instead (the fade
    // back to the room, which the owner waits for), touching none of them again.
    const bool open = m_bClosed == 0;
    // The closed flag is read before this test, and Leave() sets it. A later call therefore still
    // returns true but does not leave a second time.
    if (!ScreenGone())
        return false;
    if (open)
        Leave();
    return true;
}

SStatisticRoom& CStatisticDlg_VZ::Room() const
{
    // Not const in effect: the const method hands out a mutable reference, and Create() writes
    // through it.
    return m_owner ? m_owner->StatisticRoom() : FallbackRoomVZ();
}

bool CStatisticDlg_VZ::PetMode() const
{
    CRoomSession* room = CRoomSession::Get();
    return room && (room->vzMode == 7 || room->vzMode == 8);
}

void CStatisticDlg_VZ::SetRevealCount(int n)
{
    // Keeps the count within 0 to kRows, because StepReveal() uses it as the bound when indexing
    // m_rows. A negative count becomes 0, and the reveal then goes on without starting a row
    // effect.
    m_revealCount = n < 0 ? 0 : n > statis::kRows ? statis::kRows : n;
}

// SetOwnerSeat() has to come before this call, since the save button is hidden here from
// m_onlooker, which starts as 1. The layout must be loaded before the first control lookup, and
// FillPlayerInfo() relies on the pointers cached here.
void CStatisticDlg_VZ::Create()
{
    CRoomSession* room = CRoomSession::Get();
    const bool pet = PetMode();
    m_layout = pet ? "Statis\\Statistic_VZ_Pet\\QelStatistic_VZ_Pet.xml" : "Statis\\Statistic_VZ\\QelStatistic_VZ.xml";
    LoadDialogLayout(m_layout);
    SetCurrentPackage("Datas\\UI.bin");
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetAnimPic(pet ? "Statis\\Statistic_VZ_Pet\\Level.an" : "Statis\\Statistic_VZ\\Level.an", &m_grades);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowDialogBackground(false);
    for (const char* name : {"NoticeJar", "Noticeact1", "Noticeact2", "Noticeact3"})
        ShowCtl(FindDlgCtl(name), false);
    m_ok = BindClick("ok", MakeDelegate(this, &CStatisticDlg_VZ::OnOk));
    // Stays disabled until FillPlayerInfo() has filled a row, so the dialog can't be confirmed
    // while it is empty.
    EnableCtl(m_ok, false);
    // Escape presses OK once it can be pressed.
    m_pDefaultCtl = m_ok;
    CCtlBase* save = BindClick("saverecord", MakeDelegate(this, &CStatisticDlg_VZ::OnSaveRecord));
    if (m_onlooker)
        HideOff(save);
    static const char* const kCounts[6] = {"perfect%d", "great%d", "cool%d", "bad%d", "miss%d", "combo%d"};
    for (int n = 1; n <= statis::kRows; ++n) {
        // Control names count from 1 and rows from 0: "nick1" belongs to m_rows[0].
        SRow& r = m_rows[n - 1];
        r.frame = StatisCtlF("Rank%d", n);
        ShowCtl(r.frame, false);
        r.reveal = StatisEffectF("tranwinRank%d", n);
        r.rank = StatisCtlF("rank%d", n);
        r.levelUp = StatisCtlF("levelup%d", n);
        r.nick = StatisCtlF("nick%d", n);
        // The order of kCounts fixes the meaning of each index; the counts array in
        // FillPlayerInfo() must list its values in the same order.
        for (int c = 0; c < 6; ++c)
            r.counts[c] = StatisCtlF(kCounts[c], n);
        r.score = StatisCtlF("score%d", n);
        CCtlBase* level = StatisCtlF("level%d", n);
        StatisText(level, "");
        ShowCtl(level, false);
        r.petScore = StatisCtlF("petscore%d", n);
        r.redS = BindClick(("redbaoS" + std::to_string(n)).c_str(), MakeDelegate(this, &CStatisticDlg_VZ::OnRedBag));
        r.redB = BindClick(("redbaoB" + std::to_string(n)).c_str(), MakeDelegate(this, &CStatisticDlg_VZ::OnRedBag));
        r.rose = BindClick(("GiftRose" + std::to_string(n)).c_str(), MakeDelegate(this, &CStatisticDlg_VZ::OnGift));
        r.chocolate =
            BindClick(("GiftChocolate" + std::to_string(n)).c_str(), MakeDelegate(this, &CStatisticDlg_VZ::OnGift));
        // Present buttons start hidden. FillPlayerInfo() shows them row by row when the event and
        // the player allow it.
        for (CCtlBase* b : {r.redS, r.redB, r.rose, r.chocolate})
            HideOff(b);
        r.head = StatisCtlF("PlayerHead%d", n);
        ShowCtl(r.head, false);
    }
    m_exp = FindDlgCtl("exp");
    m_expAdd = FindDlgCtl("expadd");
    m_expAll = FindDlgCtl("expall");
    for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
        ShowCtl(c, false);
    ShowCtl(FindDlgCtl("YouWin"), false);
    ShowCtl(FindDlgCtl("YouLose"), false);
    // The presents window of events 1 and 2 (this dialog has no rose buttons).
    m_eventKind = Room().eventKind;
    // Copies the stock of presents once. The rest of the dialog works on these copies, and without
    // an own player they stay 0, which makes StepPresents() hide the buttons.
    if (const CPlayerInfo* own = Own()) {
        m_redBagItem = own->m_itemSlots[16].item;
        m_smallBags = own->m_values2[0];
        m_bigBags = own->m_values2[1];
        m_chocolates = own->m_values2[6];
        m_sex = own->m_gender;
    }
    ShowEventNotices(m_eventKind, m_redBagItem, m_smallBags, m_bigBags, m_chocolates, m_sex);
    // Decides once whether the local player holds a seat; without one, FillPlayerInfo() offers no
    // presents in any row.
    m_seated = StatisSeatWithName(OwnName()) != nullptr;
    ShowCtl(FindDlgCtl("timer"), true);
    for (int i = 0; i <= 7; ++i)
        ShowCtl(StatisCtlF("counter%d", i), false);
    m_countStamp = StatisNow();
    // Only event kinds 1 and 2 get a countdown. It starts with "counter7" visible, matching
    // m_countdown, so that StepPresents() can hide the current digit and show the one below it.
    if (m_eventKind == 1 || m_eventKind == 2) {
        m_countdown = 7;
        ShowCtl(StatisCtlF("counter%d", 7), true);
    } else {
        m_countdown = -1;
        ShowCtl(FindDlgCtl("timer"), false);
    }
    ShowCtl(FindDlgCtl("MissionDlg"), false);
    if (!pet) {
        ShowCtl(FindDlgCtl("GetEmblem"), false);
        StatisText(FindDlgCtl("emblemlabel"), "成功夺取对方家族徽章");
        BindClick("emblemok", MakeDelegate(this, &CStatisticDlg_VZ::OnHidePanel));
    }
    ShowCtl(FindDlgCtl("win_lingqu"), false);
    BindClick("close", MakeDelegate(this, &CStatisticDlg_VZ::OnHidePanel));
    ShowCtl(FindDlgCtl("hqian"), false);
    if (pet) {
        StatisBar(FindDlgCtl("pro_exp"), 0, 100, 0);
        StatisCentred(FindDlgCtl("petexp_num"), kStatisPetExpColour);
    }
    CMsg report(4016);
    // This must go out before results are filled in: m_mission still holds the constructor's value
    // here, and FillLocalSeat() later overwrites it with a byte from the record.
    report.Write(uint8_t(0)).Write(m_mission);
    StateNetSend(report, 1);
    if (room)
        room->showTime = 0;
    Room().cameraShow = 0;
    if (m_owner)
        m_owner->SendKeyPressCount();
    const uint16_t channel = room ? room->lineKind : 0;
    // Hiding comes first because FillPlayerInfo() may turn LB_Exp, LB_Honor and LB_Bedge back on
    // under the same channel condition. With no room the channel counts as 0.
    if (channel != kChannelMatch && channel != kChannelStageMatch) {
        for (const char* name : {"acctimes", "gametimes", "acctimes_cohabit", "actname", "meili", "jiazurongyu",
                                 "cishu", "LB_Exp", "LB_Honor", "LB_Bedge", "WinCohabitData", "LBCohabitActSign",
                                 "WinDegreeData", "LBDegreeActSign", "LBWanChengPanShu", "LBDegreePanShuSubOne",
                                 "LBDegreePanShuAddOne"})
            ShowCtl(FindDlgCtl(name), false);
        for (int i = 1; i <= 4; ++i)
            ShowCtl(StatisCtlF("LBCohabit%d", i), false);
        Send(2090, 1);
        Send(2120, 1);
    }
    if (channel < kChannelMatch)
        for (const char* name : {"growvalue", "growvalue1", "growvalue2"})
            ShowCtl(FindDlgCtl(name), false);
}

// Reads the name back from the label, so the row must have been filled before. A row out of range
// or a control that is not a label gives an empty string. The present buttons use this as the
// receiver's name.
std::string CStatisticDlg_VZ::RowName(int row) const
{
    auto* label = row >= 0 && row < statis::kRows ? dynamic_cast<CCtlLabel*>(m_rows[row].nick) : nullptr;
    return label ? label->GetText() : std::string();
}

// Fills one row, and for the local player also the shared controls. The numbered parts depend on
// their order: part 11 reads the emblem permission set in part 7 and the emblem count set in part
// 9. The record is not const because part 2 may change its gender.
void CStatisticDlg_VZ::FillPlayerInfo(CPlayerInfo& record, int row)
{
    if (row < 0 || row >= statis::kRows || LeftWithItsScreen())
        return;
    CRoomSession* room = CRoomSession::Get();
    SRow& r = m_rows[row];
    const std::string name = StatisRecordName(record.m_name, sizeof record.m_name);
    // Two separate tests for "this is me": the seat decides experience, coins and prize, while the
    // name decides presents, emblem panel, award and reminder.
    const bool localSeat = room && record.m_seat == room->localSeat;
    const bool localPlayer = !name.empty() && name == OwnName();
    const uint8_t place = record.m_profileByte2;
    // 1: family bonus labels.
    SStatisticLinks& links = StatisticLinks();
    const uint16_t channel = room ? room->lineKind : 0;
    // The callback is tested before use because it may be unset; the bonus labels then stay
    // hidden.
    if (channel != kChannelMatch && channel != kChannelStageMatch && links.familyEffects) {
        const std::vector<int> effects = links.familyEffects();
        auto has = [&](std::initializer_list<int> ids) {
            for (int e : effects)
                for (int id : ids)
                    if (e == id)
                        return true;
            return false;
        };
        const uint8_t vz = room ? room->vzMode : 0;
        const bool extra = Room().extraMode != 0;
        // For example, effect 605 in mode 3 shows LB_Exp. Effect 602 in the same mode shows
        // nothing unless extraMode is set, because LB_Honor needs the family mode or that flag.
        if (has({605, 610, 613}) && (((vz >= 2 && vz <= 6) || vz == kVzFamilyMode) || extra))
            ShowCtl(FindDlgCtl("LB_Exp"), true);
        if ((vz == kVzFamilyMode || extra) && has({602, 607}))
            ShowCtl(FindDlgCtl("LB_Honor"), true);
        if (vz == kVzFamilyMode && has({614}))
            ShowCtl(FindDlgCtl("LB_Bedge"), true);
    }
    // 2: presents.
    const CPlayerInfo* seatPlayer = StatisSeatWithName(name);
    if (m_seated) {
        if (m_eventKind == 1) {
            // No red bags for oneself or for a player whose place is 255.
            if (place == 255 || localPlayer) {
                HideOff(r.redS);
                HideOff(r.redB);
            } else {
                SetRedBagButtons(r.redS, r.redB, m_redBagItem);
            }
        } else if (m_eventKind == 2 && m_chocolates != 0 && seatPlayer && !localPlayer) {
            // The seated player's gender replaces the one in the record before the comparison.
            // Gifts go only to a different gender: a sender with m_sex 1 gets the rose button,
            // another the chocolate button.
            record.m_gender = seatPlayer->m_gender;
            if (record.m_gender == m_sex) {
                HideOff(r.rose);
                HideOff(r.chocolate);
            } else if (m_sex == 1) {
                ShowOn(r.rose);
                HideOff(r.chocolate);
            } else {
                ShowOn(r.chocolate);
                HideOff(r.rose);
            }
        }
    }
    // 3.
    if (seatPlayer) {
        if (m_owner && r.head)
            m_owner->ShowPlayerHead(r.head, *seatPlayer);
        ShowCtl(r.head, true);
    }
    // 4.
    if (!m_resultsArrived) {
        m_resultsArrived = true;
        m_firstFill = m_stepTimer = StatisNow();
    }
    EnableCtl(m_ok, true);
    ShowCtl(r.frame, true);
    // 5.
    if (PetMode()) {
        StatisNumber(r.petScore, record.m_flagsValue);
        StatisBarValue(FindDlgCtl("pro_exp"), statis::PetBarValue(record.m_miscByte2, record.m_miscValues3[0]));
        char text[32];
        std::snprintf(text, sizeof text, "%d EXP", record.m_miscValues3[0]);
        StatisText(FindDlgCtl("petexp_num"), text);
    }
    // 6.
    StatisNumber(r.rank, place == 255 ? 0 : place);
    ShowCtl(r.rank, !record.m_profileByte1);
    ShowCtl(r.levelUp, record.m_profileByte1 != 0);
    if (record.m_profileByte1)
        StatisSound(36);
    // 7.
    if (localSeat)
        FillLocalSeat(record);
    // 8.
    for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
        StatisNumber(c, 0);
    StatisText(r.nick, name);
    // A colour of 0 means the label keeps the one it has.
    if (const uint32_t colour = statis::TeamNameColour(record.m_roomTeam))
        if (auto* label = dynamic_cast<CCtlLabel*>(r.nick))
            label->SetTextColor(colour);
    // Reorders the record's values to match kCounts. Index 1 is left out because it is the score,
    // written in part 10.
    const int32_t counts[6] = {record.m_statValues[2], record.m_statValues[5], record.m_statValues[3],
                               record.m_statValues[4], record.m_statValues[6], record.m_statValues[0]};
    for (int c = 0; c < 6; ++c)
        StatisNumber(r.counts[c], counts[c]);
    // 9.
    if (localSeat) {
        m_emblemId = record.m_resultShorts[0];
        m_emblemCount = record.m_resultShorts[1];
        // The earned coins sit in the last worn-item slot. The sum is formed in 64 bits so that
        // adding two large values can't overflow a signed int: 120 earned and 30 extra show 120,
        // 30 and 150.
        const int32_t earned = record.m_wornItems[CPlayerInfo::kWornSlots - 1];
        StatisNumber(FindDlgCtl("G1"), earned);
        StatisNumber(FindDlgCtl("G2"), record.m_wornExtra);
        StatisNumber(FindDlgCtl("G"), static_cast<int32_t>(static_cast<int64_t>(earned) + record.m_wornExtra));
    }
    // 10.
    StatisNumber(r.score, record.m_statValues[1]);
    // 11.
    if (localPlayer) {
        // m_emblemAllowed comes from FillLocalSeat(), so the panel needs the family mode, a
        // nonzero count and a family result that entitles this seat.
        if (room && room->vzMode == kVzFamilyMode && m_emblemCount != 0 && m_emblemAllowed) {
            char text[32];
            std::snprintf(text, sizeof text, "Emblem\\big%d.an", m_emblemId);
            StatisPicture(FindDlgCtl("emblemshow"), text);
            ShowCtl(FindDlgCtl("GetEmblem"), true);
            std::snprintf(text, sizeof text, "X%d", m_emblemCount);
            StatisText(FindDlgCtl("emblemnum"), text);
        }
        if (record.m_statBytes[0] != 0) {
            StatisSound(90);
            // The sound plays for any nonzero award byte, but the notices need an item; 0 from
            // AwardItem() means there is none to announce.
            if (const int32_t item = statis::AwardItem(record.m_statBytes[0]))
                if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                    ui->ShowNotice(10, 0, 0, 0);
                    ui->ShowCheckWhereNotice(item);
                }
        }
        if (record.m_onlineTimeHidden == 0)
            m_reminder.Start(record.m_onlineMinutes);
    }
    // 12.
    if (localSeat && record.m_miscValues1[0] != 0) {
        m_prize = record.m_miscValues1[0];
        ShowCtl(FindDlgCtl("win_lingqu"), true);
        EnableCtl(FindDlgCtl("close"), false);
        m_prizePending = true;
        m_prizeTimer = StatisNow();
    }
}

// Stores what the later reveal needs from the local player's record: win or lose, experience,
// level and task flag. It must run before the emblem check in FillPlayerInfo().
void CStatisticDlg_VZ::FillLocalSeat(CPlayerInfo& record)
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t place = record.m_profileByte2;
    const uint8_t seat = record.m_seat;
    auto inTeam = [&](const uint8_t* seats) {
        for (int i = 0; i < 3; ++i)
            if (seats[i] == seat)
                return true;
        return false;
    };
    // Maps a family result to this seat: 2 needs a seat listed in team A, 0 one in team B, and 1
    // accepts any playing seat. Other values, such as 255, give false.
    auto byFamily = [&](uint8_t result) {
        if (!room)
            return false;
        if (result == 2)
            return inTeam(room->vzTeamBytesA);
        if (result == 1)
            return seat < kPlayingSeats;
        if (result == 0)
            return inTeam(room->vzTeamBytesB);
        return false;
    };
    if (!Room().teamFlag) {
        const int seated = room ? room->CountSeatedPlayers() : 0;
        // The better half wins, rounded down: with 5 seated, 5 / 2 is 2, so places 1 and 2 win and
        // 3 loses. Fewer than two seated players count as a win.
        m_won = seated < 2 || place <= seated / 2;
    } else if (room && room->vzMode == kVzFamilyMode) {
        m_won = byFamily(m_familyResult);
        m_emblemAllowed = byFamily(m_emblemResult);
    } else {
        m_won = place <= (room ? room->CountTeams() : 0) / 2;
    }
    // Must follow the branches above, because it overrides them: someone alone in the room would
    // have won, but with place 255 still loses.
    if (place == 255)
        m_won = false;
    m_gainedExp = record.m_experience;
    m_bonusExp = statis::ClampI32(static_cast<int64_t>(record.m_resultShorts[3]) + record.m_miscValues1[1]);
    // From here on m_mission no longer holds the constructor's value but the byte that marks a
    // level-up, and step 6 of StepReveal() uses it in that sense.
    m_mission = record.m_profileByte1;
    m_levelTask = record.m_levelTaskFlag;
    const CPlayerInfo* own = Own();
    m_localLevel = own ? own->m_level : 0;
    if (record.m_profileByte1 && m_localLevel >= 6) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(15, 0, 0, 0);
            ui->ShowDiscountCoupon(m_localLevel);
        }
        StatisSound(295);
    }
}

void CStatisticDlg_VZ::Update()
{
    // Has to come first: the steps below use cached controls that are gone once another screen has
    // the layer.
    if (LeftWithItsScreen())
        return;
    m_reminder.Step();
    CRoomSession* room = CRoomSession::Get();
    const uint16_t channel = room ? room->lineKind : 0;
    if (channel != kChannelMatch && channel != kChannelStageMatch && m_prizePending &&
        StatisElapsed(&m_prizeTimer, 100, true)) {
        std::srand(StatisNow());
        // Only for show, a number from 0 to 999 about every 100 ms until the real prize replaces
        // it.
        StatisNumber(FindDlgCtl("bai"), std::rand() % 1000);
    }
    StepReveal();
    // Leaves by itself 30 seconds after the first filled row if nobody acts; m_autoLeft keeps this
    // from repeating on each later update.
    if (m_resultsArrived && !m_autoLeft && StatisNow() - m_firstFill >= 30000) {
        m_autoLeft = true;
        Leave();
    }
    StepPresents();
}

// A state machine that does at most one step per call, with m_stepTimer shared by the waits. Steps
// run 1 rows, 2 experience, 3 pause, 4 win or lose, 5 prize, 6 level task; 7 has no case, so the
// sequence rests there.
void CStatisticDlg_VZ::StepReveal()
{
    const bool pet = PetMode();
    switch (m_step) {
    case 1:
        if (!m_resultsArrived || !StatisElapsed(&m_stepTimer, 300, true))
            return;
        if (m_nextRow < m_revealCount) {
            StartEffect(m_rows[m_nextRow].reveal);
            StatisSound(20);
            ++m_nextRow;
        }
        if (m_nextRow >= m_revealCount) {
            // Also releases the countdown in StepPresents(), which waits until the rows have had
            // their turn.
            m_rowsRevealed = true;
            m_step = 2;
        }
        return;
    case 2:
        if (IsShown(m_exp) || !StatisElapsed(&m_stepTimer, 1500, true))
            return;
        ShowCtl(m_exp, true);
        ShowCtl(m_expAdd, true);
        if (!pet)
            ShowCtl(m_expAll, true);
        // With no experience gained, the labels keep the zeros FillPlayerInfo() wrote and the
        // pause of step 3 is skipped.
        if (!m_gainedExp) {
            m_step = 4;
            return;
        }
        // The cap applies to this label only. With 120000 gained and 500 bonus, it rolls to 99999
        // while the total rolls to 120500.
        StatisRoll(m_exp, m_gainedExp > 99999 ? 99999 : m_gainedExp);
        StatisRoll(m_expAdd, m_bonusExp);
        StatisRoll(m_expAll, static_cast<int32_t>(static_cast<int64_t>(m_gainedExp) + m_bonusExp));
        StatisSound(21);
        m_step = 3;
        return;
    case 3:
        if (StatisElapsed(&m_stepTimer, 500, true))
            m_step = 4;
        return;
    case 4:
        if (!StatisElapsed(&m_stepTimer, 500, true))
            return;
        // The default m_growKind of 255 shows no growth value; SetGrowKind() must have supplied 1
        // or 2 before this step.
        if (StatisEffect("scalgrow") && (m_growKind == 1 || m_growKind == 2)) {
            ShowCtl(FindDlgCtl("growvalue"), true);
            StartEffect(StatisEffect("scalgrow"));
            ShowCtl(FindDlgCtl(m_growKind == 1 ? "growvalue1" : "growvalue2"), true);
        }
        if (!m_onlooker) {
            ShowCtl(FindDlgCtl(m_won ? "YouWin" : "YouLose"), true);
            StartEffect(StatisEffect(m_won ? "scalewin" : "scalelose"));
        }
        StatisSound(22);
        m_step = 5;
        return;
    case 5:
        if (!StatisElapsed(&m_stepTimer, 300, true))
            return;
        m_step = 6;
        // Clearing m_prizePending stops the random numbers in Update(), which would otherwise
        // overwrite the prize just written.
        if (m_prizePending) {
            StatisNumber(FindDlgCtl("bai"), m_prize);
            EnableCtl(FindDlgCtl("close"), true);
            ShowCtl(FindDlgCtl("hua"), false);
            StatisNumber(FindDlgCtl("hqian"), m_prize);
            ShowCtl(FindDlgCtl("hqian"), true);
            m_prizePending = false;
        }
        return;
    case 6:
        if (!StatisElapsed(&m_stepTimer, 500, true))
            return;
        // A level-up of the local player suppresses the level-task window, since m_mission now
        // holds the level-up byte.
        if (!m_mission && m_levelTask) {
            FillLevelTask(m_localLevel);
            ShowCtl(FindDlgCtl("MissionDlg"), true);
        }
        m_step = 7;
        return;
    default:
        return;
    }
}

// Runs on each update and hides buttons whose stock has reached 0, then advances the countdown.
// Events other than 1 and 2 return early.
void CStatisticDlg_VZ::StepPresents()
{
    if (m_eventKind == 1) {
        for (SRow& r : m_rows) {
            if (m_smallBags == 0)
                HideOff(r.redS);
            if (m_bigBags == 0)
                HideOff(r.redB);
        }
    } else if (m_eventKind == 2) {
        if (m_chocolates == 0)
            for (SRow& r : m_rows) {
                HideOff(r.rose);
                HideOff(r.chocolate);
            }
    } else {
        return;
    }
    const uint32_t now = StatisNow();
    // m_countStamp dates from Create(), so if the reveal took longer than a second, the first
    // digit drops as soon as the rows are done. The unsigned difference stays correct when the
    // clock wraps around.
    if (now - m_countStamp <= 1000 || m_countdown < 0 || !m_rowsRevealed)
        return;
    ShowCtl(StatisCtlF("counter%d", m_countdown), false);
    // The digits run from 7 down to 0; the tick after 0 makes the counter -1 and falls through to
    // the end of the event. The check for a negative counter above then makes the closing message
    // go out only once.
    if (--m_countdown >= 0) {
        ShowCtl(StatisCtlF("counter%d", m_countdown), true);
        m_countStamp = now;
        return;
    }
    ShowCtl(FindDlgCtl("timer"), false);
    for (SRow& r : m_rows)
        for (CCtlBase* b : {r.redS, r.redB, r.rose, r.chocolate})
            EnableCtl(b, false);
    Send(m_eventKind == 1 ? 2108 : 2115, 0);
}

// The exit without a button press, after the timeout or the loss of the layer. Unlike OnOk(), it
// doesn't restart a fade already running and leaves the dialog screen setting alone.
void CStatisticDlg_VZ::Leave()
{
    CRoomSession* room = CRoomSession::Get();
    const int seat = room ? room->localSeat : kNoSeat;
    // The range check protects the seatStates index. A seat in state 3 leads to next state 16,
    // anything else, including no room, to 6.
    m_nextState = room && seat < kRoomSeats && room->seatStates[seat] == 3 ? 16 : 6;
    if (m_owner)
        m_owner->ClearActiveCamera();
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        if (!ui->IsFading())
            ui->StartFadeOut(1000);
        ui->EnableScreen(false);
    }
    m_bClosed = 1;
}

void CStatisticDlg_VZ::OnEscape()
{
    // The order matters: ScreenGone() is asked before m_ok is dereferenced, because the button is
    // freed with the layer and the pointer would dangle.
    if (IsClosed() || ScreenGone() || !m_ok || !m_ok->IsVisible() || m_ok->IsDisabled())
        return;
    CDlgBase::OnEscape();
}

void CStatisticDlg_VZ::OnOk(int, ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    const int seat = room ? room->localSeat : kNoSeat;
    m_nextState = room && seat < kRoomSeats && room->seatStates[seat] == 3 ? 16 : 6;
    if (m_owner)
        m_owner->ClearActiveCamera();
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->StartFadeOut(1000);
        ui->EnableScreen(false);
        ui->EnableDialogScreen(false);
    }
    m_bClosed = 1;
}

void CStatisticDlg_VZ::OnSaveRecord(int, ICtlInput*, int)
{
    // Only records the wish, which the caller reads through WantsReplaySave(). The button
    // disappears, so it can't be pressed again.
    m_saveReplay = true;
    ShowCtl(FindDlgCtl("saverecord"), false);
}

void CStatisticDlg_VZ::OnHidePanel(int, ICtlInput* sender, int)
{
    const std::string name = sender ? sender->m_name : std::string();
    // One handler serves both panels and tells them apart by the button's name; a missing sender
    // counts as the prize panel.
    ShowCtl(FindDlgCtl(name == "emblemok" ? "GetEmblem" : "win_lingqu"), false);
}

void CStatisticDlg_VZ::OnRedBag(int, ICtlInput* sender, int)
{
    int row = -1;
    bool small = false;
    // row and small may be used only after this succeeds; on failure row can still be -1, which
    // must not index m_rows.
    if (!RedBagButton(sender ? sender->m_name.c_str() : "", &row, &small))
        return;
    HideOff(small ? m_rows[row].redS : m_rows[row].redB);
    SendRedBag(small, RowName(row), small ? m_smallBags : m_bigBags);
}

void CStatisticDlg_VZ::OnGift(int, ICtlInput* sender, int)
{
    const char* name = sender ? sender->m_name.c_str() : "";
    const bool male = m_sex == 1;
    // The offset is the length of the name before the digit: "GiftRose" has 8 characters and
    // "GiftChocolate" 13. In "GiftRose3" the digit is at index 8 and belongs to m_rows[2].
    const int row = statis::RowDigit(name, male ? 8 : 13);
    if (row < 0) {
        StatisWarn("CStatisticDlg_VZ::OnGift", "the gift button names no row");
        return;
    }
    HideOff(male ? m_rows[row].rose : m_rows[row].chocolate);
    CMsg msg(2114);
    msg.Write(static_cast<int32_t>(male ? 202102 : 202103));
    msg << RowName(row);
    StateNetSend(msg, 0);
    // Roses and chocolates draw on this one count. When it reaches 0, the next StepPresents()
    // hides the gift buttons in the rows; the test keeps it from going negative.
    if (m_chocolates > 0)
        --m_chocolates;
}
