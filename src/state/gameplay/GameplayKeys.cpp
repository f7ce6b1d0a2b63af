// The song state's command keys (ShortCutWin): quick phrases, back to the hall, the chat box,
// life restore, the show-time request with its screen effects, the new-lean shift lanes, the
// fixed cameras, the note stretch, the scroll speed and the chat history's browse step. Item use
// and the catch ball are in GameplayItems.cpp and GameplayHunt.cpp.
#include "state/gameplay/GameplayKeys.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteStretch.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"

namespace gameplay {

// Carries out command keys for the song state. RouteCommandKey sends presses to OnCommandKey and
// releases to OnCommandKeyUp, and both do nothing until m_bKeysEnabled is set. The handlers first
// test game mode, phase and onlooker state, then send a message or change local state without
// waiting for a reply. The free functions in the gameplay namespace do the work that needs no song
// state: packing bits, looking up phrases, cutting text and stepping through the chat history.
void WriteShowTimeRequest(CMsg& msg, uint8_t firstSegment, uint8_t count, uint8_t level,
                          const std::vector<uint8_t>& entries)
{
    msg.Write<uint8_t>(firstSegment).Write<uint8_t>(count).Write<uint8_t>(level);
    msg.Write<int32_t>(int32_t(entries.size()));
    uint8_t byte = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Packs four entries to a byte, the first in the lowest bits, keeping two bits of each.
        // Entries 1, 2, 3, 0, 2 become 1 + 8 + 48 = 57 and then 2.
        byte = uint8_t(byte | ((entries[i] & 3u) << ((i % 4) * 2)));
        // The second test flushes a last byte that is not full; the entry count written ahead
        // tells how many of its pairs are real. An empty list writes a count of 0 and no bytes.
        if (i % 4 == 3 || i + 1 == entries.size()) {
            msg.Write<uint8_t>(byte);
            byte = 0;
        }
    }
}

// Returns null when either index is out of range. SendQuickCommand streams the result straight
// into a message, so it checks the index first and passes 0 or 1 for male.
const char* QuickPhrase(uint8_t male, uint8_t index)
{
    static const char* const kPhrases[2][10] = {
        {"我是爱的枪手", "Wow！帅呆了", "Hi！hello", "等的好累啊～什么时候轮到我？", "要加油哦！", "你真是我的偶像",
         "呜～～爱上你了～", "要专心一点哦～", "让我来和你们较量较量！", "先休息休息～"},
        {"呜～～快点回去吧～", "来点掌声！！！", "不服你就给我过来～", "Hi！Man！", "我们赢定了", "Fighting！！Fighting",
         "你们死定了", "Yeah！", "太菜了！快点换人", "Yo！ Yo！"},
    };
    if (male > 1 || index > 9)
        return nullptr;
    return kPhrases[male][index];
}

// The limit is in bytes. The walk starts at the front because a GBK trail byte cannot be told from
// a lead byte or ASCII by itself. Two double-byte characters with a limit of 3 are cut to 2 bytes,
// not to one and a half characters.
std::string CutGbk(const std::string& text, size_t limit)
{
    size_t i = 0;
    while (i < text.size()) {
        const size_t step = (uint8_t(text[i]) >= 0x81 && i + 1 < text.size()) ? 2 : 1;
        if (i + step > limit)
            break;
        i += step;
    }
    return text.substr(0, i);
}

bool BrowseChatHistory(const std::deque<std::string>& lines, int32_t& index, uint8_t& fresh, bool up,
                       std::string& text)
{
    constexpr size_t kTextLimit = 79; // an 80-byte buffer with its terminator
    const int32_t count = int32_t(lines.size());
    int32_t shown = -1;
    if (up) {
        if (fresh && count > 0) {
            index = count - 1;
            fresh = 0;
        } else {
            index = index - 1 <= 0 ? 0 : index - 1;
        }
        if (index < count)
            shown = index;
    } else if (fresh) {
        index = count;
        text.clear();
        return true;
    } else {
        index += 1;
        if (index < count) {
            shown = index;
        } else {
            if (count > 0)
                shown = count - 1;
            // Takes back the step past the newest line; otherwise the next step up would show that
            // line a second time.
            index -= 1;
        }
    }
    if (shown < 0 || shown >= count)
        return false;
    text = CutGbk(lines[size_t(shown)], kTextLimit);
    return true;
}

