// What the next song will be, kept in step with the room session: the song panel (song, level,
// tempo, difficulty, scroll speed or the random-level band), the mode windows and labels, the
// special-mode panel, the note image and key-sound choices, and the answers that change them
// (3001, 3058, 4001, 4003, 4007) with the song selection button.
#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"
#include "dialog/songsel/MusicSelMaker.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomStartRules.h"
#include "state/room/RoomPlayOptions.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "system/services/MonsterHuntMgr.h"
#include "ui/QelUIMgr.h"

namespace roomsongpanels {

// ModeLabelIndex yields at most 13 for the values it maps itself, and the controls are named from
// mode1, so the labels run mode1..mode14.
constexpr int kModeLabels = 14;
// Covers scene0..scene36. Scenes 37 and 38, used by special modes 4 and 2, lie past this range, so
// hiding the range never touches scene_Space or scene_Hunter.
constexpr int kPanelScenePictures = 37;
constexpr int kSevenLanePictures = 25;
constexpr int kKeySounds = 5;
constexpr uint16_t kMsgSongPick = 4000;
constexpr uint16_t kMsgTeam = 4004;
constexpr uint16_t kMsgModeRequest = 4006;
// Added to the song id in the 4000 message that OnRoomSettingsAck sends: id 5 goes out as
// 16777220.
constexpr int32_t kSongOffset = 0xFFFFFF;
constexpr int kSoundKeySetBase = 330; // key-sound set n plays effect 330 + n
using roomoptions::kNoteViews;

// __LINE__ is the line of this helper, not of its caller, so the function name passed in is what
// locates a log entry.
void LogPanels(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

Ctl2D::CCtlBase* PanelCtl(const char* name)
{
    return lobbyui::Find(name);
}

// The catch balls' items by choice 0..2.
constexpr uint32_t kCatchBallItems[3] = {101034, 101033, 101032};

// One frame of a catch-ball picture list on a label; a frame past the list is logged and the
// label keeps its picture.
void ShowCatchBallFrame(const char* control, const std::vector<STexRect>& frames, size_t index)
{
    // The cast gives null both for a missing control and for one that is not a static label;
    // either way nothing is drawn and nothing logged.
    auto* label = dynamic_cast<Ctl2D::CCtlStatic*>(PanelCtl(control));
    if (!label)
        return;
    // operator[] does no bounds check, so this test has to come before the frame is read.
    if (index >= frames.size()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, "CStateRoom::RefreshHuntPanel",
                       (std::string(control) + ": no catch-ball frame " + std::to_string(index)).c_str());
        return;
    }
    label->SetPicture(frames[index]);
}

void ShowNamed(const char* name, bool visible)
{
    lobbyui::Show(PanelCtl(name), visible);
}

void EnableNamed(const char* name, bool enable)
{
    lobbyui::Enable(PanelCtl(name), enable);
}

// Both ends are included, and the format takes a single %d. The families differ in their first
// number: mode, drumsound and hiteft start at 1, scene and PLIMO_hiteft at 0.
void ShowRange(const char* format, int first, int last, bool visible)
{
    for (int n = first; n <= last; ++n)
        lobbyui::Show(lobbyui::FindF(format, n), visible);
}

void PlayUiEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (Ctl2D::CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        effect->Reset();
        effect->Start();
    }
}

// Team 0 is sent as a four-byte integer. Both callers first check that the local seat is the
// host's, so guests do not repeat the request.
void SendTeamZero()
{
    CMsg msg(kMsgTeam);
    msg.Write(int32_t(0));
    StateNetSend(msg, 1);
}

// The note-view chooser's entries: three, or up and down only in a hunt.
void ShowNoteViews(bool hunt)
{
    Ctl2D::CCtlBase* list = PanelCtl("chose_list");
    const char* const entries3[] = {kNoteViews[0], kNoteViews[1], kNoteViews[2]};
    // In a hunt the second entry shows kNoteViews[2], so there an entry's position in the list is
    // not its view number.
    const char* const entries2[] = {kNoteViews[0], kNoteViews[2]};
    const char* const* entries = hunt ? entries2 : entries3;
    const size_t count = hunt ? 2 : 3;
    size_t i = 0;
    // Walks the children in sibling order. Entries past the count are hidden but keep their old
    // text; without the list the loop does not run.
    for (Ctl2D::CCtlBase* entry = list ? list->m_firstChild : nullptr; entry; entry = entry->m_nextSibling, ++i) {
        lobbyui::Show(entry, i < count);
        if (i < count)
            lobbyui::SetText(entry, entries[i]);
    }
}

