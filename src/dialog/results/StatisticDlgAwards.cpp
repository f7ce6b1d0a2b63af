// The local player's awards and mode extras in the results: coins, explosion points, pet,
// degree and hunter bars, the rolling prize number, award items, the item drop, certification,
// partner-team challenge, family emblem and bonus labels.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticOwner.h"
#include "net/Msg.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kActNameColour = 0xFF050063u;
constexpr uint32_t kAddedTpColour = 0xFF045C99u;
// Shortest time between two random numbers on the rolling prize, so the display changes at most
// ten times a second.
constexpr uint32_t kPrizeRollMs = 100;
// Time from the certification notice to the change of its effect in StepAwards.
constexpr uint32_t kCertLateMs = 2200;

// True as soon as one active effect is in the list; an empty list on either side gives false.
bool HasEffect(const std::vector<int>& effects, std::initializer_list<int> ids)
{
    for (int e : effects)
        for (int id : ids)
            if (e == id)
                return true;
    return false;
}

// Without a UI manager nothing happens. The notice is opened first and its text set afterwards,
// because the text applies to the notice just shown; a null text leaves that step out.
void Notice(int kind, int f1, const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(kind, f1, 0, 0);
        if (text)
            ui->SetNoticeText(text);
    }
}

void NoticeItem(int32_t item)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(10, 0, 0, 0);
        ui->ShowCheckWhereNotice(item);
    }
}
} // namespace

// Called from Create before BindCommon, so it finds its controls by name and must not rely on
// cached members such as m_exp.
void CStatisticDlg::CreateAwards()
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t special = room ? room->specialMode : 0;
    const uint8_t mode = SessionGameMode();
    if (std::strcmp(m_layout, "Statis\\Statistic\\QelStatistic.xml") == 0) {
        for (const char* name : {"Noticeact1", "Noticeact2", "Noticeact3", "NoticeJar"})
            ShowCtl(FindDlgCtl(name), false);
        if (special == 0 && (mode == 0 || mode == 2 || mode == 11)) {
            const bool jar = Room().jarFlag != 0;
            // The flag is used once: it is read into jar and cleared straight away, so the next
            // results dialog does not show the jar again for the same event.
            Room().jarFlag = 0;
            ShowCtl(FindDlgCtl("NoticeJar"), jar);
            ShowCtl(FindDlgCtl("NoticeJarIcon"), jar);
        }
    }
    if (special == 1) {
        StatisCentred(FindDlgCtl("LBAddedTp"), kAddedTpColour);
        CCtlBase* bar = FindDlgCtl("pro_Tp");
        StatisBar(bar, 0, 99, 99);
        // The cast gives null both when the layout has no such control and when it is of another
        // class, so either case skips the label.
        if (auto* b = dynamic_cast<CCtlProgressBar*>(bar); b && b->GetLabel())
            b->GetLabel()->SetTextColor(0x00FFFFFFu);
    } else if (special == 2) {
        StatisBar(FindDlgCtl("Monster_exp"), 0, 100, 0);
    }
    // The controls below belong to the other channels, so match and stage match stop here.
    const uint16_t channel = Channel();
    if (channel == kChannelMatch || channel == kChannelStageMatch)
        return;
    for (const char* name : {"acctimes", "meili", "cishu", "jiazurongyu", "LB_Exp", "LB_Honor", "LB_Bedge"})
        ShowCtl(FindDlgCtl(name), false);
    CCtlBase* games = FindDlgCtl("gametimes");
    ShowCtl(games, false);
    StatisCentred(games, kWhite);
    CCtlBase* act = FindDlgCtl("actname");
    ShowCtl(act, false);
    StatisCentred(act, kActNameColour);
    // Each stem names a pair of controls: "WinDegreeData" also hides "WinDegreeData1".
    for (const char* stem : {"WinDegreeData", "LBDegreePanShuAddZero", "LBDegreePanShuAddOne", "LBDegreePanShuAddTwo",
                             "LBDegreePanShuAddThree", "LBDegreePanShuAddFour"}) {
        ShowCtl(FindDlgCtl(stem), false);
        ShowCtl(FindDlgCtl((std::string(stem) + "1").c_str()), false);
    }
}