void ShowChatHistoryStep(Ctl2D::CCtlEdit* edit, bool up)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The up and down keys also drive RequestWalk, so the history moves only while this edit box
    // holds the key focus.
    if (!edit || !ui || ui->GetKeyFocus() != static_cast<Ctl2D::ICtlInput*>(edit))
        return;
    SChatHistory& history = ChatHistory();
    std::string text;
    if (BrowseChatHistory(history.lines, history.index, history.fresh, up, text) && edit->GetEngine())
        edit->GetEngine()->SetTextNoNotify(text.c_str());
}

void RouteCommandKey(CStateGameplay& state, uint32_t key, uint32_t modifiers, bool down)
{
    if (down)
        state.OnCommandKey(key, modifiers);
    else
        state.OnCommandKeyUp(key);
}

} // namespace gameplay

void AdjustNoteStretch(int delta)
{
    // Computed as int, so level 0 with delta -1 gives -1 and is refused rather than wrapping to
    // 255. Steps outside 0 to 5 leave the level as it is.
    const int level = int(note::GetStretchLevel()) + delta;
    if (level >= 0 && level <= 5)
        note::SetStretchLevel(uint8_t(level));
}

namespace {

// These match DirectInput's scan codes, where the digit row 1 to 0 is 2 to 11, the range
// OnCommandKey tests by number.
constexpr uint32_t kKeyQ = 16, kKeyEnter = 28, kKeyLeftShift = 42, kKeyRightShift = 54, kKeySpace = 57;
constexpr uint32_t kKeyF2 = 60, kKeyF3 = 61, kKeyF4 = 62, kKeyF5 = 63, kKeyF6 = 64;
constexpr uint32_t kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyDown = 208;

void KeySound(int effect, bool loop = false)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, loop ? 1 : 0, loop);
}

} // namespace

void CStateGameplay::OnCommandKey(uint32_t key, uint32_t modifiers)
{
    if (!m_bKeysEnabled)
        return;
    if (key >= 2 && key <= 11) {
        // Key 2, the digit 1, becomes phrase 0, and key 11, the digit 0, becomes phrase 9.
        SendQuickCommand(uint8_t(key - 2));
        return;
    }
    switch (key) {
    case kKeyQ:
        if (modifiers & gameplay::kKeyCtrl)
            BackToHall();
        break;
    case kKeyEnter: OnEnterKey(); break;
    case kKeyLeftShift:
    case kKeyRightShift: ShiftLaneKey(key); break;
    case kKeySpace: OnSpaceKey(); break;
    case kKeyF2: StepCamera(); break;
    case kKeyF3: AdjustNoteStretch(-1); break;
    case kKeyF4: AdjustNoteStretch(+1); break;
    case kKeyF5: StepScrollSpeed(true); break;
    case kKeyF6: StepScrollSpeed(false); break;
    case kKeyUp:
    case kKeyLeft:
    case kKeyDown:
    case kKeyRight:
        RequestWalk(key == kKeyUp ? 0 : key == kKeyLeft ? 1 : key == kKeyDown ? 2 : 3);
        if (key == kKeyUp || key == kKeyDown)
            ShowChatHistoryStep(key == kKeyUp);
        break;
    default: break;
    }
}

void CStateGameplay::OnCommandKeyUp(uint32_t key)
{
    if (!m_bKeysEnabled || (m_nGameMode != 1 && m_nGameMode != 7))
        return;
    if (key != kKeyUp && key != kKeyLeft && key != kKeyRight && key != kKeyDown)
        return;
    // A walker lets go of the key: the walk stops where the own slot may walk.
    StopWalk();
}

void CStateGameplay::ShowChatHistoryStep(bool up)
{
    if (m_bKeysEnabled)
        gameplay::ShowChatHistoryStep(m_ui.chatEdit, up);
}

