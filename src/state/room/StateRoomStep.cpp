// The room's per-frame step: one fixed sequence of blocks. Three clocks, never mixed in one
// comparison: the multimedia time (labels, blinks, pet report, voice item), the tick count (the
// snowball) and the local clock (countdown, mail, click delay, transformation sounds, task
// marker). Differences of times are unsigned, so a clock that wraps keeps its intervals.
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPlayOptions.h"
#include "state/room/StateRoom.h"
#include "system/input/KeyMap.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;
using lobbyui::Format;
using lobbyui::Show;

namespace {
constexpr int kSoundTick = 16;
constexpr int kSoundGo = 17;
constexpr int kSoundOpen = 231;
constexpr int kSnowballEffect = 323;
// These time the two phases of UpdateSeatInfoBlink: state 1 shows the badge for just over 10
// seconds, state 2 shows the plate for just over 40, so a full round takes about 50 seconds.
constexpr uint32_t kBlinkShowMs = 10000;
constexpr uint32_t kBlinkHideMs = 40000;
constexpr uint32_t kLetterMs = 6000;
constexpr uint32_t kTitleMs = 10000;
constexpr uint32_t kMarkerFrameMs = 150;
constexpr uint32_t kClickDelayMs = 500;
constexpr uint32_t kVoiceItemMs = 5000;
// Both ends belong to the range. StepVoiceItem turns an item into its sound by subtracting 2017,
// so 2102 plays sound 85 and 2107 plays sound 90; a wider range needs sounds that follow the same
// offset.
constexpr int32_t kVoiceItemFirst = 2102;
constexpr int32_t kVoiceItemLast = 2107;
constexpr int kVoiceItemSlot = 9;
const char* const kEntryEffects[] = {"tranwin11", "tranwin21", "tranwin31"};

void SendEmpty(uint16_t id)
{
    StateNetSend(CMsg(id), 1);
}

void PlayEffect(int id)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(id, 1, false);
}

// The format is filled with one int, so it must hold exactly one %d: "Friend%d" with seat 2 names
// the control Friend2.
void ShowF(const char* format, int n, bool visible)
{
    Show(Format(format, n).c_str(), visible);
}

void EnableCtl(const char* name, bool enable)
{
    lobbyui::Enable(name, enable);
}

// Reset comes before Start so that an effect that has already run begins again from its beginning.
// A missing UI manager or effect name is passed over without an error.
void RestartEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        effect->Reset();
        effect->Start();
    }
}

// The program's one 60-second report timer (the baby report), shared by the states that send it.
uint32_t& MinuteReportTimer()
{
    // The static starts at 0 and outlives any one room, so entering a room again does not restart
    // the minute. It is handed out by reference because the clock's elapsed test takes the timer's
    // address.
    static uint32_t time = 0;
    return time;
}
} // namespace

// Update calls this ahead of each numbered block, so the last number reported names the block that
// was running. Without a hook in m_stepTrace it does nothing.
void CStateRoom::Trace(int block)
{
    if (m_stepTrace)
        m_stepTrace(block);
}