// The song of the room's key style and device (null: none, or no list for it).
const SSongRecord* RoomSong(const CRoomSession& room)
{
    const CSongListMgr* songs = CSongListMgr::Get();
    if (!songs)
        return nullptr;
    // The lists split by kind use index 0 for the keyboard and 1 for anything else.
    const bool keyboard = room.keyboardPlay == 1;
    switch (room.keyStyle) {
    // The move-up and drum lists are not split by device, so keyboardPlay plays no part in these
    // two cases.
    case KEYS_MOVE_UP: return CSongListMgr::FindSongById(room.songId, songs->m_available[CSongListMgr::MODE_MOVEUP]);
    case KEYS_DRUM: return CSongListMgr::FindSongById(room.songId, songs->m_available[CSongListMgr::MODE_DRUM]);
    case KEYS_SIX: return CSongListMgr::FindSongById(room.songId, songs->m_sixKeyByKind[keyboard ? 0 : 1]);
    case KEYS_SEVEN:
        // A dance-mat player has no seven-lane list: the panel stays empty.
        return keyboard ? CSongListMgr::FindSongById(room.songId, songs->m_available[CSongListMgr::MODE_PLIMO]) : nullptr;
    default:
        // Special mode 4 on the keyboard has its own id field and its own list. On another device
        // it falls through to the ordinary songId and the kind 1 list.
        if (keyboard && room.specialMode == 4)
            return CSongListMgr::FindSongById(room.colorfulSongId, songs->m_available[CSongListMgr::MODE_NEWLEAN]);
        return CSongListMgr::FindSongById(room.songId, songs->m_availableByKind[keyboard ? 0 : 1]);
    }
}

std::string BandText(uint8_t band, uint8_t gameMode)
{
    // Only bands 0..2 are worded differently for these two modes: band 1 reads "Normal" here and
    // "1-9" elsewhere. Bands 3..6 read the same in every mode.
    const bool pk = gameMode == GAME_SEX_PK || gameMode == GAME_FAMILY_BADGE;
    switch (band) {
    case 0: return pk ? "随机难度 Easy" : "随机难度 1-5";
    case 1: return pk ? "随机难度 Normal" : "随机难度 1-9";
    case 2: return pk ? "随机难度 Hard" : "随机难度 5-9";
    case 3: return "随机难度 全部";
    case 4: return "随机难度 5级以上";
    case 5: return "随机难度 9级以上";
    case 6: return "随机难度 13级以上";
    default: return "";
    }
}

} // namespace roomsongpanels

// Returns a zero-based index; the caller adds one for the control's name. The key style replaces
// the game mode first, then certain game modes replace that again, so the later test wins. Game
// mode 1 with key style 3 gives 7, label mode8; game mode 7 with the same style gives 11, label
// mode12. An unlisted game mode with key style 0 or 1 comes back unchanged and may lie past the
// last label, which is why the caller checks the range.
int CStateRoom::ModeLabelIndex(uint8_t gameMode, uint8_t keyStyle, uint8_t showTime)
{
    int index = gameMode;
    switch (keyStyle) {
    case 2: index = 3; break;
    case 3: index = 7; break;
    case 4: index = 8; break;
    case 5: index = 9; break;
    default: break;
    }
    if (gameMode == 7)
        index = 11;
    else if (gameMode == 8)
        index = 12;
    else if (gameMode == 11)
        index = 13;
    else if (gameMode == 0 && showTime == 1)
        index = 4;
    return index;
}

// All five pictures are hidden before one is shown, so at most one is visible, and a bad index
// leaves none. Index 2 shows drumsound3 and, with sound, plays effect 332. A redraw passes 0 to
// stay silent; a step by the player passes 1.
void CStateRoom::ShowKeySoundChoice(int32_t index, uint8_t withSound)
{
    roomsongpanels::ShowRange("drumsound%d", 1, roomsongpanels::kKeySounds, false);
    if (index < 0 || index >= roomsongpanels::kKeySounds) {
        roomsongpanels::LogPanels("CStateRoom::ShowKeySoundChoice", "key-sound set " + std::to_string(index) + " has no picture");
        return;
    }
    lobbyui::Show(lobbyui::FindF("drumsound%d", index + 1), true);
    if (withSound)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->PlayEffect(roomsongpanels::kSoundKeySetBase + index, 1, false);
}

void CStateRoom::OnEffectArrowClick(int, Ctl2D::ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    Ctl2D::CCtlBase* control = sender ? sender->GetCtl() : nullptr;
    if (!room || !control)
        return;
    // Any sender not named "eftnext" steps backwards, so only the two effect arrows should be
    // wired to this handler.
    StepNoteImage(control->m_name == "eftnext" ? 1 : -1);
}

