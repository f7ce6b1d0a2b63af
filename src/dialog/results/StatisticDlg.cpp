/*
 * Builds the results dialog from a layout chosen by channel and room modes, then looks its
 * controls up by name and puts them in their starting state. Create runs the sequence, and its
 * order matters: the layout has to be loaded before any lookup, and the shared pointers have to be
 * bound before code that uses them. Session values come through small helpers that fall back to 0
 * without a session, and room flags through Room(), which falls back to a static record without an
 * owner. The remaining methods are short setters and click handlers that work on the controls once
 * they exist.
 */
#include "dialog/results/StatisticDlg.h"

#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/results/StatisticClock.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticOwner.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// The path also serves as a key: Create and BindCommon compare m_layout with it to recognise the
// plain layout. CreateAwards compares against its own copy of the text, so the two have to change
// together.
constexpr const char* kPlainLayout = "Statis\\Statistic\\QelStatistic.xml";
constexpr uint32_t kExploColour = 0xFF252525u;

SStatisticRoom& FallbackRoom()
{
    // One record serves every dialog that has no owner, so values written through it, such as
    // partnerTeam, last from one dialog to the next.
    static SStatisticRoom room;
    return room;
}
} // namespace

// Hands out one shared object by reference, so code that sets a hook and code that calls it meet
// in the same place. A hook may be unset, which is why the awards code tests each one before
// calling it.
SStatisticLinks& StatisticLinks()
{
    static SStatisticLinks links;
    return links;
}

// Room() and Channel() can already be used in the body because m_owner is set in the initialiser
// list. The family emblem argument is reduced to 0 or 1, so any non-zero value counts as set.
CStatisticDlg::CStatisticDlg(IStatisticOwner* owner, uint8_t gameMode, uint8_t mission, uint8_t petReport,
                             uint8_t familyEmblem, uint8_t spare, uint8_t percentage)
    : m_owner(owner), m_gameMode(gameMode), m_mission(mission), m_petReport(petReport),
      m_familyEmblem(familyEmblem ? 1 : 0), m_spare(spare), m_percentage(percentage)
{
    // The channel is sampled once, so m_partnerTeam keeps its value even if the session's channel
    // changes while the dialog is open. Writing 0 as well as 1 to the room record stops an earlier
    // dialog's flag from surviving.
    m_partnerTeam = Channel() == kChannelPartnerTeam;
    Room().partnerTeam = m_partnerTeam ? 1 : 0;
    // The stage comes from the stage-match record when the dialog is made; without it every
    // stage match would decide and show the prize of the first stage.
    m_stageIndex = Room().stageIndex;
}

CStatisticDlg::~CStatisticDlg()
{
    if (CRoomSession* room = CRoomSession::Get())
        room->SetRoomKind(3);
    ReleaseOwnDialogLayer();
    // The owner plays the 3D effects and outlives the dialog, so destroying the dialog would not
    // end them by itself. The loop relies on the slot constants being consecutive; a new slot
    // outside this range would not be stopped here.
    if (m_owner)
        for (int slot = kSlotStar0; slot <= kSlotHunterLoss; ++slot)
            m_owner->StopEffect3D(slot);
}

// Const, yet the reference is writable: callers use it both to read flags and to reset them, as
// Create does with cameraShow.
SStatisticRoom& CStatisticDlg::Room() const
{
    return m_owner ? m_owner->StatisticRoom() : FallbackRoom();
}

// Without a session the result is 0, which Ordinary() accepts as an ordinary channel.
uint16_t CStatisticDlg::Channel() const
{
    CRoomSession* room = CRoomSession::Get();
    return room ? room->lineKind : 0;
}

// Reads the mode from the session at the time of the call, while m_gameMode is the value passed to
// the constructor. Both are tested in this dialog, so check which one a condition uses before
// changing it.
uint8_t CStatisticDlg::SessionGameMode() const
{
    CRoomSession* room = CRoomSession::Get();
    return room ? room->gameMode : 0;
}

// The second test is needed because the partner-team kind lies above the match kind: with match at
// 5 and partner team at 7, kinds 0 to 4 and 7 pass while 5 and 6 fail.
bool CStatisticDlg::Ordinary() const
{
    const uint16_t channel = Channel();
    return channel < kChannelMatch || channel == kChannelPartnerTeam;
}