// Where two steps set the same control, the later one decides what the frame shows.
// StepSongSelectLock (7), for instance, may enable songselect, and StepLineKind8 (53) disables it
// again in the same frame. Before moving a block, check which controls, flags and dialogs it
// shares with the others.
void CStateRoom::Update()
{
    Trace(1);  StepItemRequest();
    Trace(2);  UpdateSeatInfoBlink();
    Trace(3);  UpdateSnowball();
    Trace(4);  RunWingsAndBangle();
    Trace(5);  UpdateSeatLabels();
    Trace(6);  StepAngelFlower();
    Trace(7);  StepSongSelectLock();
    Trace(8);  UpdateStartCountdown();
    Trace(9);  StepLetterWindow();
    Trace(10); StepRoomStyleControls();
    Trace(11); if (IsOwnHouseRoom()) AnimateTaskMarker(m_taskMarkerState);
    Trace(12); OpenPendingPlayerInfo();
    Trace(13); StepRoomSounds();
    Trace(14); StepExpressionPictures();
    Trace(15); StepSeatSizes();
    Trace(16); UpdateMusicTitle();
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->Update();
    Trace(17); StepInterfaceMode();
    Trace(18); StepLocalPet();
    Trace(19); StepPetReport();
    Trace(20); StepBabyReport();
    Trace(21); OpenPendingRisk();
    Trace(22); StepStage();
    Trace(23); // the local dancer walks by the arrow keys; an onlooker pans its camera
    // There are three cases: a seat below kPlayingSeats walks, a higher seat pans the camera, and
    // 255, which stands for no seat, does neither.
    if (const CRoomSession* room = CRoomSession::Get(); room && room->localSeat < kPlayingSeats)
        UpdateLocalWalk();
    else if (room && room->localSeat != 255)
        PanOnlookerCamera();
    Trace(24); StepSeatActors();
    Trace(25); UpdateActorEffects();
    Trace(26); StepNoteViewChooser();
    Trace(27); SortSeatOverlays();
    ShowMotionPopMenu();
    ProcessAvatarPicks();
    // Key events are dropped only here, after the walk, the camera and the motion menu. A step
    // that needs this frame's events has to stand above this line.
    if (CKeyMap* keys = CKeyMap::Get())
        keys->ClearEvents();
    Trace(28); RunAndRetire(RDLG_EVENT_INQUIRIES);
    Trace(29); StepActivityDegree();
    Trace(30); StepMusicSelect();
    Trace(31); StepRoomName();
    Trace(32); StepRefine();
    Trace(33);
    for (ERoomDialog kind : {RDLG_COMPOSE, RDLG_TREASURE_HOUSE, RDLG_RIGHTS_GAME, RDLG_LOVE_TREE, RDLG_RAINBOW, RDLG_CERTIFICATE,
                             RDLG_BANGLE_SHOW, RDLG_VIP})
        RunAndRetire(kind);
    Trace(34); StepMail();
    Trace(35); StepWardrobe();
    Trace(36); StepItemSplit();
    Trace(37); StepHouseDialogs();
    Trace(38); StepSmallDialogs();
    Trace(39); StepPlayerInfo();
    Trace(40); StepMoveUpAndMotion();
    Trace(41); StepEntryAnimation();
    Trace(42); RunAndRetire(RDLG_EXCHANGE_AWARD);
    Trace(43); StepLeave();
    Trace(44);
    // StepLeave, just before, may have removed the seats' actors and changed the state. Idle
    // motions and seat marks therefore run only while no next state is set, which -1 stands for.
    if (m_nextState == -1) {
        PlaySeatIdleMotions();
        StepSeatMarks();
    }
    Trace(45); CheckPortraitReset(); // the portraits themselves are drawn in the render slot
    Trace(46); // cohabit photo: drawn in the render slot (StepCohabitPhoto), inside the device's scene
    Trace(47); StepVoiceItem();
    Trace(48); StepRingWindow();
    Trace(49); StepTransformSounds();
    Trace(50); StepSeatRedress();
    Trace(51); StepAngelChain();
    RunAndRetire(RDLG_PIECES);
    RunAndRetire(RDLG_BOSS);
    Trace(52); StepSpiritEffects();
    Trace(53); StepLineKind8();
    Trace(54); StepRecordsChanged();
}

void CStateRoom::StepItemRequest()
{
    if (!m_itemRequestPending)
        return;
    // Once at entry, then at most once a second until the answer comes (not every frame).
    const uint32_t now = LocalNow();
    // The sent flag, not a zero time, marks the first request, so that one goes out at once
    // whatever the clock reads. m_itemRequestPending is not cleared here: the request repeats
    // until the flag falls.
    if (m_itemRequestSent && now - m_itemRequestTime < kItemRequestRetryMs)
        return;
    SendEmpty(kMsgSeatItems);
    m_itemRequestSent = 1;
    m_itemRequestTime = now;
}