// Works from room flags and hooks alone, which is why the player record has no name here.
void CStatisticDlg::FillAwardsFirst(CPlayerInfo&)
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t special = room ? room->specialMode : 0;
    const uint8_t mode = SessionGameMode();
    const uint8_t act = Room().noticeAct;
    // Values 0 to 2 pick Noticeact1 to Noticeact3, so noticeAct 1 shows Noticeact2. Larger values
    // mean no notice and leave the jar as CreateAwards set it.
    if (special == 0 && (mode == 0 || mode == 2 || mode == 11) && act <= 2) {
        ShowCtl(FindDlgCtl("NoticeJar"), true);
        ShowCtl(StatisCtlF("Noticeact%d", act + 1), true);
    }
    const uint16_t channel = Channel();
    SStatisticLinks& links = StatisticLinks();
    if (channel == kChannelMatch || channel == kChannelStageMatch || !links.familyEffects)
        return;
    const std::vector<int> effects = links.familyEffects();
    if (effects.empty())
        return;
    const uint8_t keys = room ? room->keyStyle : 0;
    // The key style decides which ids count: effect 608 shows the experience label with key style
    // 0 but not with 5. A missing session counts as key style 0.
    if ((keys == 5 && HasEffect(effects, {604, 609, 612})) || (keys == 0 && HasEffect(effects, {603, 608, 611})))
        ShowCtl(FindDlgCtl("LB_Exp"), true);
    if (m_gameMode == 7 && HasEffect(effects, {614}))
        ShowCtl(FindDlgCtl("LB_Bedge"), true);
    // Needs either family mode 7 or the room's extra mode, while the badge label above accepts
    // mode 7 alone.
    if ((m_gameMode == 7 || Room().extraMode) && HasEffect(effects, {602, 607}))
        ShowCtl(FindDlgCtl("LB_Honor"), true);
}

void CStatisticDlg::FillBalloon()
{
    CRoomSession* room = CRoomSession::Get();
    SStatisticLinks& links = StatisticLinks();
    int32_t value = 0;
    // The tests run from left to right, so the hook is checked before it is called and value is
    // read after it has been filled. A value of 0 has to be turned away here because its logarithm
    // is minus infinity, which cannot be converted to int.
    if (!room || room->GetRoomKind() != 0 || !links.deferredEvent || !links.deferredEvent(&value) || value == 0)
        return;
    // The number of digits less one, whatever the sign: 7 gives 0 and Pink, 45 gives 1 and Red,
    // 300 gives 2 and Violet, and -45 is treated like 45. Taking the absolute value as a double
    // also covers the smallest 32-bit integer, which has no positive counterpart.
    const int magnitude = static_cast<int>(std::log10(std::fabs(static_cast<double>(value))));
    // Values of 1000 and more keep the largest balloon.
    const char* colour = magnitude <= 0 ? "Pink" : magnitude == 1 ? "Red" : "Violet";
    SetCurPicFolder("Statis\\Public\\");
    StatisPicture(FindDlgCtl("cishu"), (std::string("Statis\\Public\\") + colour + "Balloon.an").c_str());
    // The picture is prepared while the control stays hidden; this method does not show it.
    ShowCtl(FindDlgCtl("cishu"), false);
}