// A missing session gives false rather than a set of zeros that would pass the tests, so
// SendReport then leaves out the percentage byte.
bool CStatisticDlg::PlainRoom() const
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return false;
    return room->keyStyle == 0 && (room->gameMode == 0 || room->gameMode == 11) && room->showTime == 0 &&
           room->specialMode == 0 && Room().extraMode == 0;
}

void CStatisticDlg::Send(uint16_t id, int flag, const std::vector<uint8_t>& body)
{
    CMsg msg(id);
    // An empty vector may return a null data pointer, so a message without a body goes out with
    // its id alone.
    if (!body.empty())
        msg.WriteData(body.data(), static_cast<int>(body.size()));
    StateNetSend(msg, flag);
}

// The first matching test wins, so the order is part of the rule. With game mode 5 and show time
// 1, the match channel gives the item layout because mode 5 is tested first there; on other
// channels the same values give the show-time layout. Both outputs are set on every path and point
// at string literals, so the caller may keep them and must not free them.
void CStatisticDlg::ChooseLayout(uint16_t channel, uint8_t gameMode, uint8_t showTime, uint8_t keyStyle,
                                 uint8_t specialMode, const char** layout, const char** grades)
{
    struct SChoice {
        bool match;
        const char* layout;
        const char* grades;
    };
    SChoice c;
    if (channel == kChannelMatch && gameMode == 5)
        c = {true, "MatchStatis\\QelItemStatistic.xml", "MatchStatis\\Level.an"};
    else if (channel == kChannelMatch && showTime == 1)
        c = {true, "MatchStatis\\QelShowTimeStatistic.xml", "MatchStatis\\Level.an"};
    else if (channel == kChannelMatch)
        c = {true, "MatchStatis\\QelStatistic.xml", "MatchStatis\\Level.an"};
    else if (showTime == 1)
        c = {false, "Statis\\ShowTimeStatistic\\QelShowTimeStatistic.xml", "Statis\\ShowTimeStatistic\\Level.an"};
    else if (gameMode == 5)
        c = {false, "Statis\\ItemStatistic\\QelItemStatistic.xml", "Statis\\ItemStatistic\\Level.an"};
    else if (keyStyle == 3)
        c = {false, "Statis\\MoveUpStatistic\\QelMoveUpStatistic.xml", "Statis\\MoveUpStatistic\\Level.an"};
    else if (channel == kChannelStageMatch)
        c = {false, "MatchStatisStage\\QelStatisticStage.xml", "MatchStatisStage\\Level.an"};
    else if (gameMode == 6)
        c = {false, "Statis\\PetStatistic\\QelPetStatistic.xml", "Statis\\PetStatistic\\Level.an"};
    else if (keyStyle == 6)
        c = {false, "Statis\\plimoStatistic\\QelplimoStatistic.xml", "Statis\\plimoStatistic\\Level.an"};
    else if (specialMode == 1)
        c = {false, "Statis\\StatisticDegree\\QelStatisticDegree.xml", "Statis\\StatisticDegree\\Level.an"};
    else if (specialMode == 2)
        c = {false, "Statis\\StatisticHunter\\QelStatisticMonster.xml", "Statis\\StatisticHunter\\Level.an"};
    else
        c = {false, kPlainLayout, "Statis\\Statistic\\Level.an"};
    *layout = c.layout;
    *grades = c.grades;
}