bool CStateGameplay::CanCheer(uint8_t seat) const
{
    if (seat >= kSlots)
        return false;
    const CDancer* d = DancerOfSeat(seat);
    if (!d || d->m_bLifeLocked == 1 || d->m_bLifeLocked == 2)
        return false;
    return m_nPlayPhase == PLAY_PLAYING;
}

CDancer* CStateGameplay::DancerOfSeat(uint8_t seat) const
{
    const uint8_t slot = GetSlotOfSeat(seat);
    return slot < kSlots ? m_pDancer[slot] : nullptr;
}

void CStateGameplay::SendQuickCommand(uint8_t index)
{
    if ((m_nGameMode != 1 && m_nGameMode != 7) || !m_room || index > 9)
        return;
    // The team games' rounds decide who may shout: only the walkers of the round.
    if (m_pk.count > 0) {
        SendPkQuickLine(index);
        return;
    }
    const uint8_t seat = m_room->localSeat;
    if (!CanCheer(seat))
        return;
    // Dancers are kept by stage slot: the seat's own number would pick another player's.
    CDancer* d = DancerOfSeat(seat);
    // m_bCommandA is set once the phrase is sent, so further presses are dropped until it is
    // cleared. A posing or walking dancer cannot shout either.
    if (!d || d->m_bPosing || d->m_bCommandA || d->m_bCommandB || d->m_bWalking == 1)
        return;
    const uint8_t male = (m_pMyDancer ? m_pMyDancer->m_bMale : d->m_bMale) ? 1 : 0;
    CMsg command(kMsgQuickCommand);
    command.Write<uint8_t>(index);
    StateNetSend(command, 0);
    CMsg line(kMsgRoomChat);
    line << gameplay::QuickPhrase(male, index);
    StateNetSend(line, 0);
    d->m_bCommandA = 1;
}

void CStateGameplay::BackToHall()
{
    // The award stage ends the song by its own way out.
    if (m_bAwardStage || m_bAwardStage2)
        return;
    // Seats below kSlots belong to dancers, so this key takes out only players seated beyond them.
    if (!m_room || m_room->localSeat < kSlots)
        return;
    StateNetSend(CMsg(kMsgBackToHall), 1);
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(0, 1, 0, 0);
        ui->SetNoticeText("退回大厅……");
    }
}

void CStateGameplay::OnEnterKey()
{
    if (m_room && m_room->keyboardPlay) {
        // The press that finds m_bChatFocus clear just sets it; a press that finds it set moves
        // the focus to the chat box.
        if (m_bChatFocus && m_ui.chatEdit)
            m_ui.chatEdit->TakeFocus();
        m_bChatFocus = 1;
        return;
    }
    if (m_nGameMode == 5 && !m_bOnlooker)
        for (uint8_t slot = 0; slot < 3; ++slot)
            if (UseBattleItem(slot))
                break;
    if (!m_bShowTime && m_nGameMode != 5 && m_nKeyStyle != 3 && !m_bOnlooker &&
        (m_nPlayPhase == PLAY_INTRO || m_nPlayPhase == PLAY_HUD || m_nPlayPhase == PLAY_PLAYING))
        RestoreLife();
    else if (m_bShowTime)
        (void)RequestShowTime(false);
}

void CStateGameplay::OnSpaceKey()
{
    // There is no return after the throw; the later test on special mode 2 is what keeps the same
    // press from restoring life.
    if (m_nSpecialMode == 2 && !m_bOnlooker && !m_bHuntKeyLock)
        ThrowCatchBall();
    if (m_nGameMode == 5 || m_nGameMode == 11) {
        if (m_bOnlooker || !m_room)
            return;
        if (m_room->gameMode == 11) {
            TakeStoredItem();
        } else {
            const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            if (players && players->m_itemFlag)
                StateNetSend(CMsg(kMsgUseItem), 1);
        }
        return;
    }
    if (!m_bShowTime && m_nGameMode != 8 && m_nKeyStyle != 3 && m_nKeyStyle != 4 && !m_bOnlooker &&
        m_nSpecialMode != 2)
        RestoreLife();
    else if (m_bShowTime)
        (void)RequestShowTime(true);
}