// Fills the parts that depend on the room: hunter result, pet figures, amounts and explosion
// points. The blocks are independent, and the amounts are written in every mode.
void CStatisticDlg::FillModeExtras(CPlayerInfo& record)
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t special = room ? room->specialMode : 0;
    if (special == 2) {
        const float pos[3] = {110, 130, 150};
        const float rot[3] = {0, 0, 0};
        if (m_owner) {
            // A non-zero m_tailByte3 means the hunt was won; it selects the effect slot here and
            // the sound below.
            if (record.m_tailByte3)
                m_owner->PlayEffect3D(kSlotHunterWin, 147, pos, rot, 50, false);
            else
                m_owner->PlayEffect3D(kSlotHunterLoss, 148, pos, rot, 50, false);
        }
        if (record.m_tailByte3)
            StatisSound(326);
        SStatisticLinks& links = StatisticLinks();
        const CPlayerInfo* own = LocalRecord();
        // Without the hook the target is 0, which HunterBarValue receives as it is.
        const int32_t needed = links.huntPointsNeeded ? links.huntPointsNeeded() : 0;
        CCtlBase* bar = FindDlgCtl("Monster_exp");
        // The bar's position comes from the local player's own stored total, while the text
        // written on it is the gain from this result record.
        StatisBarValue(bar, statis::HunterBarValue(own ? own->m_hunterPoints : 0, needed));
        char text[24];
        std::snprintf(text, sizeof text, "+%d", record.m_hunterPoints);
        StatisText(bar, text);
        if (auto* b = dynamic_cast<CCtlProgressBar*>(bar))
            b->PlaceEffect(149, 0);
    }
    if (m_gameMode == 6) {
        CCtlBase* cookies = FindDlgCtl("CookyNum");
        CCtlBase* mood = FindDlgCtl("PetMood");
        ShowCtl(cookies, true);
        ShowCtl(mood, true);
        StatisNumber(cookies, record.m_miscValues2[0]);
        StatisNumber(mood, record.m_miscValues2[1]);
    }
    // The last entry of m_wornItems is read as an amount and not as a worn item; FillDegree uses
    // it in the same way.
    const int32_t earned = record.m_wornItems[CPlayerInfo::kWornSlots - 1];
    const int32_t bonus = record.m_wornExtra;
    // In mode 11 the stored amount already contains the bonus, in other modes it does not. With
    // 120 stored and a bonus of 20, mode 11 shows 100, 20 and 120; other modes show 120, 20 and
    // 140.
    if (SessionGameMode() == 11) {
        StatisNumber(FindDlgCtl("G1"), static_cast<int32_t>(static_cast<int64_t>(earned) - bonus));
        StatisNumber(FindDlgCtl("G2"), bonus);
        StatisNumber(FindDlgCtl("G"), earned);
    } else {
        StatisNumber(FindDlgCtl("G1"), earned);
        StatisNumber(FindDlgCtl("G2"), bonus);
        // Added in 64 bits because the sum of two 32-bit amounts could overflow, which is
        // undefined for signed integers.
        StatisNumber(FindDlgCtl("G"), static_cast<int32_t>(static_cast<int64_t>(earned) + bonus));
    }
    if (room && room->showTime == 1) {
        const bool match = Channel() == kChannelMatch;
        // The match layout has three explosion labels and the others have five sets of pictures,
        // so the number of bytes read depends on the channel.
        for (int k = 0; k < (match ? 3 : 5); ++k) {
            // Values 0 to 2 are valid and anything above is skipped, including 255. On the match
            // channel, k = 1 with value 2 writes "X2" into Explo1.
            const uint8_t v = record.m_explosionBytes[k];
            if (v == 255 || v > 2)
                continue;
            if (match) {
                ShowCtl(StatisCtlF2("ExplodePoint%d_%d", 1, k + 1), false);
                char text[16];
                std::snprintf(text, sizeof text, "X%d", v);
                StatisText(StatisCtlF("Explo%d", k), text);
            } else {
                ShowCtl(StatisCtlF2("ExplodePoint%d_%d", k + 1, v + 1), false);
            }
        }
    }
}

// Combines two sources: level and total points come from the local player's own record, while the
// earned amounts and the change in points come from the result record passed in.
void CStatisticDlg::FillDegree(CPlayerInfo& record)
{
    const CPlayerInfo* own = LocalRecord();
    if (m_owner) {
        const float pos[3] = {-310, -300, 0};
        const float rot[3] = {0, -90, 0};
        m_owner->PlayEffect3D(kSlotDegree, 122, pos, rot, 80, true);
    }
    // Without a local record level and points are both 0, so the bar and the total are still given
    // a value.
    const int level = own ? own->m_angelLevel : 0;
    const int32_t points = own ? own->m_angelPoints : 0;
    CCtlBase* bar = FindDlgCtl("pro_Tp");
    StatisBarValue(bar, statis::DegreeBarValue(level, points));
    if (auto* b = dynamic_cast<CCtlProgressBar*>(bar))
        b->PlaceEffect(125, 0);
    const int32_t earned = record.m_wornItems[CPlayerInfo::kWornSlots - 1];
    StatisNumber(FindDlgCtl("NumLBG_Degree"), static_cast<int32_t>(static_cast<int64_t>(earned) + record.m_wornExtra));
    // The sum is formed in 64 bits and cut back to 32 through an unsigned step, which avoids
    // signed overflow in the addition.
    StatisNumber(FindDlgCtl("NumLBExp_Degree"), static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(m_gainedExp) + m_bonusExp)));
    // The sound belongs to a positive total; zero or a negative total is shown as 0 without it.
    if (points > 0) {
        StatisNumber(FindDlgCtl("NumLAllTp_Degree"), points);
        StatisSound(283);
    } else {
        StatisNumber(FindDlgCtl("NumLAllTp_Degree"), 0);
    }
    char text[24];
    // A plus sign is added for gains and for zero, giving "+5" and "+0", while a loss brings its
    // own minus sign, as in "-5".
    std::snprintf(text, sizeof text, record.m_angelPoints >= 0 ? "+%d" : "%d", record.m_angelPoints);
    StatisText(FindDlgCtl("LBAddedTp"), text);
}