// Moves the choice that belongs to the room's key style, wraps it at both ends, stores it in the
// session and shows it. The session is dereferenced unchecked: the caller must have made sure it
// exists, as OnEffectArrowClick does. The step is expected to be 1 or -1, since the wrap below
// zero goes straight to the last set.
void CStateRoom::StepNoteImage(int step)
{
    CRoomSession& room = *CRoomSession::Get();
    // A step that lands on the skipped set 11 moves one further.
    auto stepSkipping = [step](int32_t value, int32_t count) {
        // With a count of 13, stepping forward from 10 passes 11 and gives 12, and stepping back
        // from 12 gives 10. From 12 forward, 13 % 13 gives 0; from 0 back, -1 becomes 12.
        value += step;
        if (value == 11)
            value += step;
        // In C++ -1 % 13 is -1, so a negative value has to be wrapped by hand before the modulo.
        if (value < 0)
            value = count - 1;
        return value % count;
    };
    switch (room.keyStyle) {
    // Move-up offers no choice: RefreshModeDisplay pins its note image to set 1.
    case KEYS_MOVE_UP:
        return;
    case KEYS_SIX:
        room.noteImageSet = stepSkipping(room.noteImageSet, 13);
        ShowNoteImageChoice(room.noteImageSet);
        return;
    case KEYS_DRUM: {
        // Drum play steps through key-sound sets 0..4 instead of note images: 4 forward gives 0, 0
        // back gives 4.
        int32_t v = room.keySoundIndex + step;
        room.keySoundIndex = (v < 0 ? 4 : v) % 5;
        ShowKeySoundChoice(room.keySoundIndex, 1);
        return;
    }
    // Seven-lane play keeps its choice in a field of its own, so stepping here leaves noteImageSet
    // for the other styles untouched.
    case KEYS_SEVEN:
        room.plimoNoteImageSet = stepSkipping(room.plimoNoteImageSet, 25);
        ShowNoteImageChoice(room.plimoNoteImageSet);
        return;
    default: {
        // Where this holds, set 11 is not on offer and the choice runs 0..10, so 10 forward gives
        // 0; otherwise 11 is the last set. RefreshModeDisplay moves a leftover 11 to another set
        // in battle, gem battle and special mode 4, which keeps both places in agreement.
        const bool eleven = (room.keyStyle != 0 && room.keyStyle != 2) || room.gameMode == GAME_BATTLE ||
                            room.gameMode == GAME_GEM_BATTLE || room.specialMode == 4;
        const int32_t count = eleven ? 11 : 12;
        int32_t v = room.noteImageSet + step;
        room.noteImageSet = (v < 0 ? count - 1 : v) % count;
        ShowNoteImageChoice(room.noteImageSet);
        return;
    }
    }
}

void CStateRoom::RefreshModePanels()
{
    // The mode's item panel and the free mode follow the room's modes.
    RefreshItemPanel();
    if (CRoomSession* room = CRoomSession::Get())
        room->freeMode.Update();
    // Comes after Update so the panel is drawn from the new free-mode state. It also runs when
    // there is no session.
    m_freeModePanel.Refresh();
}