// A gate of 0 stops the blinking of a seat; with any other value, state 1 begins with the badge
// and state 2 with the plate. Start and last time are set equal, so the phase begins with no time
// used up.
void CStateRoom::SetBlinkGate(int seat, int32_t gate, uint8_t state)
{
    if (seat < 0 || seat >= kSeats)
        return;
    m_blinkGate[seat] = gate;
    m_blinkState[seat] = state;
    m_blinkStart[seat] = m_blinkLast[seat] = RealNow();
}

void CStateRoom::UpdateSeatInfoBlink()
{
    const uint32_t now = RealNow();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!m_blinkGate[seat])
            continue;
        // A state other than 1 or 2 changes no control, but the seat's last time still moves on.
        const uint8_t state = m_blinkState[seat];
        if (state == 1 || state == 2) {
            const bool badge = state == 1;
            Show(m_badgeLabels[seat], badge);
            for (CCtlBase* c : PlateControls(seat))
                Show(c, !badge);
            auto extra = m_seatControls.find(seat);
            if (extra != m_seatControls.end())
                for (CCtlBase* c : extra->second)
                    Show(c, !badge);
            const uint32_t limit = badge ? kBlinkShowMs : kBlinkHideMs;
            // m_blinkLast still holds the previous frame's time here, so the test lags by one
            // frame, and the controls follow the new state on the next one. Example: with start 0
            // and a last time of 10001 in state 1, the state becomes 2 now and the plate appears
            // at the next update.
            if (m_blinkLast[seat] - m_blinkStart[seat] > limit) {
                m_blinkState[seat] = badge ? 2 : 1;
                m_blinkStart[seat] = now;
            }
        }
        m_blinkLast[seat] = now;
    }
}

void CStateRoom::StartSnowball(const float from[3], const float to[3], int32_t durationMs, uint8_t direction)
{
    // A flight of no length would divide by zero: it does not start.
    if (durationMs <= 0)
        return;
    // Both points are copied, so the caller's arrays may go away after the call. The sizes come
    // from the members because an array parameter is only a pointer, whose sizeof would be wrong.
    std::memcpy(m_snowball.from, from, sizeof m_snowball.from);
    std::memcpy(m_snowball.to, to, sizeof m_snowball.to);
    m_snowball.duration = durationMs;
    m_snowball.direction = direction;
    m_snowball.start = TickNow();
    m_snowball.active = 1;
}

// A throw has three phases measured from one start. With a duration of 1000, the ball flies while
// elapsed is below 900, the impact effect stands from 900 to 2099, and from 2100 on everything is
// stopped and reset.
void CStateRoom::UpdateSnowball()
{
    SSnowball& s = m_snowball;
    if (!s.active || s.duration <= 0)
        return;
    using V = CEffectInstance::Vector3;
    const uint32_t elapsed = TickNow() - s.start;
    const uint32_t duration = uint32_t(s.duration);
    const uint32_t threshold = duration == 100 ? duration : duration - 100;
    const V d(s.to[0] - s.from[0], s.to[1] - s.from[1], s.to[2] - s.from[2]);
    const V lift(0, 26, 0);
    if (elapsed < threshold) {
        const float f = float(elapsed) / float(duration);
        // The offsets are relative to the end where the effect is anchored. Direction 0 runs from
        // -d to 0, anchored at the target; any other direction runs from 0 to d, anchored at the
        // thrower. With d.x = 100 and f = 0.25 that gives -75 and 25. The lift of 26 is added to
        // the height in both.
        if (s.direction == 0)
            s.effect.SetTransform(V(d.x * f - d.x, d.y * f - d.y + lift.y, d.z * f - d.z), V(0, 0, 0), V(6, 6, 6));
        else
            s.effect.SetTransform(V(d.x * f, d.y * f + lift.y, d.z * f), V(0, 0, 0), V(-4, -4, -4));
        return;
    }
    if (uint64_t(elapsed) >= uint64_t(duration) + 1100) {
        s.effect.Stop();
        s.active = 0;
        s.start = uint32_t(-1);
        s.direction = 1;
        return;
    }
    s.effect.Stop();
    s.effect.Play(kSnowballEffect, 2, 2);
    // The impact point follows the same anchoring: at direction 0 the target is the origin,
    // otherwise it lies at d.
    const V at = s.direction == 0 ? lift : V(d.x, d.y + lift.y, d.z);
    s.effect.SetTransform(at, V(0, 0, 0), V(16, 16, 16));
}