// Starts the rolling number when the record holds a prize; 0 means none and leaves the panel
// hidden. StepAwards then shows random numbers until StopPrizeRoll puts the real one in place, and
// the close button stays disabled in between.
void CStatisticDlg::FillPrize(CPlayerInfo& record)
{
    if (record.m_miscValues1[0] == 0)
        return;
    m_prize = record.m_miscValues1[0];
    ShowCtl(FindDlgCtl("win_lingqu"), true);
    EnableCtl(FindDlgCtl("close"), false);
    m_prizePending = true;
    m_prizeTimer = StatisNow();
}

// Goes through the local player's notices in a fixed order: emblem, item drop, award, missed drop,
// certification, then the partner-team challenge. Several conditions exclude each other through
// hitFlag, so a change to one test has to be checked against the others.
void CStatisticDlg::FillLocalAwards(CPlayerInfo& record)
{
    CRoomSession* room = CRoomSession::Get();
    SStatisticRoom& sr = Room();
    const uint8_t special = room ? room->specialMode : 0;
    if (m_gameMode == 7 && m_familyEmblem && m_emblemCount != 0) {
        char name[32];
        std::snprintf(name, sizeof name, "Emblem\\big%d.an", m_emblemId);
        StatisPicture(FindDlgCtl("emblemshow"), name);
        ShowCtl(FindDlgCtl("GetEmblem"), true);
        std::snprintf(name, sizeof name, "X%d", m_emblemCount);
        StatisText(FindDlgCtl("emblemnum"), name);
    }
    // The price is charged together with the hit, in line with the message further down that tells
    // the player a miss costs nothing.
    if (sr.hitFlag == 1) {
        NoticeItem(sr.priceIndex == 2 ? 101218 : 101219);
        ChargeDropPrice();
    }
    const uint8_t award = record.m_statBytes[0];
    // A drop that was hit has already had its notice, so an award is announced only when hitFlag
    // is 0. An award without a matching item still plays the sound but opens no notice.
    if (award != 0 && !m_partnerTeam && sr.hitFlag == 0 && record.m_tailByte1 == 0) {
        StatisSound(90);
        if (const int32_t item = statis::AwardItem(award))
            NoticeItem(item);
    }
    // Which flag marks a miss depends on the price kind: 1 looks at presentFlag, 2 and 3 look at
    // hitFlag. Other kinds give no message.
    if (sr.dropJoined == 1 &&
        ((sr.priceIndex == 1 && sr.presentFlag == 0) || ((sr.priceIndex == 2 || sr.priceIndex == 3) && sr.hitFlag == 0)))
        Notice(1, 0, "很遗憾，您未能击中掉落的道具，请继续努力。(未击中不扣除道具费用)");
    if (special == 3) {
        m_certified = record.m_tailByte1;
        if (record.m_tailByte1) {
            if (!m_certShown) {
                m_certShown = true;
                Notice(14, 0, nullptr);
                StatisSound(285);
                if (m_owner) {
                    const float pos[3] = {28, -15, 0};
                    const float rot[3] = {0, 0, 0};
                    m_owner->PlayEffect3D(kSlotCertification, 126, pos, rot, 100, true);
                }
                m_certTime = StatisNow();
                // StepAwards takes 0 as "not started", so a clock reading of 0 is stored as 1 to
                // keep the later change of effect working.
                if (m_certTime == 0)
                    m_certTime = 1;
            }
        } else {
            Notice(1, 0, "很遗憾，您的认证未通过，继续加油哦！");
        }
    }
    if (m_partnerTeam)
        FillChallenge(record);
}