// Draws the windows, labels and arrows in one pass. The three arguments choose the mode label and
// may differ from the session's bytes, as when OnRoomSettingsAck passes the saved ones. They are
// copies, so RestoreModeBytes may rewrite the session halfway without changing the label. Special
// modes 1 to 4 each draw their own form and return; only the other values reach the label code at
// the end.
void CStateRoom::RefreshModeDisplay(uint8_t gameMode, uint8_t keyStyle, uint8_t showTime)
{
    using namespace roomsongpanels;
    CRoomSession* session = CRoomSession::Get();
    if (!session)
        return;
    CRoomSession& room = *session;
    const CPlayerInfo* own = room.SeatPlayer(room.localSeat);
    // A guest who has pressed ready. The host never counts as one, whatever the ready flag says.
    const bool readyGuest = own && own->m_roomReady && room.localSeat != room.hostSeat;
    // 1, 2: the item panel and the free mode.
    Ctl2D::CCtlBase* item = PanelCtl("winItem");
    // Closed and disabled first, so a panel opened under an earlier mode does not linger when the
    // conditions below fail.
    lobbyui::Show(item, false);
    lobbyui::Enable(item, false);
    if ((room.keyStyle == 0 && room.gameMode == GAME_BATTLE) ||
        (room.gameMode == GAME_FREE && room.showTime == 0 && room.specialMode == 0 && room.familyFlag == 0)) {
        // Someone outside the playing seats gets the panel only as a ready guest; without a seat
        // it stays closed.
        if (room.localSeat != kNoSeat && (room.localSeat < kPlayingSeats || readyGuest)) {
            lobbyui::Show(item, true);
            lobbyui::Enable(item, true);
        }
        // The two backgrounds exclude each other and follow the game mode even when the panel
        // itself stays hidden.
        ShowNamed("ItemBG", room.gameMode == GAME_BATTLE);
        ShowNamed("ziyouBG", room.gameMode == GAME_FREE);
    }
    RefreshModePanels();
    // 3: the angel flower panel.
    if (const CGameOption* options = CGameOption::Get(); options && options->GetWebPage() == 3) {
        Ctl2D::CCtlBase* flower = PanelCtl("AngleFlowerPanel");
        if (!AngelFlowerGateHolds()) {
            lobbyui::Show(flower, false);
            ClearAngelFlowerChoice();
        } else if (room.localSeat == kNoSeat) {
            lobbyui::Enable(flower, false);
            lobbyui::Show(flower, false);
        } else if (readyGuest) {
            // Only input is turned off: a ready guest's panel keeps whatever visibility it had.
            lobbyui::Enable(flower, false);
        } else if (room.localSeat >= kPlayingSeats) {
            lobbyui::Show(flower, false);
        } else if (room.lineKind != 8) {
            // With line kind 8 the panel is left exactly as it was, neither shown nor hidden.
            lobbyui::Show(flower, true);
            lobbyui::Enable(flower, true);
        }
    }
    // 4: by special mode.
    auto hideModeLabels = [] {
        // mode7_hard is named outside the numbered family, so it needs its own call. Each branch
        // clears the labels this way before showing its own.
        ShowRange("mode%d", 1, kModeLabels, false);
        ShowNamed("mode7_hard", false);
    };
    // False means "leave these arrows alone", not "disable them"; this helper only ever enables.
    auto arrows = [](bool speed, bool effect) {
        for (const char* n : {"songpre", "songnext"})
            if (speed)
                EnableNamed(n, true);
        for (const char* n : {"eftpre", "eftnext"})
            if (effect)
                EnableNamed(n, true);
    };
    switch (room.specialMode) {
    // The hunt branch returns without calling RestoreModeBytes, so the session's mode bytes stay
    // as they are.
    case 2: {
        ShowNoteViews(true);
        if (CGameOption* options = CGameOption::Get()) {
            uint8_t view = options->GetNoteView();
            options->SetNoteViewWasTilted(view == 1);
            // The hunt's chooser has no entry for view 1, so a player who comes in with it is
            // moved to view 2, and the new value is also the one shown in CurChose.
            if (view == 1)
                options->SetNoteView(view = 2);
            lobbyui::SetText(PanelCtl("CurChose"), view < 3 ? kNoteViews[view] : "");
        }
        ShowRange("drumsound%d", 1, kKeySounds, false);
        ShowRange("PLIMO_hiteft%d", 0, kSevenLanePictures - 1, false);
        for (const char* n : {"WinRoomModeWyx", "WinRoomModeVZ", "WinRoomModePLI"})
            ShowNamed(n, false);
        ShowNoteImageChoice(room.noteImageSet);
        ShowNamed("ButtonMoveUpHelp", true);
        PlayUiEffect("tranhelp1");
        arrows(false, true);
        hideModeLabels();
        return;
    }
    // Special modes 4 and 1 share one form. Only mode 4 corrects the note image first, because set
    // 11 is not on offer there and falls back to 0.
    case 4:
    case 1:
        if (room.specialMode == 4) {
            if (room.noteImageSet == 11)
                room.noteImageSet = 0;
            ShowNoteImageChoice(room.noteImageSet);
        }
        for (const char* n : {"WinRoomModeWyx", "WinRoomModeVZ", "WinRoomModePLI"})
            ShowNamed(n, false);
        ShowNamed("WinRoomModeDegree", true);
        ShowNamed("NewSign4Degree", true);
        RestoreModeBytes('A');
        arrows(true, true);
        ShowNoteViews(false);
        lobbyui::SetText(PanelCtl("CurChose"), kNoteViews[0]);
        hideModeLabels();
        if (gameMode == 0)
            ShowNamed("LbDegreeMode", true);
        PlayUiEffect("tranhelp1");
        ShowNamed("ButtonMoveUpHelp", true);
        arrows(true, false);
        return;
    case 3: {
        for (const char* n : {"cancel_ready", "ready", "start"})
            if (Ctl2D::CCtlBase* c = PanelCtl(n)) {
                c->m_localRect.top -= 33;
                c->m_localRect.bottom -= 33;
            }
        ShowNamed("WinRoomModeWyx", true);
        for (const char* n : {"WinRoomModeVZ", "WinRoomModePLI", "WinRoomModeDegree"})
            ShowNamed(n, false);
        ShowNamed("winAngelDA", true);
        // Without an own player the level counts as 0. The labels are DAContent0..DAContent15, so
        // a higher level is logged instead of being looked up.
        const uint8_t degree = own ? own->m_angelLevel : 0;
        if (degree <= 15)
            lobbyui::Show(lobbyui::FindF("DAContent%d", degree), true);
        else
            LogPanels("CStateRoom::RefreshModeDisplay", "certification " + std::to_string(degree) + " has no label");
        RestoreModeBytes('B');
        ShowNoteViews(false);
        lobbyui::SetText(PanelCtl("CurChose"), kNoteViews[0]);
        hideModeLabels();
        ShowNamed("mode1", true);
        PlayUiEffect("tranhelp2");
        return;
    }
    default:
        break;
    }
    // Reached only when the special mode is none of 1 to 4.
    RestoreModeBytes('C');
    ShowNamed("WinRoomModeWyx", true);
    for (const char* n : {"WinRoomModeVZ", "WinRoomModePLI", "WinRoomModeDegree", "NewSign4Degree"})
        ShowNamed(n, false);
    arrows(true, true);
    ShowNoteViews(false);
    lobbyui::SetText(PanelCtl("CurChose"), kNoteViews[0]);
    hideModeLabels();
    // 6: the mode label.
    const int index = ModeLabelIndex(gameMode, keyStyle, showTime);
    // Index 0 is control mode1. An index outside 0..13 gives no label and is logged, while the
    // rest of the display is still drawn.
    Ctl2D::CCtlBase* label = index >= 0 && index < kModeLabels ? lobbyui::FindF("mode%d", index + 1) : nullptr;
    if (index < 0 || index >= kModeLabels)
        LogPanels("CStateRoom::RefreshModeDisplay", "mode label index " + std::to_string(index) + " has no label");
    // A nonzero difficulty swaps the numbered label for mode7_hard. The speed arrows are locked
    // because this style's speed is fixed, and RefreshSongPanel writes the fixed text in place of
    // a number.
    if (keyStyle == KEYS_MOVE_UP) {
        if (room.difficulty != 0)
            ShowNamed("mode7_hard", true);
        else
            lobbyui::Show(label, true);
        PlayUiEffect("tranhelp1");
        ShowNamed("ButtonMoveUpHelp", true);
        for (const char* n : {"songpre", "songnext"})
            EnableNamed(n, false);
        room.noteImageSet = 1;
    } else if (keyStyle == KEYS_DRUM) {
        // Drum play replaces the note images by the key-sound picture. It returns early so that
        // the note image choice at the end of the function is not shown; the 0 keeps this redraw
        // silent.
        ShowRange("hiteft%d", 1, 12, false);
        ShowRange("PLIMO_hiteft%d", 0, kSevenLanePictures - 1, false);
        ShowKeySoundChoice(room.keySoundIndex, 0);
        lobbyui::Show(label, true);
        PlayUiEffect("tranhelp1");
        ShowNamed("ButtonMoveUpHelp", true);
        return;
    } else {
        lobbyui::Show(label, true);
        if (gameMode == GAME_GEM_BATTLE) {
            ShowNamed("ButtonMoveUpHelp", true);
            PlayUiEffect("tranhelp1");
        } else {
            PlayUiEffect("tranhelp2");
        }
        for (const char* n : {"songpre", "songnext"})
            EnableNamed(n, true);
        // Set 11 is not offered in battle, so a choice carried over from another mode is replaced
        // before it is shown.
        if ((keyStyle == 0 || keyStyle == 2) && gameMode == GAME_BATTLE && room.noteImageSet == 11)
            room.noteImageSet = 1;
        // Six-key stepping jumps over set 11, so a leftover 11 becomes 12, the last of its 13
        // sets.
        if (keyStyle == KEYS_SIX && room.noteImageSet == 11)
            room.noteImageSet = 12;
        if (keyStyle == KEYS_SEVEN && room.plimoNoteImageSet == 23)
            room.plimoNoteImageSet = 24;
        if (gameMode == GAME_GEM_BATTLE && room.noteImageSet == 11)
            room.noteImageSet = 1;
    }
    // Reads the session's key style, by now restored by RestoreModeBytes, and not the argument.
    ShowNoteImageChoice(room.keyStyle == KEYS_SEVEN ? room.plimoNoteImageSet : room.noteImageSet);
}