// Runs once the constructor has fixed the modes. Much of the work is hiding: controls that depend
// on results start out of sight, and the fill methods bring them back when there is something to
// show.
void CStatisticDlg::Create()
{
    CRoomSession* room = CRoomSession::Get();
    const uint16_t channel = Channel();
    // Without a session the last three values are 0, so m_gameMode alone can lead away from the
    // plain layout.
    ChooseLayout(channel, m_gameMode, room ? room->showTime : 0, room ? room->keyStyle : 0,
                 room ? room->specialMode : 0, &m_layout, &m_gradesName);
    LoadDialogLayout(m_layout);
    SetCurrentPackage("Datas\\UI.bin");
    // Without a picture manager m_grades stays empty.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetAnimPic(m_gradesName, &m_grades);

    if (channel == kChannelMatch)
        for (const char* name : {"GetItem", "GetItemPiece", "GetLibao"})
            ShowCtl(FindDlgCtl(name), false);
    // This text has to stay equal to the one in ChooseLayout, because the comparison decides
    // whether the two stage buttons get their handlers.
    if (std::strcmp(m_layout, "MatchStatisStage\\QelStatisticStage.xml") == 0) {
        ShowCtl(FindDlgCtl("NPCRank"), false);
        BindClick("stage_over", MakeDelegate(this, &CStatisticDlg::OnStageOver));
        BindClick("stage_continute", MakeDelegate(this, &CStatisticDlg::OnStageContinue));
        // The second test keeps the index inside stagePrizes. A higher stage leaves the title as
        // the layout made it.
        if (m_stageIndex <= 4 && m_stageIndex < SStatisticRoom::kStages) {
            const char* prize = Room().stagePrizes[m_stageIndex];
            // The name may fill its buffer without a terminator, so strnlen caps the length at
            // kPrizeNameSize instead of reading on.
            StatisText(FindDlgCtl("stage_title"),
                       std::string("恭喜您闯关本关,奖品是: ") +
                           std::string(prize, strnlen(prize, SStatisticRoom::kPrizeNameSize)));
        }
    }
    // The two pet figures stay hidden until FillModeExtras writes and shows them.
    if (m_gameMode == 6) {
        ShowCtl(FindDlgCtl("CookyNum"), false);
        ShowCtl(FindDlgCtl("PetMood"), false);
        StatisBar(FindDlgCtl("pro_exp"), 0, 100, 100);
        StatisCentred(FindDlgCtl("petexp_num"), kStatisPetExpColour);
    }
    CreateAwards();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowDialogBackground(false);
    BindCommon();
    BindRows();
    m_freeModeFx.Create();
    if (channel != kChannelMatch && channel != kChannelStageMatch && Ordinary())
        CreatePresents();
    // These three pointers are null until BindCommon has looked them up, so this step has to
    // follow it.
    for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
        ShowCtl(c, false);
    if (channel != kChannelMatch) {
        for (const char* name : {"Mission0", "Mission1", "Notice0", "Notice1"})
            if (CCtlLabel* l = StatisLabel(name))
                l->SetTextMode(0);
        ShowCtl(FindDlgCtl("MissionDlg"), false);
        // The emblem panel stays closed until FillLocalAwards finds a captured emblem; OnEmblemOk
        // closes it again.
        if (std::strcmp(m_layout, kPlainLayout) == 0) {
            ShowCtl(FindDlgCtl("GetEmblem"), false);
            StatisText(FindDlgCtl("emblemlabel"), "成功夺取对方家族徽章");
            BindClick("emblemok", MakeDelegate(this, &CStatisticDlg::OnEmblemOk));
        }
    }
    SendReport();
    if (channel != kChannelMatch && channel != kChannelStageMatch) {
        Send(kMsgActivity1, 1);
        Send(kMsgActivity2, 1);
    }
    Room().cameraShow = 0;
    const uint8_t special = room ? room->specialMode : 0;
    // FillModeExtras still writes amounts into these labels in a degree room. They are hidden
    // because the degree panel has totals of its own, filled by FillDegree.
    if (special == 1) {
        for (const char* name : {"G1", "G2", "G"})
            ShowCtl(FindDlgCtl(name), false);
        for (CCtlBase* c : {m_exp, m_expAdd, m_expAll})
            ShowCtl(c, false);
        ShowCtl(FindDlgCtl("statis_bg_degree"), true);
    } else if (special == 2) {
        for (const char* name : {"G1", "G2", "G"})
            ShowCtl(FindDlgCtl(name), false);
    }
    // The decision and prize-panel timers run from the dialog's appearance.
    m_stageTimer = m_itemTimer = StatisNow();
    m_logoOfBoss = FindDlgCtl("LogoOfBoss");
    ShowCtl(m_logoOfBoss, Room().bossFlag != 0);
}