void CStateGameplay::RestoreLife()
{
    CDancer* d = m_pMyDancer;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // Restores only a life strictly between the floor and 1000, so a dancer who is already out or
    // full spends no restore.
    if (!d || d->m_nLife <= CDancer::kLifeFloor || d->m_nLife >= 1000 || !players || players->m_lifeRestoreCount <= 0)
        return;
    CMsg msg(kMsgLifeRestore);
    // The message carries the life before the refill, so it has to be written before m_nLife
    // becomes 1000.
    msg.Write<int32_t>(d->m_nLife);
    StateNetSend(msg, 0);
    d->m_nLife = 1000;
    players->m_lifeRestoreCount -= 1;
}

// ---- The show-time request's answers (ShowTimePlay.h) ----

uint32_t CStateGameplay::ShowTimeSegment() const { return m_nCurSegment; }

int32_t CStateGameplay::ShowTimeSegmentMs(uint32_t segment) const
{
    // A segment length of 8 at 500 ms per beat gives 4000 ms; without a dance sequence the answer
    // is 0.
    return m_pDanceSeq ? int32_t(m_pDanceSeq->GetSegmentLength(segment)) * m_nMsPerBeat : 0;
}

int32_t CStateGameplay::ShowTimeBudgetMs(uint8_t level) const { return level <= 2 ? m_nDanceBudgetMs[level] : 0; }

// Returns the state's own vector by reference, the one OnJudge appends to, so a caller's changes
// alter the log itself.
std::vector<uint8_t>& CStateGameplay::ShowTimeJudgeHistory() { return m_vecShowTimeInput; }

void CStateGameplay::OnLocalShowTimeBegun()
{
    Begin3DNotesShowTime();
    for (CEffectInstance& e : m_effItemPanel)
        e.Stop();
    gameplay::PlayShowTimeEffects(m_effShowTime, m_nShowTimeLevel, m_nKeyStyle, m_b3DNotes != 0);
}

void CStateGameplay::ShiftLaneKey(uint32_t key)
{
    // The ceremony's start also ends these keys; the game-over animation is state 2.
    if (m_nSpecialMode != 4 || m_nPlayPhase != PLAY_PLAYING || m_nGameOverState == 2 || m_nCeremonyStep != 0 ||
        !m_pNoteTrack)
        return;
    m_pNoteTrack->OnPanelKey(key);
    ShowCtlByName("Key_shift", false);
}

void CStateGameplay::StepCamera()
{
    if (m_nSpecialMode == 2 && !m_bHunterCameraReady)
        return;
    CCameraMgr* cameras = CCameraMgr::Get();
    // Steps through -1, 0 and on to kSlots - 1, then back to -1, which releases the hold. The
    // index moves even when there is no camera manager.
    m_nCameraIndex += 1;
    if (m_nCameraIndex >= kSlots)
        m_nCameraIndex = -1;
    if (!cameras)
        return;
    const bool hold = m_nCameraIndex != -1;
    if (m_nSpecialMode == 4)
        cameras->SetCameraList5Hold(hold);
    else
        cameras->SetCameraListHold(hold);
    // A slot without a camera keeps the current view, with the hold already on.
    if (hold && m_pStageCamera[m_nCameraIndex])
        cameras->ChangeCamera(m_pStageCamera[m_nCameraIndex]);
}

void CStateGameplay::StepScrollSpeed(bool up)
{
    // Not under the results dialog.
    if (m_nPlayPhase < PLAY_INTRO || m_pStatisticDlg)
        return;
    // Game modes 1 and 7 play on the current round's note engine; 3, 4 and 10 and values above
    // 11 change no speed but still sound.
    const bool noChange = m_nGameMode == 3 || m_nGameMode == 4 || m_nGameMode == 10 || m_nGameMode > 11;
    if (!noChange) {
        CNewNote* note = StageNote();
        // Without a note engine the key does nothing and makes no sound, unlike the modes that
        // skip this block.
        if (!note)
            return;
        note->StepScrollSpeed(up);
    }
    KeySound(0);
}