// Copies the saved mode bytes back into the session, which must exist. Key style and show time are
// restored in every form; the letter decides the game mode. 'A' takes the saved mode but turns
// show time into normal, 'B' takes it as it is, and 'C' leaves the current mode alone unless the
// saved one is show time, which becomes normal.
void CStateRoom::RestoreModeBytes(char form)
{
    CRoomSession& room = *CRoomSession::Get();
    // Forms 'A' and 'B' always reset the note image choices; 'C' does so only in a room of class
    // 0. Set 12 exists only among the 13 six-key sets, so under any other style it goes back to 0.
    if (form != 'C' || room.roomClass == 0) {
        room.plimoNoteImageSet = 0;
        if (room.keyStyle != KEYS_SIX && room.noteImageSet == 12)
            room.noteImageSet = 0;
    }
    room.keyStyle = room.savedKeyStyle;
    room.showTime = room.savedShowTime;
    if (form == 'A')
        room.gameMode = room.savedGameMode == GAME_SHOWTIME ? uint8_t(GAME_NORMAL) : room.savedGameMode;
    else if (form == 'B')
        room.gameMode = room.savedGameMode;
    else if (room.savedGameMode == GAME_SHOWTIME)
        room.gameMode = GAME_NORMAL;
}

// Fills in the song first, then redraws the mode display, and last lets a random-level band write
// over the song's text. The message is not read, so callers may pass null.
void CStateRoom::RefreshSongPanel(CMsg*)
{
    using namespace roomsongpanels;
    CRoomSession* session = CRoomSession::Get();
    if (!session)
        return;
    CRoomSession& room = *session;
    char text[64];
    // An index past the table leaves the old speed text in place.
    if (room.scrollSpeedIndex < roomoptions::kScrollSpeedCount)
        lobbyui::SetText(PanelCtl("songspeed"), roomoptions::ScrollSpeedText(room.scrollSpeedIndex));
    // These two styles use a single level, so difficulty 2 in move-up still takes rating and
    // picture from frame 0.
    const bool fixedLevel = room.keyStyle == KEYS_MOVE_UP || room.keyStyle == KEYS_DRUM;
    const int frame = fixedLevel ? 0 : room.difficulty;
    // Without a song all three texts are blanked, so the previous song's data cannot stay on
    // screen.
    if (const SSongRecord* song = RoomSong(room)) {
        std::snprintf(text, sizeof text, "%d", int(song->LevelRating(frame)));
        lobbyui::SetText(PanelCtl("songid"), text);
        std::snprintf(text, sizeof text, "%d", int(song->Tempo()));
        lobbyui::SetText(PanelCtl("songbpm"), text);
        lobbyui::SetText(PanelCtl("songname"), song->Title());
    } else {
        for (const char* n : {"songid", "songbpm", "songname"})
            lobbyui::SetText(PanelCtl(n), "");
    }
    // Must come after the numeric speed text above, which it replaces.
    if (room.keyStyle == KEYS_MOVE_UP)
        lobbyui::SetText(PanelCtl("songspeed"), "固定");
    if (frame >= 0 && size_t(frame) < m_difficultyPics.size())
        lobbyui::SetFrames(PanelCtl("songlevel"), {m_difficultyPics[size_t(frame)]});
    else
        LogPanels("CStateRoom::RefreshSongPanel", "difficulty " + std::to_string(frame) + " past the picture's frames");
    RefreshModeDisplay(room.gameMode, room.keyStyle, room.showTime);
    // The level picture and a band exclude each other: a band means no particular difficulty is
    // chosen.
    ShowNamed("songlevel", room.levelBand == kNoLevelBand);
    if (room.levelBand == kNoLevelBand)
        return;
    if (room.levelBand > 6) {
        LogPanels("CStateRoom::RefreshSongPanel", "level band " + std::to_string(room.levelBand) + " has no text");
        return;
    }
    // The band's text takes the place of the song name, and rating and tempo are cleared because
    // the song looked up above is not the one announced. Band 1 outside the PK modes reads "随机难度
    // 1-9".
    lobbyui::SetText(PanelCtl("songname"), BandText(room.levelBand, room.gameMode));
    lobbyui::SetText(PanelCtl("songid"), "");
    lobbyui::SetText(PanelCtl("songbpm"), "");
}