// Turns the playing seats' labels between the name page and the angel page. m_labelPage names the
// page to show at this turn and is flipped at the end, so between turns it already holds the next
// page; ShowSeatLabelPage relies on that.
void CStateRoom::UpdateSeatLabels()
{
    const uint32_t now = RealNow();
    if (now - m_labelTime <= kLabelPageMs)
        return;
    CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        // The friend labels are hidden at every turn and shown again only when the angel page
        // finds a matching intimacy entry. A friend who has left therefore leaves no old value
        // behind.
        ShowF("Friend%d", seat, false);
        ShowF("FriendValue%d", seat, false);
        const CPlayerInfo* player = room ? room->SeatPlayer(seat) : nullptr;
        const std::string value = Format("AvatarAngelValue%d", seat);
        if (!player) {
            for (const char* name : {"AvatarName%d", "AvatarAngelValue%d", "AvatarAngelXin%d", "AvatarAngel%d"})
                ShowF(name, seat, false);
            lobbyui::SetText(value.c_str(), "");
            lobbyui::SetTip(value.c_str(), "");
            continue;
        }
        const bool angelPage = m_labelPage == 1;
        ShowF("AvatarName%d", seat, !angelPage);
        for (const char* name : {"AvatarAngelValue%d", "AvatarAngelXin%d", "AvatarAngel%d"})
            ShowF(name, seat, angelPage);
        if (!angelPage)
            continue;
        const int32_t admiration = player->m_angelPoints;
        lobbyui::SetText(value.c_str(), Format("%d", admiration));
        lobbyui::SetTip(value.c_str(), Format("爱慕值：%d", admiration).c_str());
        for (int entry = 0; entry < kSeats; ++entry) {
            // A player was found, so room cannot be null here. Empty entries are skipped before
            // the comparison, which is bounded by the field size because a name may fill its field
            // without an end mark. The first match wins.
            const char* friendName = room->intimacyNames[entry];
            if (!friendName[0] || strncmp(friendName, player->m_name, CRoomSession::kIntimacyNameSize) != 0)
                continue;
            const std::string friendValue = Format("FriendValue%d", seat);
            if (auto* label = dynamic_cast<CCtlLabel*>(Find(friendValue.c_str())))
                label->SetTextInt(room->intimacyValues[entry]);
            lobbyui::SetTip(friendValue.c_str(),
                            Format("爱慕值：%d    \n我与该好友亲密度: %d", admiration, room->intimacyValues[entry]).c_str());
            ShowF("Friend%d", seat, true);
            ShowF("FriendValue%d", seat, true);
            break;
        }
    }
    m_labelTime = now;
    m_labelPage = m_labelPage ? 0 : 1;
}

void CStateRoom::StepAngelFlower()
{
    // The host's answer continues as a press of start, everyone else's as a press of ready.
    // Without a room the ready path is taken.
    if (!m_angelFlowerAnswered)
        return;
    CRoomSession* room = CRoomSession::Get();
    // The actions take the answer up themselves.
    if (room && room->localSeat == room->hostSeat)
        OnStartButtonClick(0, nullptr, 0);
    else
        OnReadyButtonClick(0, nullptr, 0);
}

// For the host, songselect is locked while chose_list is open and released when it closes.
// Server-7 and special-mode-3 rooms are left out, since this runs every frame and would otherwise
// undo the disabling that RefreshSeatButtons does for server 7.
void CStateRoom::StepSongSelectLock()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || room->localSeat != room->hostSeat || m_server7 || room->specialMode == 3)
        return;
    EnableCtl("songselect", !lobbyui::IsVisible("chose_list"));
}

