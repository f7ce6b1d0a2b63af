// Filling one row of the results from a player's result record.
#include <cmath>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticOwner.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// FillLocalSeat plays all three effects at each of these positions, nine in all.
const float kStarPos[3][3] = {{-50, 80, 0}, {0, 80, 0}, {50, 80, 0}};
// Paired by index with kStarScales, so effect 23 plays at scale 2.5; keep both arrays the same
// length.
const int kStarEffects[3] = {23, 24, 25};
const float kStarScales[3] = {2.5f, 3.0f, 2.0f};
} // namespace

// Matches by seat number, while IsLocalPlayer matches by name. FillResults uses both, so the two
// answers can differ for one record.
bool CStatisticDlg::IsLocalSeat(const CPlayerInfo& record) const
{
    CRoomSession* room = CRoomSession::Get();
    return room && record.m_seat == room->localSeat;
}

// May return null, so callers check the result before use.
CPlayerInfo* CStatisticDlg::LocalRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

std::string CStatisticDlg::LocalName()
{
    const CPlayerInfo* own = LocalRecord();
    return own ? StatisRecordName(own->m_name, sizeof own->m_name) : std::string();
}

// An empty local name matches nobody; without that test a record with a blank name would pass as
// the local player.
bool CStatisticDlg::IsLocalPlayer(const CPlayerInfo& record) const
{
    const std::string own = LocalName();
    return !own.empty() && own == StatisRecordName(record.m_name, sizeof record.m_name);
}