// Swaps between the hunter panel and the normal panel with its team buttons, then settles scene
// values that belong to one special mode only. The message is not read, so null is fine.
void CStateRoom::RefreshSpecialModePanel(CMsg*)
{
    using namespace roomsongpanels;
    CRoomSession* session = CRoomSession::Get();
    if (!session)
        return;
    CRoomSession& room = *session;
    const char* teams[] = {"teamA", "teamB", "teamC", "teamFreedom"};
    if (room.specialMode == 2) {
        RefreshHuntPanel();
        ShowNamed("HunterPanel", true);
        ShowNamed("NormalPanel", false);
        for (const char* n : teams)
            ShowNamed(n, false);
        ShowNamed("WinRoomModeDegree", true);
        lobbyui::SetText(PanelCtl("LbDegreeMode"), "怪物狩猎");
        ShowNamed("LbDegreeMode", true);
        ShowNamed("NewSign4Degree", true);
        // Only the host asks, so the room sends one request per refresh and not one per player.
        if (room.localSeat == room.hostSeat)
            SendTeamZero();
        return;
    }
    ShowNamed("HunterPanel", false);
    ShowNamed("NormalPanel", true);
    for (const char* n : teams)
        ShowNamed(n, true);
    lobbyui::SetText(PanelCtl("LbDegreeMode"), "天舞模式");
    // Modes 1 and 3 share this text; the branch for mode 4 below writes its own and shows the
    // label again.
    ShowNamed("LbDegreeMode", room.specialMode == 1 || room.specialMode == 3);
    ShowNamed("scene_Space", false);
    if (room.specialMode == 4) {
        lobbyui::SetText(PanelCtl("LbDegreeMode"), "炫彩模式");
        ShowNamed("LbDegreeMode", true);
        ShowNamed("NewSign4Degree", true);
        // Scene 37 has no numbered picture, so scene0..scene36 are hidden and scene_Space stands
        // in for them.
        room.sceneId = 37;
        ShowRange("scene%d", 0, kPanelScenePictures - 1, false);
        ShowNamed("scene_Space", true);
    } else {
        ShowNamed("scene_Hunter", false);
    }
    // Scene 38 is the one OnRoomSettingsAck gives a hunt. The hunt branch has already returned, so
    // a 38 found here is left over and becomes scene 30.
    if (room.sceneId == 38) {
        room.sceneId = 30;
        room.sceneByte = 1;
        ShowRange("scene%d", 0, kPanelScenePictures - 1, false);
    }
    if (room.lineKind == 7) {
        ShowNamed("start", false);
        ShowNamed("cancel_ready", false);
    }
}

