// Entering a room from the lobby view: a double click on a row, the room information opened by a
// right press, the password, the stage search with the quick-enter choices, and the answer 3003
// in and out of the lobby view; 2038 read and dropped there.
#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kNothingFound = "没找到符合条件的舞台";
constexpr int kSoundEnter = 230;
constexpr int kMinLevelSkyDance = 10;

// The refusal texts (kind-1 notices) by reason; in the lobby view -6 has one too.
const char* RefusalText(int32_t reason, bool lobbyView)
{
    // Null means that no notice is shown. That covers -6 outside the lobby view and reasons not
    // listed here.
    switch (reason) {
    case -6: return lobbyView ? "至少需要10级才可进入该房间，请继续加油吧" : nullptr;
    case -4: return "该舞台正在游戏中";
    case -3: return "密码输入错误";
    case -2: return "该舞台已满";
    case -1: return "该舞台不存在";
    default: return nullptr;
    }
}

} // namespace

// Turns a visible row into a room: row 2 with firstRow 10 is entry 12 of the list on show. The
// result is null for a row out of range or past the list's end, so callers may pass -1. It points
// at list data, so use it before the lists change.
const CRoomListEntry* CStateCommunityHall::ShownRoomAt(int row) const
{
    const size_t index = size_t(row + rooms.firstRow);
    if (row < 0 || row >= SHallLobby::kRows)
        return nullptr;
    // The all-rooms list while `showallroom` is hidden, else the waiting list.
    if (!lobbyui::IsVisible("showallroom"))
        return index < rooms.allRooms.size() ? &rooms.allRooms[index] : nullptr;
    return index < rooms.waiting.size() ? rooms.waiting[index] : nullptr;
}

// Gives -1 when the sender is no row's check or is null; ShownRoomAt answers that with null.
int CStateCommunityHall::RowOfCheck(ICtlInput* sender) const
{
    CCtlBase* pressed = CtlFromInput(sender);
    for (int r = 0; r < SHallLobby::kRows; ++r)
        if (pressed && lobby.rows[size_t(r)].check == pressed)
            return r;
    return -1;
}

void CStateCommunityHall::SendRoomEntry(uint8_t number, const std::string& password)
{
    CMsg enter(3002);
    enter.Write(number);
    enter.WriteString(password);
    enter.Write(uint8_t(0));
    StateNetSend(enter, 1);
    // Blocks further double clicks while the answer is awaited. A refusal in the lobby view or
    // EndSearch lifts the block.
    lobby.entering = 1;
}

void CStateCommunityHall::OnRoomRowDoubleClick(int, ICtlInput*, int)
{
    if (lobby.entering)
        return;
    // The row comes from the checked state, not from the sender. With no row checked it stays -1
    // and nothing is entered.
    int row = -1;
    for (int r = 0; r < SHallLobby::kRows; ++r)
        if (lobbyui::IsChecked(lobby.rows[size_t(r)].check))
            row = r;
    const CRoomListEntry* shown = ShownRoomAt(row);
    if (!shown)
        return;
    lobby.selectedRoom = shown->number;
    EnterSelectedRoom();
}

void CStateCommunityHall::OnRoomRowRightPress(ICtlInput* sender, int)
{
    const CRoomListEntry* shown = ShownRoomAt(RowOfCheck(sender));
    if (!shown)
        return;
    // The room becomes the selected one even if the lookup by number below fails and no dialog
    // opens.
    lobby.selectedRoom = shown->number;
    if (rooms.Find(shown->number))
        OpenDialog(HALL_ROOM_INFO, {"", shown->number, 0});
}

void CStateCommunityHall::EnterSelectedRoom()
{
    // Looked up again by number, so a room that has left the list since it was selected sends
    // nothing.
    const CRoomListEntry* entry = rooms.Find(lobby.selectedRoom);
    if (!entry)
        return;
    // A locked room sends no request yet, and entering stays as it was, so closing the password
    // dialog leaves no block behind.
    if (entry->locked) {
        OpenDialog(HALL_ROOM_PASSWORD);
        return;
    }
    SendRoomEntry(entry->number, "");
}

void CStateCommunityHall::EndSearch()
{
    lobbyui::Notice(1, kNothingFound);
    // A search that ends lets the player enter again.
    lobby.searching = 0;
    lobby.entering = 0;
    // Emptied so that the next search may ask these rooms again.
    lobby.refusedBySearch.clear();
}