// Handles two situations. If some row was placed, the challenge was played out and the team's
// level change is announced. If none was, the team leader is asked whether to go on, and the room
// master reports to the server.
void CStatisticDlg::FillChallenge(CPlayerInfo& record)
{
    std::string leader;
    uint16_t before = 0;
    SStatisticLinks& links = StatisticLinks();
    const bool team = links.partnerTeam && links.partnerTeam(&leader, &before);
    if (!m_noRowPlaced) {
        // A draw leaves the team level as it was, so it returns before the two levels are
        // compared.
        if (record.m_profileByte2 == 3) {
            Notice(1, 1, "平局，您的队伍等级不变。");
            return;
        }
        const int after = record.m_tailShort;
        char text[160];
        // Going from 12 to 13 reports success with 1, and from 12 to 11 a loss of 1. At level 1000
        // an unchanged level still counts as success, with a gain of 0.
        if (after > before || (after == before && after == 1000))
            std::snprintf(text, sizeof text, "%s%d", "挑战成功，您的搭档队伍等级增加了", after - before);
        else
            std::snprintf(text, sizeof text, "%s%d", "挑战失败，您的搭档队伍等级减少了", before - after);
        Notice(1, 1, text);
        return;
    }
    // LocalName() is empty without a local player, so the test for an empty leader keeps two empty
    // names from matching and the question from appearing.
    if (team && !leader.empty() && leader == LocalName()) {
        Notice(6, 0, "要继续挑战吗？");
        // The listener is attached after Notice has opened the box, since GetNoticeDlg has to
        // return that box. It captures this, so it must not be called once the dialog is gone.
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            if (auto* box = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
                box->AddListener([this](int code) { OnChallengeAnswer(code); });
    }
    CRoomSession* room = CRoomSession::Get();
    // Compares seats, not names, so this message is independent of who leads the team.
    if (room && Room().roomMasterSeat == room->localSeat)
        Send(kMsgChallengeRoom, 1);
}

// Codes other than 3 and 4 send nothing. The body keeps its length of four bytes for both answers
// and differs in the first.
void CStatisticDlg::OnChallengeAnswer(int answer)
{
    if (answer == 3)
        Send(kMsgChallenge, 1, {1, 0, 0, 0});
    else if (answer == 4)
        Send(kMsgChallenge, 1, {0, 0, 0, 0});
}

void CStatisticDlg::ChargeDropPrice()
{
    // The drop is paid in coins or points only; kind 3 (rose stock) has no drop price.
    if (Room().priceKind <= 2)
        ChargeEventPrice();
}

// Meant to be called repeatedly: each block checks its own flags and timers and does nothing when
// it has no work.
void CStatisticDlg::StepAwards()
{
    const uint16_t channel = Channel();
    if (channel != kChannelMatch && channel != kChannelStageMatch && m_prizePending &&
        StatisElapsed(&m_prizeTimer, kPrizeRollMs, true)) {
        std::srand(StatisNow());
        // The remainder keeps the number between 0 and 999. It is for display alone and leaves
        // m_prize untouched.
        StatisNumber(FindDlgCtl("bai"), std::rand() % 1000);
    }
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Ties the certification effect to its notice: once no notice box is open, the effect is
    // stopped on the next step.
    if (m_owner && ui && !ui->GetNoticeDlg())
        m_owner->StopEffect3D(kSlotCertification);
    CRoomSession* room = CRoomSession::Get();
    // Swaps the effect once, 2200 ms after the start: begun at 5000, it changes on the first step
    // at 7200 or later. m_certLate is set even without an owner, so the block is not entered
    // again.
    if (room && room->specialMode == 3 && m_certTime && m_certified && !m_certLate &&
        StatisNow() - m_certTime >= kCertLateMs) {
        m_certLate = true;
        if (m_owner) {
            m_owner->StopEffect3D(kSlotCertification);
            const float pos[3] = {28, -15, 0};
            const float rot[3] = {0, 0, 0};
            m_owner->PlayEffect3D(kSlotCertification, 144, pos, rot, 100, true);
        }
    }
}

// May be called at any time and more than once, because it returns unless a prize is rolling.
// Clearing m_prizePending at the end is what stops StepAwards from writing random numbers over the
// result.
void CStatisticDlg::StopPrizeRoll()
{
    if (!m_prizePending)
        return;
    StatisNumber(FindDlgCtl("bai"), m_prize);
    StatisSound(332);
    EnableCtl(FindDlgCtl("close"), true);
    ShowCtl(FindDlgCtl("hua"), false);
    char text[24];
    std::snprintf(text, sizeof text, "%d", m_prize);
    CCtlBase* hqian = FindDlgCtl("hqian");
    StatisText(hqian, text);
    ShowCtl(hqian, true);
    m_prizePending = false;
}

// Replaces the usual amount and experience labels with the degree panel. FillDegree writes the
// figures; this method only makes them visible.
void CStatisticDlg::ShowDegreePanel()
{
    for (const char* name : {"G1", "G2", "G"})
        ShowCtl(FindDlgCtl(name), false);
    for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
        ShowCtl(c, false);
    for (const char* name : {"statis_bg_degree", "NumLBG_Degree", "NumLBExp_Degree", "NumLAllTp_Degree", "LBAddedTp"})
        ShowCtl(FindDlgCtl(name), true);
}