// Fills one row from one record and also gathers totals across rows. The order matters: the
// present buttons need the place as received, while rank, win and hit displays need it after the
// bonus modes have changed it.
void CStatisticDlg::FillResults(CPlayerInfo& record, int row)
{
    if (row < 0 || row >= statis::kRows || ScreenGone())
        return;
    CRoomSession* room = CRoomSession::Get();
    SRow& r = m_rows[row];
    const uint16_t channel = Channel();
    const std::string name = StatisRecordName(record.m_name, sizeof record.m_name);
    const bool localSeat = IsLocalSeat(record);
    const bool localPlayer = IsLocalPlayer(record);
    const uint8_t special = room ? room->specialMode : 0;
    const uint8_t sessionMode = SessionGameMode();

    // 1.
    m_fillTime = StatisNow();
    FillAwardsFirst(record);
    // 2.
    if (Ordinary()) {
        if (m_seated)
            FillBalloon();
        FillPresents(record, row);
        if (const CPlayerInfo* seatPlayer = StatisSeatWithName(name)) {
            if (m_owner && r.head) {
                // The head is drawn with the avatar package current. The package setting is
                // shared, so the earlier one is restored if there was one.
                std::string previous;
                const bool had = GetCurrentPackage(previous);
                SetCurrentPackage("Datas\\Avatar.bin");
                m_owner->ShowPlayerHead(r.head, *seatPlayer);
                if (had)
                    SetCurrentPackage(previous.c_str());
            }
            ShowCtl(r.head, true);
        }
    }
    // 3.
    if (localSeat) {
        Room().keyCount = 0;
        if (m_owner)
            m_owner->SendKeyPressCount();
        m_emblemId = record.m_resultShorts[0];
        m_emblemCount = record.m_resultShorts[1];
    }
    // 4.
    if (!m_resultsArrived) {
        m_firstFill = StatisNow();
        m_stepTimer = m_firstFill; // the first row shows one reveal step after the results
        m_resultsArrived = true;
    }
    // 5.
    if (channel < kChannelMatch && Room().eventByte == 0)
        EnableCtl(m_ok, true);
    // 6.
    ShowCtl(r.frame, true);
    if (PlainRoom() && room) {
        for (int i = 0; i < 5; ++i) {
            // The empty-name test keeps an unnamed record from matching an unused, blank entry.
            if (StatisRecordName(room->gameplayNames[i], sizeof room->gameplayNames[i]) != name || name.empty())
                continue;
            const uint8_t level = room->gameplayNameBytes[i];
            // Maps the level to an icon index: 1 gives 0, 2 gives 1, 3 to 254 give 2, and 255
            // gives 3. Level 0 shows no icon.
            const int icon = level == 255 ? 3 : level >= 3 ? 2 : level == 2 ? 1 : level == 1 ? 0 : -1;
            if (icon >= 0)
                ShowCtl(r.friends[icon], true);
        }
    }
    // 7: the bonus modes read place 8 (the six-player gem battle, free mode); the local seat's
    // free-mode bonus hides without a result or alone.
    m_freeModeFx.HideForSeat(record);
    FreeModeMarkResult(record);
    // Written into the record itself, so FillLocalSeat and later readers see place 8 too. This has
    // to precede the read of place below.
    if (Room().bonusMode)
        record.m_profileByte2 = 8;
    // 8.
    const uint8_t place = record.m_profileByte2;
    // An unplaced player's 255 is shown as 0. For a partner team, place 3 is shown as 1, though
    // FillLocalSeat still counts it as a loss.
    int shown = place == 255 ? 0 : place;
    if (m_partnerTeam && place == 3)
        shown = 1;
    StatisNumber(r.rank, shown);
    // One row with another place is enough to clear this flag. m_noRowPlaced works the same way
    // for 255, and StepPartnerTeam reads it later.
    if (place != 1)
        m_allRowsFirst = false;
    if (channel == kChannelMatch && place == 1)
        ShowCtl(r.star, true);
    if (place != 255)
        m_noRowPlaced = false;
    // 9.
    const uint8_t levelUp = sessionMode == 6 ? record.m_miscByte1 : record.m_profileByte1;
    if (channel != kChannelMatch) {
        ShowCtl(r.rank, !levelUp);
        ShowCtl(r.levelUp, levelUp != 0);
        if (levelUp)
            StatisSound(36);
    }
    // 10.
    if (r.pad)
        ShowCtl(r.pad, record.m_listFlag == 0);
    // 11.
    if (localSeat)
        FillLocalSeat(record, row);
    // 12.
    StatisText(r.nick, name);
    // A colour of 0 leaves the label's own text colour in place.
    if (const uint32_t colour = statis::TeamNameColour(record.m_roomTeam))
        if (auto* label = dynamic_cast<CCtlLabel*>(r.nick))
            label->SetTextColor(colour);
    StatisNumber(r.perfect, record.m_statValues[2]);
    StatisNumber(r.cool, record.m_statValues[3]);
    StatisNumber(r.bad, record.m_statValues[4]);
    StatisNumber(r.miss, record.m_statValues[6]);
    StatisNumber(r.combo, record.m_statValues[0]);
    const uint8_t keyStyle = room ? room->keyStyle : 0;
    if (keyStyle == 3)
        StatisNumber(r.good, record.m_statValues[5]);
    // 13.
    if (room && room->showTime == 1) {
        ShowCtl(r.bonus, true);
        StatisNumber(r.bonus, record.m_showTimeBonus);
    } else if (m_gameMode == 5) {
        ShowCtl(r.lucky, true);
        StatisNumber(r.lucky, record.m_luckyCount);
    }
    // 14.
    if (localSeat)
        FillModeExtras(record);
    // 15, 16.
    if (keyStyle != 3) {
        ShowHitRate(record, r);
    } else {
        // Added in 64 bits so that the addition itself cannot overflow, then narrowed for the
        // display.
        StatisNumber(r.hit, static_cast<int32_t>(static_cast<int64_t>(record.m_statValues[7]) + record.m_statValues[8]));
        ShowCtl(r.level, false);
        // Any of these four counts, or having no place, denies the all-combo mark; the hit number
        // is shown instead.
        const bool missed = record.m_statValues[4] || record.m_statValues[6] || record.m_statValues[9] ||
                            record.m_statValues[10] || place == 255;
        ShowCtl(r.hit, missed);
        ShowCtl(r.allCombo, !missed);
    }
    // 17.
    StatisNumber(r.score, record.m_statValues[1]);
    // 18.
    if (localPlayer) {
        FillLocalAwards(record);
        if (record.m_onlineTimeHidden == 0 && !m_partnerTeam)
            m_reminder.Start(record.m_onlineMinutes);
    }
    // 19.
    if (sessionMode == 6 && m_onlooker)
        for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
            ShowCtl(c, false);
    // 20.
    if (localSeat) {
        if (special == 1)
            FillDegree(record);
        FillPrize(record);
    }
}