// Caches the controls that later steps reach through members, and sets the starting state of the
// shared buttons. It has to run after the layout is loaded and before anything reads m_exp,
// m_youWin or m_scaleWin.
void CStatisticDlg::BindCommon()
{
    CRoomSession* room = CRoomSession::Get();
    if (Ordinary())
        for (const char* name : {"growvalue", "growvalue1", "growvalue2"})
            ShowCtl(FindDlgCtl(name), false);
    ShowCtl(FindDlgCtl("win_lingqu"), false);
    BindClick("close", MakeDelegate(this, &CStatisticDlg::OnLotteryClose));
    ShowCtl(FindDlgCtl("hqian"), false);
    m_ok = BindClick("ok", MakeDelegate(this, &CStatisticDlg::OnOk));
    EnableCtl(m_ok, false);
    EnableCtl(FindDlgCtl("continute"), false);
    CCtlBase* save = BindClick("saverecord", MakeDelegate(this, &CStatisticDlg::OnSaveRecord));
    if (m_onlooker) {
        ShowCtl(save, false);
        EnableCtl(save, false);
    }
    // Couple mode shows the heart in any layout that has one. Otherwise it is hidden in the plain
    // layout alone, and other layouts keep the state they were loaded with.
    if (CCtlBase* heart = FindDlgCtl("statis_heart")) {
        if (Room().coupleMode)
            ShowCtl(heart, true);
        else if (std::strcmp(m_layout, kPlainLayout) == 0)
            ShowCtl(heart, false);
    }
    if (room && room->showTime == 1) {
        for (int k = 1; k <= 5; ++k)
            for (int v = 1; v <= 3; ++v)
                ShowCtl(StatisCtlF2("ExplodePoint%d_%d", k, v), false);
        if (Channel() == kChannelMatch)
            for (int k = 0; k < 3; ++k) {
                CCtlBase* explo = StatisCtlF("Explo%d", k);
                StatisText(explo, "");
                StatisCentred(explo, kExploColour);
            }
    }
    m_youWin = FindDlgCtl("YouWin");
    m_youLose = FindDlgCtl("YouLose");
    ShowCtl(m_youWin, false);
    ShowCtl(m_youLose, false);
    m_exp = FindDlgCtl("exp");
    m_expAdd = FindDlgCtl("expadd");
    m_expAll = FindDlgCtl("expall");
    m_scaleWin = StatisEffect("scalewin");
    m_scaleLose = StatisEffect("scalelose");
}

// Layout names count rows from 1 and the array from 0, so "Rank1" lands in m_rows[0]. Texts are
// emptied here so that a row shows no leftover name or level before its fill.
void CStatisticDlg::BindRows()
{
    const bool ordinary = Ordinary();
    for (int n = 1; n <= statis::kRows; ++n) {
        SRow& r = m_rows[n - 1];
        r.frame = StatisCtlF("Rank%d", n);
        // A row shows once it is filled.
        ShowCtl(r.frame, false);
        // Row and friend index are joined without a separator: row 2 with index 3 is
        // "FriendValue23".
        for (int f = 0; f < 4; ++f)
            r.friends[f] = StatisCtlF2("FriendValue%d%d", n, f);
        r.reveal = StatisEffectF("tranwinRank%d", n);
        r.allCombo = StatisCtlF("AllCombo%d", n);
        r.rank = StatisCtlF("rank%d", n);
        r.star = StatisCtlF("Star%d", n);
        r.pad = StatisCtlF("pad%d", n);
        r.levelUp = StatisCtlF("levelup%d", n);
        r.nick = StatisCtlF("nick%d", n);
        StatisText(r.nick, "");
        r.perfect = StatisCtlF("perfect%d", n);
        r.good = StatisCtlF("good%d", n);
        r.cool = StatisCtlF("cool%d", n);
        r.bad = StatisCtlF("bad%d", n);
        r.miss = StatisCtlF("miss%d", n);
        r.combo = StatisCtlF("combo%d", n);
        ShowCtl(StatisCtlF("magic%d", n), false);
        r.bonus = StatisCtlF("bonus%d", n);
        r.lucky = StatisCtlF("lucky%d", n);
        r.hit = StatisCtlF("hit%d", n);
        r.hitInt = StatisCtlF("hitint%d", n);
        r.hitDeci = StatisCtlF("hitdeci%d", n);
        r.percent = StatisCtlF("percent%d", n);
        r.dot = StatisCtlF("dot%d", n);
        r.score = StatisCtlF("score%d", n);
        r.level = StatisCtlF("level%d", n);
        StatisText(r.level, "");
        if (!ordinary)
            continue;
        r.redS = StatisCtlF("redbaoS%d", n);
        r.redB = StatisCtlF("redbaoB%d", n);
        r.rose = StatisCtlF("GiftRose%d", n);
        r.chocolate = StatisCtlF("GiftChocolate%d", n);
        for (CCtlBase* b : {r.redS, r.redB, r.rose, r.chocolate}) {
            ShowCtl(b, false);
            EnableCtl(b, false);
        }
        r.head = StatisCtlF("PlayerHead%d", n);
        ShowCtl(r.head, false);
    }
}