// Shows the time left and lets the host's client press start at its end. It runs for a started
// server-7 countdown and, without asking m_countdownRunning, for any special-mode-3 room.
void CStateRoom::UpdateStartCountdown()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || !((m_server7 && m_countdownRunning) || room->specialMode == 3))
        return;
    const bool host = room->localSeat == room->hostSeat;
    const uint32_t now = LocalNow();
    // Only the host presses, and only a press sets m_countdownFired. The host is worked out anew
    // each frame, so if the role passes on after the deadline with nothing fired yet, the new host
    // presses.
    auto pressStart = [this, host] {
        if (!host)
            return;
        OnStartButtonClick(0, dynamic_cast<ICtlInput*>(Find("start")), 0);
        m_countdownFired = 1;
    };
    if (now < m_countdownDeadline) {
        // Whole hours are cut off, since the labels hold only minutes and seconds. Example: 65500
        // ms left gives s = 65, shown as 1 and 5.
        const uint32_t s = ((m_countdownDeadline - now) / 1000) % 3600;
        const bool special = room->specialMode == 3;
        if (auto* minutes = dynamic_cast<CCtlLabel*>(Find(special ? "time_minute2" : "time_minute")))
            minutes->SetTextInt(int32_t(s / 60));
        if (auto* seconds = dynamic_cast<CCtlLabel*>(Find(special ? "time_second2" : "time_second")))
            seconds->SetTextInt(int32_t(s % 60));
        // m_countdownTick is the next second to sound, so each second sounds once although many
        // frames fall into it. Second 0 covers the last 999 ms before the deadline, so the go
        // sound and the press come slightly ahead of it.
        if (s / 60 == 0 && s % 60 == m_countdownTick) {
            if (m_countdownTick > 0) {
                PlayEffect(kSoundTick);
            } else {
                PlayEffect(kSoundGo);
                pressStart();
            }
            --m_countdownTick; // 0 becomes 255, which no second matches
        }
    } else if (!m_countdownFired) {
        // This catches a countdown whose second 0 no frame saw, for instance after a long stall,
        // so that the start is still pressed.
        pressStart();
    }
}

// The six seconds count from m_letterTime, not from the moment the window became visible.
void CStateRoom::StepLetterWindow()
{
    ILocalTime* clock = Clock();
    CCtlBase* letter = Find("winletter");
    if (clock && clock->IsElapsed(&m_letterTime, kLetterMs, true) && letter)
        Show(letter, false);
}

void CStateRoom::StepRoomStyleControls()
{
    CRoomSession* room = CRoomSession::Get();
    // Without a room the style is -1, which matches no control, so all five are hidden.
    const int style = room ? room->roomStyle : -1;
    Show("Cairen", style == 7);
    Show("Fmwar", style == 8);
    Show("Friendroom", style == 15);
    Show("SwMas", style == 101);
    Show("LTRoom", style == 9 || style == 10 || style == 11);
}

void CStateRoom::SetTaskMarkerFrames(int table, std::vector<STexRect> frames)
{
    if (table >= 0 && table < 3)
        m_taskMarkerFrames[table] = std::move(frames);
}

void CStateRoom::AnimateTaskMarker(uint8_t state)
{
    // The states 255, 0 and 1 choose tables 0, 1 and 2. Any other state gives -1 and returns
    // before the timer is asked.
    int table = state == 255 ? 0 : state == 0 ? 1 : state == 1 ? 2 : -1;
    ILocalTime* clock = Clock();
    if (table < 0 || !clock || !clock->IsElapsed(&m_taskMarkerTimer, kMarkerFrameMs, true))
        return;
    // A frame the picture lacks is never read.
    const std::vector<STexRect>& frames = m_taskMarkerFrames[table];
    if (size_t(m_taskMarkerFrame) < frames.size())
        ShowTaskMarkerFrame(frames[size_t(m_taskMarkerFrame)]);
    // The counter runs 0, 1, 2 whatever the table holds, one full round in about 450 ms. With a
    // table of two frames the third beat draws nothing new, so the second frame stays.
    m_taskMarkerFrame = (m_taskMarkerFrame + 1) % 3;
}