// Asks for the first waiting room that fits the quick-enter choices. OnEnterRoomAck calls this
// again after each refusal, with that room added to refusedBySearch, so the search moves on until
// a room accepts or none is left.
void CStateCommunityHall::SearchStage()
{
    if (rooms.waiting.empty())
        return EndSearch();
    const uint8_t category = lobby.quickEnter[0];
    const uint8_t g = lobby.quickEnter[1], k = lobby.quickEnter[2], choice = lobby.quickEnter[4];
    const CPlayerInfo* own = OwnRecord();
    // Without an own record the level counts as 0, which fails the level 10 test below.
    const int level = own ? own->m_level : 0;
    // The quick-enter dialog's categories 3, 4 and 5 (with the special choice 4) are the rules
    // written for 1, 2 and 3; any other 5 takes the first room.
    int rule = category == 0 ? 0 : category == 3 ? 1 : category == 4 ? 2 : category == 5 && choice == 4 ? 3 : -1;
    const CRoomListEntry* taken = nullptr;
    for (const CRoomListEntry* r : rooms.waiting) {
        // A room that refused this search is not asked again.
        if (std::find(lobby.refusedBySearch.begin(), lobby.refusedBySearch.end(), r->number) != lobby.refusedBySearch.end())
            continue;
        const uint8_t s = r->specialMode;
        const bool same = r->gameMode == g && r->keyStyle == k;
        bool candidate = false;
        // In rules 0 to 3 the first test takes a room outright, while candidate marks one that
        // must still pass the checks below the switch. Under rule 1, g 251 with choice 1 takes a
        // room of specialMode 1 from level 10 on; otherwise the room needs g 255 or the same mode
        // and key style.
        switch (rule) {
        case 0:
            if (s == 0 && g == 254)
                taken = r;
            candidate = g == 255 || (same && s != 1 && s != 3);
            break;
        case 1:
            if (s == 1 && g == 251 && level >= kMinLevelSkyDance && choice == 1)
                taken = r;
            candidate = g == 255 || (same && s == 1);
            break;
        case 2:
            if (s == 2 && g == 250 && choice == 2)
                taken = r;
            candidate = g == 250 || (same && s == 2);
            break;
        case 3:
            if (s == 3 && choice == 4)
                taken = r;
            candidate = g == 255 || (same && s == 3);
            break;
        default: taken = r; break;
        }
        // Free places and the lock are tested for candidates only. A room with 6 of 6 players is
        // passed over here, and the loop goes on.
        if (!taken && candidate && r->players < r->maxPlayers && !r->locked)
            taken = r;
        if (taken)
            break;
    }
    // Candidates and the default rule do not look at the level, so it is tested once more for the
    // room finally taken. Failing it ends the search instead of trying the next room.
    if (!taken || (taken->specialMode == 1 && level < kMinLevelSkyDance))
        return EndSearch();
    // Remembered because the refusal branch of OnEnterRoomAck adds this number to refusedBySearch.
    lobby.searchedRoom = taken->number;
    CMsg enter(3002);
    enter.Write(int32_t(taken->number));
    enter.WriteString("");
    enter.Write(uint8_t(0));
    StateNetSend(enter, 1);
    lobby.entering = 1;
    lobby.searching = 1;
}

void CStateCommunityHall::OnEnterRoomAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Outside the lobby view a success also sets leaveRequested and changeBackground, and a
    // refusal leaves the lobby's entering and searching flags alone.
    if (hallPlace != 4) {
        if (result == 0) {
            lobbyui::Notice(0, "");
            if (ui)
                ui->StartFadeOut(kFadeMs);
            nextStateId = kStateRoom;
            leaveRequested = 1;
            changeBackground = 1;
            return;
        }
        int32_t reason = 0;
        msg->Read(reason);
        if (const char* text = msg->HasError() ? nullptr : RefusalText(reason, false))
            lobbyui::Notice(1, text);
        return;
    }
    if (result == 0) {
        for (const char* name : {"tranwin12", "tranwin22", "tranwin32", "tranwin42"})
            RestartEffect(name);
        nextStateId = kStateRoom;
        lobbyui::PlaySound(kSoundEnter);
        if (ui)
            ui->StartFadeOut(kFadeMs);
        lobbyui::Notice(0, "进入舞台中……");
        return;
    }
    int32_t reason = 0;
    msg->Read(reason);
    // During a search a refusal shows no text, whatever its reason; the next room is tried
    // instead. If rooms 5 and 8 are the only fits and both refuse, the third call finds nothing
    // and EndSearch reports it.
    if (lobby.searching) {
        lobby.refusedBySearch.push_back(lobby.searchedRoom);
        SearchStage();
        return;
    }
    if (const char* text = msg->HasError() ? nullptr : RefusalText(reason, true))
        lobbyui::Notice(1, text);
    // Cleared for reasons without a text too, otherwise double clicks would stay blocked after a
    // silent refusal.
    lobby.entering = 0;
}

void CStateCommunityHall::OnPlayerRecordAck(CMsg*)
{
    // The lobby view reads a player's record (2038) and keeps nothing of it.
}