// Draws from the session's scene values; the message itself is not used.
void CStateRoom::OnSceneChanged(CMsg*)
{
    if (const CRoomSession* room = CRoomSession::Get())
        SetScene(room->sceneId, room->sceneByte);
}

void CStateRoom::OnModeChanged(CMsg* msg)
{
    CRoomSession* session = CRoomSession::Get();
    if (!session || !msg)
        return;
    CRoomSession& room = *session;
    // The session has read the message; only what the room shows is taken again from it.
    uint8_t roomClass = 0, gameMode = room.gameMode, keyStyle = room.keyStyle, showTime = room.showTime;
    // For the two excluded classes the mode bytes are not read, and the session's values set above
    // serve instead. For the others a short message returns before anything is drawn, so the
    // display never shows half-read modes.
    msg->Read(roomClass);
    if (roomClass != ROOM_CLASS_SKY_DANCE && roomClass != ROOM_CLASS_HUNT) {
        msg->Read(gameMode).Read(keyStyle).Read(showTime);
        if (msg->HasError()) {
            roomsongpanels::LogPanels("CStateRoom::OnModeChanged", "4007 ends early: nothing shown");
            return;
        }
    }
    if (room.specialMode == 2)
        m_sceneNumber = room.sceneId;
    // This tests the session's room class, not the one just read. Show time arriving as a game
    // mode is split into normal mode plus the flag, and the team buttons are usable only while the
    // flag is 0.
    if (room.roomClass == 0) {
        if (gameMode == GAME_SHOWTIME) {
            gameMode = GAME_NORMAL;
            showTime = 1;
        }
        for (const char* n : {"teamA", "teamB", "teamC", "teamFreedom"})
            roomsongpanels::EnableNamed(n, showTime == 0);
    }
    RefreshModeDisplay(gameMode, keyStyle, showTime);
    // Runs after RefreshModeDisplay because both set the LbDegreeMode label, and the special
    // mode's text and visibility should have the last word.
    RefreshSpecialModePanel(nullptr);
}