// The body is 0 and the mission, plus a third byte in two cases: the pet report in mode 6, or the
// percentage in a plain room. Mission 4 in a plain room at 87 percent gives 0, 4, 87; in other
// rooms it is 0, 4.
void CStatisticDlg::SendReport()
{
    std::vector<uint8_t> body{0, m_mission};
    if (m_gameMode == 6)
        body.push_back(m_petReport);
    else if (PlainRoom())
        body.push_back(m_percentage);
    Send(kMsgReport, 1, body);
}

void CStatisticDlg::SetRevealCount(int n)
{
    // Clamped to the number of rows, so -2 becomes 0 and anything above kRows becomes kRows.
    m_revealCount = n < 0 ? 0 : n > statis::kRows ? statis::kRows : n;
}

void CStatisticDlg::SetBestScore(int score)
{
    StatisNumber(FindDlgCtl("bestscore"), score);
}

// Acts when some row has a place but not all rows are first. Both flags start as true, so a call
// before the rows are filled changes nothing.
void CStatisticDlg::MarkMixedPlaces()
{
    if (!m_noRowPlaced && !m_allRowsFirst)
        StatisNumber(m_rows[0].rank, 7);
}

void CStatisticDlg::HideWinLoseIfAllFirst()
{
    // The flag is also true before any row is filled, so a call that early hides both pictures as
    // well.
    if (!m_allRowsFirst)
        return;
    ShowCtl(m_youWin, false);
    ShowCtl(m_youLose, false);
}

// Event kinds other than 3 have no countdown and are left alone. Switching on shows counter 7
// alone; switching off hides counters 0 to 7, whichever was showing, and sets the countdown to 0
// rather than its initial -1.
void CStatisticDlg::SetEventActive(bool active)
{
    if (m_eventKind != 3)
        return;
    if (active) {
        ShowCtl(StatisCtlF("counter%d", 7), true);
        ShowCtl(FindDlgCtl("timer"), true);
        ShowCtl(FindDlgCtl("timerWord"), true);
        return;
    }
    m_countdown = 0;
    for (int i = 0; i <= 7; ++i)
        ShowCtl(StatisCtlF("counter%d", i), false);
    ShowCtl(FindDlgCtl("timer"), false);
    ShowCtl(FindDlgCtl("timerWord"), false);
}

void CStatisticDlg::OnSaveRecord(int, ICtlInput* sender, int)
{
    // The click just records the wish, which the owner reads through WantsReplaySave. Hiding the
    // button keeps it from being clicked again.
    m_saveReplay = true;
    ShowCtl(FindDlgCtl("saverecord"), false);
    (void)sender;
}

// FillPrize disables the close button and StopPrizeRoll enables it again, so the panel cannot be
// closed while the number is still rolling.
void CStatisticDlg::OnLotteryClose(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("win_lingqu"), false);
}

void CStatisticDlg::OnEmblemOk(int, ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("GetEmblem"), false);
}

void CStatisticDlg::FreeModeClearResultFields()
{
    if (!FreeModeActive())
        return;
    // Drops the cached pointers and leaves the controls themselves alone. It has to come after
    // BindCommon, which would set both again.
    m_scaleWin = nullptr;
    m_scaleLose = nullptr;
}