// Decides the win and stores the experience, pet and task values that StepReveal shows later. It
// must run after the place is final.
void CStatisticDlg::FillLocalSeat(CPlayerInfo& record, int)
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t place = record.m_profileByte2;
    const bool byTeams = m_gameMode == 1 || m_gameMode == 7 || Room().teamFlag;
    if (byTeams) {
        const unsigned teams = room ? room->CountTeams() : 0;
        // Upper half wins: with 4 teams, places 1 and 2.
        m_won = place <= teams / 2;
    } else {
        const int seated = room ? room->CountSeatedPlayers() : 0;
        // With 5 seated, 5 / 2 is 2, so places 1 and 2 win. A player alone wins outright.
        m_won = seated < 2 || place <= seated / 2;
    }
    // Needed after the halves, since a lone player would otherwise win even without a place.
    if (place == 255) {
        m_won = false;
        m_localUnplaced = true;
    }
    if (m_partnerTeam && place == 3)
        m_won = false;
    if (Channel() == kChannelMatch && m_won && m_owner) {
        const float noRotation[3] = {0, 0, 0};
        // Slots run on across both loops, so the nine effects take kSlotStar0 to kSlotStar0 + 8
        // and none replaces another.
        int slot = kSlotStar0;
        for (const auto& pos : kStarPos)
            for (int e = 0; e < 3; ++e)
                m_owner->PlayEffect3D(slot++, kStarEffects[e], pos, noRotation, kStarScales[e], false);
    }
    // The bonus share is taken out here and added to m_bonusExp below. With experience 500,
    // m_profileValue2 120 and extras of 10 and 5, the gain is 380 and the bonus 135, for a total
    // of 515.
    m_gainedExp = statis::ClampI32(static_cast<int64_t>(record.m_experience) - record.m_profileValue2);
    m_bonusExp = statis::ClampI32(static_cast<int64_t>(record.m_profileValue2) + record.m_resultShorts[3] +
                                  record.m_miscValues1[1]);
    m_petGain = record.m_miscValues2[2];
    m_petLevel = record.m_miscByte2;
    m_petExp = record.m_miscValues3[0];
    m_petLevelUp = record.m_miscByte1;
    m_mission = record.m_profileByte1;
    m_levelTask = record.m_levelTaskFlag;
    const CPlayerInfo* own = LocalRecord();
    // Without an own record the level is 0, which also keeps the coupon notice below from opening.
    m_localLevel = own ? own->m_level : 0;
    if (record.m_profileByte1 && m_localLevel >= 6 && m_localLevel <= 190) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(15, 0, 0, 0);
            ui->ShowDiscountCoupon(m_localLevel);
        }
        StatisSound(295);
    }
}

// Stores the rate in the record and shows it either as digits or as the all-combo mark. Game mode
// 5 with a lucky control hides both.
void CStatisticDlg::ShowHitRate(CPlayerInfo& record, SRow& r)
{
    const float rate = statis::HitRate(record.m_statValues[2], record.m_statValues[3], record.m_statValues[4],
                                       record.m_statValues[6]);
    record.m_hitRate = rate;
    CCtlBase* rateCtls[4] = {r.hitInt, r.hitDeci, r.percent, r.dot};
    if (m_gameMode == 5 && r.lucky) {
        for (CCtlBase* c : rateCtls)
            ShowCtl(c, false);
        ShowCtl(r.allCombo, false);
    } else if (rate == 100.0f) {
        ShowCtl(r.allCombo, true);
        for (CCtlBase* c : rateCtls)
            ShowCtl(c, false);
    } else {
        const int whole = static_cast<int>(rate);
        StatisNumber(r.hitInt, whole);
        // Two decimals, cut off and not rounded: 87.5 gives 8750, and 8750 % 100 is 50, beside a
        // whole part of 87.
        StatisNumber(r.hitDeci, static_cast<int>(rate * 100.0f) % 100);
        ShowCtl(r.allCombo, false);
        for (CCtlBase* c : rateCtls)
            ShowCtl(c, true);
    }
    const int frame = statis::GradeFrame(rate);
    // A grade without a loaded picture leaves the control as it was.
    if (auto* pic = dynamic_cast<CCtlStatic*>(r.level); pic && frame < static_cast<int>(m_grades.size()))
        pic->SetPicture(m_grades[frame]);
    // The subtraction yields the row index, so r must refer to an element of m_rows and not to a
    // copy.
    m_gradeShown[&r - m_rows] = frame;
}