// Brings the whole room display in line with new settings: the name, the fixed scene of special
// modes 2 and 4, the requests those modes need, and then all three panels.
void CStateRoom::OnRoomSettingsAck(CMsg*)
{
    using namespace roomsongpanels;
    CRoomSession* session = CRoomSession::Get();
    if (!session)
        return;
    CRoomSession& room = *session;
    lobbyui::SetText(PanelCtl("roomname"), room.roomName);
    if (room.specialMode == 2) {
        room.sceneId = m_sceneNumber = 38;
        SetScene(38, 0);
    }
    if (room.specialMode == 4) {
        CMsg pick(kMsgSongPick);
        pick.Write(uint8_t(3));
        // The sum is made in unsigned arithmetic, where a large id wraps; signed overflow would be
        // undefined behaviour.
        pick.Write(int32_t(uint32_t(room.colorfulSongId) + uint32_t(kSongOffset)));
        pick.Write(uint8_t(0));
        pick.Write(int32_t(255));
        StateNetSend(pick, 1);
        room.sceneId = m_sceneNumber = 37;
        SetScene(37, 0);
    }
    if (room.specialMode == 2)
        if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get())
            hunt->ReselectCurrentHunt();
    // Team and mode are requested by the host alone, for the same reason as in
    // RefreshSpecialModePanel.
    if (room.specialMode == 4 && room.localSeat == room.hostSeat) {
        SendTeamZero();
        CMsg mode(kMsgModeRequest);
        mode.Write(uint8_t(3)).Write(uint8_t(0)).Write(uint8_t(0)).Write(uint8_t(0));
        StateNetSend(mode, 1);
    }
    RefreshSpecialModePanel(nullptr);
    // Shows the saved modes, which RestoreModeBytes also copies back during this call, except in a
    // hunt. RefreshSongPanel comes last because it calls RefreshModeDisplay again with the
    // session's own bytes.
    RefreshModeDisplay(room.savedGameMode, room.savedKeyStyle, room.savedShowTime);
    RefreshSongPanel(nullptr);
}

// Only the host picks songs; a click by anyone else does nothing.
void CStateRoom::OnSongSelectClick(int, Ctl2D::ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || room->localSeat != room->hostSeat)
        return;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PauseMusic(true);
    // The play style picks the dialog (the room's maker makes the same choice).
    const SMusicSelChoice choice = ChooseMusicSelDlg(room->playStyle, room->specialMode, room->keyboardPlay);
    // A refused play style brings up a notice with the reason, and no dialog is created.
    if (choice.kind == EMusicSelKind::REFUSED) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText(choice.refusal);
        }
        return;
    }
    Create(RDLG_MUSIC_SELECT);
}

void CStateRoom::OnChangeRoomNameClick(int, Ctl2D::ICtlInput*, int)
{
    // A filled slot means the dialog is already open, so a second click does not create another.
    if (m_dialogs[RDLG_ROOM_NAME])
        return;
    m_roomNameOpen = 1;
    Create(RDLG_ROOM_NAME);
}

void CStateRoom::RefreshHuntPanel()
{
    using namespace roomsongpanels;
    const CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    // The hunt cards of levels 3..5: open while a card of that level is equipped.
    for (int32_t n = 0; n < 3; ++n) {
        // Control suffixes 0..2 stand for card levels 3..5: lbl_huntcard_open1 belongs to level 4.
        // Without a hunt manager all three show as closed.
        const int32_t level = n + 3;
        const bool open = hunt && hunt->IsEquipped(&level);
        lobbyui::Show(lobbyui::FindF("lbl_huntcard_open%d", int(n)), open);
        lobbyui::Show(lobbyui::FindF("lbl_huntcard_close%d", int(n)), !open);
    }
    const int32_t ball = hunt ? hunt->GetSelectedBall() : -1;
    ShowNamed("win_catchball", true);
    ShowNamed("lbl_catchball", true);
    // Covers both no selection and no manager, which gives -1. Frame 0 is the empty ball, and name
    // and count are hidden since there is nothing to describe.
    if (ball < 0 || ball > 2) {
        ShowCatchBallFrame("lbl_catchball", m_catchBallPics, 0);
        ShowNamed("lbl_catchballname", false);
        ShowNamed("lbl_catchballcount", false);
        return;
    }
    // The ball's own frame follows the empty one; its name picture and the item's text.
    ShowCatchBallFrame("lbl_catchball", m_catchBallPics, size_t(ball) + 1);
    // The name list has no empty frame, so its index is one lower than the picture's. Ball 1 uses
    // picture frame 2, name frame 1 and item 101033.
    ShowCatchBallFrame("lbl_catchballname", m_catchBallNames, size_t(ball));
    if (Ctl2D::CCtlBase* name = PanelCtl("lbl_catchballname")) {
        const CItemCatalog* catalog = CItemCatalog::Get();
        name->SetTipText(catalog ? catalog->GetDescription(kCatchBallItems[ball]).c_str() : "");
    }
    ShowNamed("lbl_catchballname", true);
    // hunt cannot be null here: without a manager the ball is -1 and the function has already
    // returned.
    const int32_t count = hunt->GetBallCount();
    char text[32];
    std::snprintf(text, sizeof text, "x%d", int(count));
    // A count of -1 means unlimited and shows as "∞"; 7 shows as "x7".
    lobbyui::SetText(PanelCtl("lbl_catchballcount"), count == -1 ? std::string("∞") : std::string(text));
    ShowNamed("lbl_catchballcount", true);
}