// A nonzero m_clickTime means a seat click is waiting. It is cleared only when the window opens;
// if the seat is empty or m_refusedMark is set, the click stays pending.
void CStateRoom::OpenPendingPlayerInfo()
{
    ILocalTime* clock = Clock();
    if (!m_clickTime || !clock || !clock->IsElapsed(&m_clickTime, kClickDelayMs, true))
        return;
    CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room && m_clickedSeat < kSeats ? room->SeatPlayer(m_clickedSeat) : nullptr;
    if (!player || m_refusedMark)
        return;
    m_clickTime = 0;
    OpenPlayerInfo(player->m_name, player->m_gender);
}

void CStateRoom::StepRoomSounds()
{
    CSoundMgr* sound = CSoundMgr::Get();
    CRoomSession* room = CRoomSession::Get();
    if (!sound)
        return;
    if (room && room->roomStyle == 12)
        sound->PlayAmbient(28);
    else if (room && room->roomStyle == 13)
        sound->PlayAmbient(30);
    // Music 0 is asked for in every style and even without a room; styles 12 and 13 add their
    // ambient sound to it.
    sound->PlayMusicIfIdle(0);
}

void CStateRoom::StepExpressionPictures()
{
    for (auto& kind : m_expressionPics)
        for (CCtlBase* picture : kind) {
            auto* s = dynamic_cast<CCtlStatic*>(picture);
            CEftAnimation* animation = s ? s->GetAnimation() : nullptr;
            // A frame animation stays "running" past its last pass: it has ended when its
            // passes reach its limit.
            if (!animation || !animation->IsFinished() || animation->GetRepeatCount() == 0)
                continue;
            // The picture is hidden first and then wound back, so the next showing starts at the
            // first pass.
            Show(picture, false);
            s->RestartAnimation();
        }
}

void CStateRoom::UpdateMusicTitle()
{
    CSysMusic* music = CSysMusic::Get();
    if (!music)
        return;
    // The track is held by reference because clearing its flags must reach the music player; a
    // copy would announce the same track every frame.
    CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
    const uint32_t since = LocalNow() - track.nStartTime;
    const int number = int(track.nKind);
    // The title appears once within ten seconds of the start, and only for a track other than the
    // last announced. Example: if track 7 starts at 1000 after track 3, the title may open up to
    // 11000 and the fade below runs from 11001.
    if (since <= kTitleMs && track.bStarted && number != m_lastMusicTrack) {
        RestartEffect("tranwin52");
        Show("MusicName", true);
        lobbyui::SetText("MusicName", music->GetTrackTitle(number));
        track.bStarted = 0;
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            if (CEftBase* fade = ui->FindEffect("AlphaTran"))
                fade->Start();
    }
    // m_lastMusicTrack is updated only here, when the title closes. Setting it when the title
    // opens would make the first half of this test true at once and close the title in the same
    // frame.
    if ((number == m_lastMusicTrack || since > kTitleMs) && track.bAnnounce) {
        RestartEffect("AlphaTran");
        track.bAnnounce = 0;
        m_lastMusicTrack = number;
    }
}

// The button for the opposite switch appears only when all three panels of the current mode are
// visible and the other button is gone, so the two are not offered together.
void CStateRoom::StepInterfaceMode()
{
    auto all = [](const char* a, const char* b, const char* c) {
        return lobbyui::IsVisible(a) && lobbyui::IsVisible(b) && lobbyui::IsVisible(c);
    };
    if (m_interfaceMode == 1 && all("ui_tranwin12", "ui_tranwin22", "ui_tranwin32") && !lobbyui::IsVisible("uihide"))
        Show("uidisplay", true);
    else if (m_interfaceMode == 2 && all("ui_tranwin11", "ui_tranwin21", "ui_tranwin31") && !lobbyui::IsVisible("uidisplay"))
        Show("uihide", true);
}

void CStateRoom::StepLocalPet()
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!room || room->localSeat == 255 || !own)
        return;
    const uint8_t out = own->m_pCurrentPet ? 1 : 0;
    // m_petOutMirror holds what the seat was last told, so the pet is updated only on a change.
    // The returns above leave the mirror alone, and a change made without a seat is taken up once
    // there is one.
    if (out == m_petOutMirror)
        return;
    UpdateSeatPet(room->localSeat, out);
    m_petOutMirror = out;
}

void CStateRoom::StepPetReport()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const uint32_t now = RealNow();
    // The time moves only when a report is sent. If a pet comes out after more than the interval
    // without one, the report goes out at once.
    if (!players || now - players->m_createTime <= kReportMs || !own || !own->m_pCurrentPet)
        return;
    SendEmpty(11018);
    players->m_createTime = now;
}

void CStateRoom::StepBabyReport()
{
    ILocalTime* clock = Clock();
    // The timer is asked before the baby is looked up, the reverse of StepPetReport.
    if (!clock || !clock->IsElapsed(&MinuteReportTimer(), kReportMs, true))
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (own && own->m_pBaby)
        SendEmpty(11506);
}

void CStateRoom::StepStage()
{
    if (m_stage)
        m_stage->Update();
}

void CStateRoom::StepNoteViewChooser()
{
    CRoomSession* room = CRoomSession::Get();
    CGameOption* options = CGameOption::Get();
    if (!room)
        return;
    // These key styles force view 0 and write it to the options, so an earlier choice is not
    // restored when the style changes back.
    if (room->keyStyle == 2 || room->keyStyle == 3 || room->keyStyle == 4) {
        EnableCtl("chose", false);
        lobbyui::SetText("CurChose", "默认");
        if (options)
            options->SetNoteView(0);
        return;
    }
    EnableCtl("chose", true);
    const uint8_t view = options ? options->GetNoteView() : 0;
    // The stored view is checked against the table, so an unknown value gives an empty label and
    // not a read past the end.
    lobbyui::SetText("CurChose", view < roomoptions::kNoteViewCount ? roomoptions::kNoteViews[view] : "");
    Show("RoomLabel18", true);
    Show("RoomLabel216", false);
}

void CStateRoom::StepEntryAnimation()
{
    if (m_entryStarted)
        return;
    // The flag is set before the effects start, and the sound plays even if an effect is missing.
    m_entryStarted = 1;
    for (const char* name : kEntryEffects)
        RestartEffect(name);
    PlayEffect(kSoundOpen);
}

void CStateRoom::StepLeave()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The fade (1000 ms) outlasts the leave animation. Should the animation's end never come,
    // the fade's end finishes the leave, rather than keep the player on a black screen.
    if (!m_leavePending && !(m_leaveFading && ui && ui->IsFadeDone()))
        return;
    // The leave may become pending while the fade still runs. It then waits, so dialogs and actors
    // go only once the screen is covered.
    if (ui && ui->IsFading() && !ui->IsFadeDone())
        return;
    static const ERoomDialog kLeaveOrder[] = {
        RDLG_REFINE,     RDLG_COMPOSE,     RDLG_TREASURE_HOUSE, RDLG_RIGHTS_GAME, RDLG_LOVE_TREE,  RDLG_RAINBOW,
        RDLG_CERTIFICATE, RDLG_BANGLE_SHOW, RDLG_VIP,           RDLG_MAIL,        RDLG_WARDROBE,   RDLG_COHABIT_INFO,
        RDLG_ROOM_NAME,  RDLG_OPTION,      RDLG_PET_INFO,       RDLG_RISK_RESULT, RDLG_BABY,       RDLG_ITEM_BAG,
        RDLG_PLAYER_INFO, RDLG_MUSIC_SELECT, RDLG_INVITE,       RDLG_CHEER,       RDLG_EXCHANGE_AWARD,
        RDLG_PLANT_REWARD, RDLG_PLANT,     RDLG_PLANT_DO,       RDLG_WORM_GAME,   RDLG_PLANT_GAME, RDLG_MY_CHECKOUT,
        RDLG_OTHER_CHECKOUT, RDLG_GET_PLANT,
    };
    DeleteDialogs(kLeaveOrder, std::size(kLeaveOrder));
    // Both flags fall before the state changes, so another update of this room does not run the
    // leave a second time.
    m_leavePending = 0;
    m_leaveFading = 0;
    // The seats' actors go before the background scene changes: a pet's name label stands on
    // the back screen's layer, which the next scene's screen clears, and an actor hides that
    // label as it goes (with the room, afterwards, it would touch a freed control).
    for (int seat = 0; seat < kSeats; ++seat)
        SetSeatActor(seat, nullptr);
    // The background is changed first, for the same m_nextState that the state manager gets below.
    if (m_changeBackground && GetStateServices().changeScene)
        GetStateServices().changeScene(m_nextState);
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->ChangeState(m_nextState);
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
}

void CStateRoom::StepVoiceItem()
{
    if (!m_voiceItemTime || RealNow() - m_voiceItemTime <= kVoiceItemMs)
        return;
    // The time is cleared before the item is looked at, so each arming is used up once, even if
    // the slot holds no voice item.
    m_voiceItemTime = 0;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const int32_t item = own ? own->m_wornItems[kVoiceItemSlot] : 0;
    if (item >= kVoiceItemFirst && item <= kVoiceItemLast)
        PlayEffect(item - 2017);
}

void CStateRoom::StepRingWindow()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The window belongs to key style 6, or to key style 0 in game mode 0 or 11 with show time,
    // special mode and family flag all 0.
    const bool rings = room->keyStyle == 6 || (room->keyStyle == 0 && (room->gameMode == 0 || room->gameMode == 11) &&
                                                room->showTime == 0 && room->specialMode == 0 && room->familyFlag == 0);
    Show("win_plm_ring", rings);
    if (rings && !m_refusedMark) {
        RefreshRings();
        ShowHostControls(room->localSeat == room->hostSeat ? 1 : 0);
    }
}

void CStateRoom::ShowHostControls(int show)
{
    for (const char* name : {"plm_ring1_left", "plm_ring1_right", "plm_ring2_left", "plm_ring2_right"})
        Show(name, show != 0);
}

// Stage 1 starts the sequence of StepTransformSounds and 0 means none is running. The start must
// be a local-clock time, since that is the clock the step asks.
void CStateRoom::SetMusicMuted(uint8_t stage, uint8_t savedVolume, uint32_t start)
{
    m_musicMuted = stage;
    m_savedBgVolume = savedVolume;
    m_actionStart = start;
}

void CStateRoom::StepTransformSounds()
{
    // All delays count from the same start, not from the stage before: the sounds come at 1, 3 and
    // 6.8 seconds, and the last stage, which has no sound, ends the sequence at 30 seconds.
    static const struct {
        uint32_t after;
        int sound;
    } kStages[] = {{1000, 336}, {3000, 337}, {6800, 338}, {30000, 0}};
    ILocalTime* clock = Clock();
    if (!clock || m_musicMuted < 1 || m_musicMuted > 4)
        return;
    const auto& stage = kStages[m_musicMuted - 1];
    // The clock gets a copy, so m_actionStart stays fixed for the later stages.
    uint32_t start = m_actionStart;
    if (!clock->IsElapsed(&start, stage.after, false))
        return;
    if (stage.sound) {
        PlayEffect(stage.sound);
        ++m_musicMuted;
        return;
    }
    // A saved volume of 0 is not written back.
    if (m_savedBgVolume != 0)
        if (CGameOption* options = CGameOption::Get())
            options->SetBgVolume(m_savedBgVolume);
    m_musicMuted = 0;
}

void CStateRoom::StepLineKind8()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || room->lineKind != 8)
        return;
    // RefreshSeatButtons and StepSongSelectLock may enable these buttons again, so they are
    // disabled anew every frame, after both.
    for (const char* name : {"ready", "start", "look", "songselect"})
        EnableCtl(name, false);
}

void CStateRoom::StepRecordsChanged()
{
    // The player records changed (an equipped honour, 14004): every seat's items and badges over
    // the head are shown again.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CRoomSession* room = CRoomSession::Get();
    if (!players || !players->m_honoursChanged)
        return;
    for (int seat = 0; room && seat < kSeats; ++seat)
        if (const CPlayerInfo* player = room->seatPlayers[seat]) {
            ShowHeadItems(player, seat);
            ShowHeadEfforts(player, seat);
        }
    // The flag is cleared even without a room, so a change is not kept for a room entered later.
    players->m_honoursChanged = 0;
}
