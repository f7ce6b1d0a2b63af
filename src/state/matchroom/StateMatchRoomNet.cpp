// The match room's message handlers: players entering and leaving, the seats, the leave answer
// and the forced leave, teams, song, room name, scene, the start answers and the countdown, the
// refine dialog's call, then the open dialogs that get every message after the state.
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/refine/RefineDlg.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/matchlobby/LobbyTimeSample.h"
#include "state/matchroom/MatchRoomRules.h"
#include "state/matchroom/MatchSeatRules.h"
#include "state/matchroom/StateMatchRoom.h"
#include "system/base/LogMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
// OnStartGameAck expects two records of this size back to back, 168 bytes after the result.
constexpr size_t kSongRecordSize = 84;

// Handlers name themselves in the call because __LINE__ is this helper's own. It returns void,
// which lets them write the warning and the exit as one return statement.
void WarnRoom(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMatchRoom::kSource, __LINE__, function, text.c_str());
}

// Reduces a seat to what the team rules need. State 1 counts as seated, independently of whether a
// player record is there; for an empty seat team and sex keep the defaults of SSeat.
matchroom::SSeat SeatOf(const CRoomSession& room, int seat)
{
    matchroom::SSeat s;
    const CPlayerInfo* p = room.seatPlayers[seat];
    s.player = p != nullptr;
    s.seated = room.seatStates[seat] == 1;
    if (p) {
        s.team = p->m_roomTeam;
        s.sex = p->m_gender;
    }
    return s;
}
} // namespace

// Handles the message for the room first and passes it to the open dialogs afterwards, so they see
// the room already changed. A break inside a case leaves only the switch; the dialogs still get
// the message.
void CStateMatchRoom::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case 2030: HandleTimeSampleAck(msg); break;
    // The player information manager moves the friend count; the room only tells.
    case 2034:
    case 2036:
    case 2062:
    case 2064: OnFriendAck(msg); break;
    case 2501: OnCountdownAck(msg); break;
    case 3035: OnOwnEmoteAck(msg); break;
    case 3036: OnSeatEmote(msg); break;
    case 4034: OnSeatWalk(msg); break;
    case 7018: OnItemListAck(msg); break;
    // Handlers called without the message do not look at its body. Those that need data take it
    // from CRoomSession, which therefore has to be up to date before this runs.
    case 3001: OnRoomInfoChanged(); break;
    case 3004: OnPlayerEntered(msg); break;
    case 3006: OnLeaveAck(msg); break;
    case 3007: OnPlayerLeft(msg); break;
    case 3010: OnForcedLeave(); break;
    case 3009: OnSeatStatesChanged(); break;
    case 3014: OnSeatsChanged(); break;
    case 3022: OnSeatMoved(msg); break;
    case 3024: OnDressChanged(msg); break;
    case 3047: OnTitleChanged(msg); break;
    case 3055: OnEffectCardChanged(msg); break;
    case 4093: OnTitleChangeAck(msg); break;
    case 4001: OnSongChanged(); break;
    case 4003:
        // Room kinds without scene changes ignore the message here.
        if (m_kind.sceneChanges)
            OnSceneChanged();
        break;
    case 4005: OnTeamChanged(msg); break;
    case 4009: RefreshRoom(); break;
    case 4011: OnStartGameAck(msg); break;
    case 4041: OnStartMatchAck(msg); break;
    case 19005:
        if (!m_kind.refineCompose)
            break;
        // A refine dialog that is already open is kept; otherwise the hook builds one, or a plain
        // CRefineDlg when the hook is unset. The compose dialog is dropped in both cases.
        if (!m_dialogs[SLOT_REFINE]) {
            const auto& maker = LobbyLinks().dialogs.refine;
            SetDialog(SLOT_REFINE, maker ? maker() : new CRefineDlg);
        }
        m_dialogs[SLOT_COMPOSE].reset();
        break;
    default: OnPetMsg(msg); break;
    }
    // Slots are tested one by one, and Clear() precedes each hand-over because the switch and the
    // earlier dialogs have been reading from the same message. The refine and compose slots are
    // not in this list.
    for (int slot : {SLOT_SONG_SELECT, SLOT_PLAYER_INFO, SLOT_HOUSE, SLOT_ITEMS, SLOT_PET_INFO, SLOT_OPTION})
        if (m_dialogs[slot]) {
            msg->Clear();
            m_dialogs[slot]->OnNetMsg(msg);
        }
}

// Name and text are joined directly, so the text has to bring its own leading space. Without the
// append hook no line is written.
void CStateMatchRoom::AddSeatLine(const std::string& name, const char* what)
{
    if (const auto& append = LobbyLinks().chat.appendLine)
        append(Find("ChatList"), (name + what).c_str(), kSeatLineColour, name.c_str(), 0);
}

// The message gives only the seat; the player is taken from the room session. The first byte is
// read just to get past it.
void CStateMatchRoom::OnPlayerEntered(CMsg* msg)
{
    uint8_t unused = 0, seat = 0;
    msg->Read(unused).Read(seat);
    // Comes before the check, so even an entry that is ignored refreshes the room's display.
    RefreshRoom();
    if (msg->HasError() || seat >= kSeats) {
        WarnRoom("CStateMatchRoom::OnPlayerEntered", "a player entry without a seat of the room is ignored");
        return;
    }
    CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* p = room ? room->seatPlayers[seat] : nullptr;
    if (!p)
        return;
    // The name is kept in the state as well, so OnPlayerLeft can still write its line when the
    // seat's record is no longer there.
    std::snprintf(m_seatNames[seat], sizeof m_seatNames[seat], "%s", p->m_name);
    // One seat build serves the rebuild and an entering player (the model from the player's
    // own dress, an onlooker repeating category 3).
    ClearSeat(seat);
    BuildSeat(seat, true);
    PlaceSeat(seat);
    // Without an actor after the build no line is written. Seats from kPlayingSeats on belong to
    // onlookers and get the other wording.
    if (const CRoomAvatar* actor = m_actors[seat])
        AddSeatLine(actor->m_szName, seat < kPlayingSeats ? " 进入舞台游戏" : " 进入舞台旁观");
}

// The departure line uses the stored seat name, not a player record. The host's seat and the final
// refresh are handled even when the seat in the message is refused.
void CStateMatchRoom::OnPlayerLeft(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    CRoomSession* room = CRoomSession::Get();
    // A host may have left, so the state's copy follows the session, but only to a playing seat.
    // Values such as 255 leave the old one in place.
    if (room && room->hostSeat != m_hostSeat && room->hostSeat < kPlayingSeats)
        m_hostSeat = room->hostSeat;
    if (msg->HasError() || seat >= kSeats) {
        WarnRoom("CStateMatchRoom::OnPlayerLeft", "a departure without a seat of the room is ignored");
    } else {
        if (m_seatNames[seat][0]) {
            AddSeatLine(m_seatNames[seat], " 离开舞台");
            // Emptied after use, so a repeated departure for the same seat adds no second line.
            m_seatNames[seat][0] = 0;
        }
        // Has to come before ClearSeat, while the seat still has its actor.
        if (CRoomAvatar* actor = m_actors[seat])
            actor->ShowCompanionLabels(0);
        ClearSeat(seat);
    }
    RefreshRoom();
}

// Rebuilds all seats, then refreshes, then places the dancers. Onlookers' seats are not placed
// here.
void CStateMatchRoom::OnSeatsChanged()
{
    RebuildSeats();
    RefreshRoom();
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        PlaceSeat(seat);
}

// Applies every seat's state from the session: 0 shows the seat as open, 2 as closed, 3 clears it
// and shows it open. State 1, the seated one in SeatOf, changes nothing.
void CStateMatchRoom::OnSeatStatesChanged()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    for (int seat = 0; seat < kSeats; ++seat) {
        switch (room->seatStates[seat]) {
        case 0: ShowSeatClosed(uint8_t(seat), false); break;
        case 2: ShowSeatClosed(uint8_t(seat), true); break;
        case 3:
            // The host's seat is updated before RefreshRoom, so the refresh already works with the
            // new one.
            if (seat < kPlayingSeats && room->hostSeat != m_hostSeat)
                m_hostSeat = room->hostSeat;
            ClearSeat(seat);
            RefreshRoom();
            ShowSeatClosed(uint8_t(seat), false);
            break;
        default: break;
        }
    }
}

// Besides the two seats themselves, a move can affect the host mark, the own camera and arrow, and
// the name plates, so the seats are all rebuilt at the end. Both indices are checked first because
// they go straight into the seat arrays.
void CStateMatchRoom::OnSeatMoved(CMsg* msg)
{
    uint8_t from = 0, to = 0;
    msg->Read(from).Read(to);
    if (msg->HasError() || from >= kSeats || to >= kSeats) {
        WarnRoom("CStateMatchRoom::OnSeatMoved", "a seat move outside the room's seats is ignored");
        return;
    }
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // 1. The own player moved: the room's camera again.
    if (room->localSeat == from || room->localSeat == to) {
        m_camera.reset(CCamera::CreateLookAt({0, 65, -240}, {0, 20, 200}));
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->ChangeCamera(m_camera.get());
    }
    // Only a move out of a playing seat can change the host here, and 255 is never taken over as a
    // host seat.
    if (from < kPlayingSeats && room->hostSeat != 255 && room->hostSeat != m_hostSeat)
        m_hostSeat = room->hostSeat;
    ClearSeat(from);
    // When the own player has moved, the arrow over his old seat must go, or it would keep
    // pointing at a place he has left.
    if (to == room->localSeat && m_overheads[from].arrow)
        m_overheads[from].arrow->SetVisible(false);
    // The old seat's name is emptied before the new one is written. In this order a move from a
    // seat to itself still ends with the name in place.
    std::snprintf(m_seatNames[from], sizeof m_seatNames[from], "%s", "");
    if (const CPlayerInfo* p = room->seatPlayers[to])
        std::snprintf(m_seatNames[to], sizeof m_seatNames[to], "%s", p->m_name);
    RebuildSeats();
    RefreshRoom();
    PlaceSeat(to);
    // These plates count from 0, unlike the AvatarCtl areas: AvatarName0 belongs to seat 0. They
    // are set after the rebuild and refresh, so their visibility follows the final seating.
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        Show(FindF("AvatarName%d", seat), room->seatPlayers[seat] != nullptr);
}

// Nothing is stored until the fixed fields and the item count have been checked, so a refused
// message leaves player, badge and actor as they were.
void CStateMatchRoom::OnDressChanged(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room && !msg->HasError() && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    if (!player) {
        WarnRoom("CStateMatchRoom::OnDressChanged", "a dress change for no player of the room is ignored");
        return;
    }
    uint8_t a = 0, b = 0;
    int32_t c = 0, badge = 0, d = 0, e = 0, count = 0;
    msg->Read(a).Read(b).Read(c).Read(badge).Read(d).Read(e).Read(count);
    // The count is bounded by what the body holds.
    if (msg->HasError() || count < 0 || size_t(count) > msg->GetRemaining() / 4) {
        WarnRoom("CStateMatchRoom::OnDressChanged", "a dress list longer than its message is ignored");
        return;
    }
    std::vector<int32_t> items(size_t(count), 0);
    for (int32_t& id : items)
        msg->Read(id);
    m_seatBadges[seat] = badge;
    // Each item id is translated to its part code through the dress table; an id the table lacks
    // gives -1.
    matchseats::ApplyDressList(*player, items, [](int32_t item) -> int32_t {
        const CDressEntry* entry = GetDressTable().Find(item);
        return entry ? entry->m_nPartCode : -1;
    });
    RedressSeat(seat);
    // The flags are numbered from 1 and stored from 0, so flag 1 sits at index 0. Numbers missing
    // from the list, such as 7 or 28, are not copied. The actor is fetched after RedressSeat, so
    // the flags land on the one then in the seat.
    if (CRoomAvatar* actor = m_actors[seat])
        for (int flag : {1, 2, 3, 4, 5, 6, 8, 9, 10, 24, 25, 26, 27, 29, 30})
            actor->m_byCostume[flag - 1] = player->m_itemFlags[flag - 1];
}

// The card is stored in the player's record first and RedressSeat follows, so the new look is
// built from the record. Messages for an empty seat or with missing fields change nothing and are
// not logged.
void CStateMatchRoom::OnEffectCardChanged(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room && !msg->HasError() && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    if (!player)
        return;
    int32_t card = 0;
    msg->Read(card);
    if (msg->HasError())
        return;
    player->m_effectItem = card;
    RedressSeat(seat);
}

// The player is identified by name, not by seat. The search ends at the first match, and a name
// that nobody in the room has changes nothing.
void CStateMatchRoom::OnTitleChanged(CMsg* msg)
{
    char name[20] = {};
    uint8_t title = 0;
    msg->ReadString(name, sizeof name).Read(title);
    CRoomSession* room = CRoomSession::Get();
    if (msg->HasError() || !room)
        return;
    for (int seat = 0; seat < kSeats; ++seat) {
        CPlayerInfo* p = room->seatPlayers[seat];
        // The comparison is bounded by the field's size, so it does not run past a name that fills
        // it.
        if (p && std::strncmp(p->m_name, name, sizeof p->m_name) == 0) {
            p->m_room.title = title;
            ShowSeatTitle(seat);
            return;
        }
    }
}

void CStateMatchRoom::OnTitleChangeAck(CMsg* msg)
{
    // Starts at 1 so that the default is not mistaken for success, which is 0. The title is read
    // only after that success.
    uint8_t result = 1, title = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    msg->Read(title);
    CRoomSession* room = CRoomSession::Get();
    // Also covers a local seat that is not set to a seat of the room, which must not be used as an
    // index.
    if (msg->HasError() || !room || room->localSeat >= kSeats)
        return;
    CPlayerInfo* own = room->seatPlayers[room->localSeat];
    if (!own)
        return;
    own->m_room.title = title;
    ShowSeatTitle(room->localSeat);
    // Set after ShowSeatTitle, so the weight applies to the label as it then stands; 700 is the
    // usual value for bold.
    if (CCtlLabel* label = m_overheads[room->localSeat].title)
        label->SetFontWeight(700);
}

// A refusal or an unreadable answer only closes the notice, and the player stays in the room. The
// next state is set on success alone.
void CStateMatchRoom::OnLeaveAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0) {
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->CloseNotice();
        return;
    }
    m_nextState = kStateMatchLobby;
    m_changeBackground = true;
    CQelUIMgr* ui = CQelUIMgr::Get();
    // An effect the layout lacks is skipped, which is why the end of the function tests for
    // tranwin12 separately.
    for (const char* name : {"tranwin12", "tranwin22", "tranwin32"})
        if (Ctl2D::CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
            effect->Reset();
            effect->Start();
        }
    PlayStateEffect(m_kind.leaveSound);
    if (ui)
        ui->StartFadeOut(kFadeMs);
    // Without the closing transform nothing would end the wait: leave once the fade is over.
    if (!ui || !ui->FindEffect("tranwin12"))
        m_leaveNow = true;
}

// No result is read here: the player goes back to the match lobby in any case, with the same fade
// as after a granted leave.
void CStateMatchRoom::OnForcedLeave()
{
    m_nextState = kStateMatchLobby;
    m_changeBackground = true;
    StartClosingEffects();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
}

// Teams run from 0 to 3. An onlooker's seat is accepted too, but has no name plate to recolour,
// and the team buttons change only for the own seat.
void CStateMatchRoom::OnTeamChanged(CMsg* msg)
{
    uint8_t seat = 0, team = 0;
    msg->Read(seat).Read(team);
    if (msg->HasError() || seat >= kSeats || team > 3) {
        WarnRoom("CStateMatchRoom::OnTeamChanged",
                 "a team change for seat " + std::to_string(seat) + " to team " + std::to_string(team) + " is ignored");
        return;
    }
    CRoomSession* room = CRoomSession::Get();
    if (room && seat == room->localSeat) {
        ClearTeamButtons();
        SetTeam(team);
    }
    if (seat < kPlayingSeats) {
        CCtlBase* plate = FindF("AvatarName%d", seat);
        // The picture list may hold fewer entries than there are teams; the plate then keeps its
        // frame.
        if (size_t(team) < m_picTeam.size())
            SetFrames(plate, {m_picTeam[team]});
    }
}

void CStateMatchRoom::OnSongChanged()
{
    CRoomSession* room = CRoomSession::Get();
    const uint8_t speed = room ? room->scrollSpeedIndex : 0;
    // An index outside the speed table leaves the old text standing. Without a room, index 0 is
    // shown.
    if (speed < matchroom::kSpeedCount)
        SetText("songspeed", Format("%.1f", double(matchroom::kSpeedValues[speed])));
    // A fixed text and a blank id are shown: the changed song is not revealed in the room.
    SetText("songname", " 赛事指定歌曲 ");
    SetText("songid", " ");
}

void CStateMatchRoom::OnRoomInfoChanged()
{
    if (CRoomSession* room = CRoomSession::Get())
        SetText("roomname", room->roomName);
}

void CStateMatchRoom::OnSceneChanged()
{
    // Scene ids outside 0 to 255 all become 255, so -1 and 300 both give 255. A bare cast would
    // turn 300 into 44, another scene. For the second argument only the low byte counts, so 0x100
    // means false.
    if (CRoomSession* room = CRoomSession::Get())
        SetScene(uint8_t(room->sceneId > 255 ? 255 : room->sceneId < 0 ? 255 : room->sceneId), (room->sceneByte & 0xff) != 0);
}

// The common end of both start answers. Callers must finish their own session data first, because
// this sets m_leaveNow at once and does not wait for a closing effect.
void CStateMatchRoom::LeaveForGame(int nextState)
{
    m_nextState = nextState;
    m_changeBackground = true;
    m_leaveNow = true;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->StartFadeOut(kFadeMs);
    Check("start", false);
    if (ui) {
        ui->ShowNotice(0, 1, 0, 0);
        ui->SetNoticeText("游戏开始……");
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopMusic();
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // Name, team and list flag of the dancers go into the session's seat arrays for the next
    // state. An empty seat is not written, so its entries keep what they held.
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (const CPlayerInfo* p = room->seatPlayers[seat]) {
            room->seatTexts[seat] = p->m_name;
            room->seatBytesA[seat] = p->m_roomTeam;
            room->seatBytesB[seat] = p->m_listFlag;
        }
}

// A refusal is explained to the player and ends here. Both song records are read and checked
// before the session is touched, so a short answer changes nothing.
void CStateMatchRoom::OnStartGameAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return WarnRoom("CStateMatchRoom::OnStartGameAck", "a start answer without its result is ignored");
    if (result != 0) {
        ShowStartRefusal(result);
        return;
    }
    uint8_t records[2][kSongRecordSize] = {};
    msg->ReadData(records[0], kSongRecordSize);
    msg->ReadData(records[1], kSongRecordSize);
    if (msg->HasError())
        return WarnRoom("CStateMatchRoom::OnStartGameAck", "a start answer shorter than its two song records is refused");
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (room) {
        // The first record is taken when the own list flag is 0. Any other flag takes the second,
        // and so does a missing own record.
        const int pick = own && own->m_listFlag == 0 ? 0 : 1;
        // The session's buffer is an array from new[], so it is released with delete[] before
        // being replaced; on a first start it may be null, which delete[] accepts.
        delete[] room->startBuffers[0][0];
        room->startBuffers[0][0] = new uint8_t[kSongRecordSize];
        std::memcpy(room->startBuffers[0][0], records[pick], kSongRecordSize);
        // The layout is worked out from the playing seats alone; onlookers do not count.
        matchroom::SSeat seats[kPlayingSeats];
        for (int seat = 0; seat < kPlayingSeats; ++seat)
            seats[seat] = SeatOf(*room, seat);
        room->teamLayout = matchroom::AnswerTeamLayout(seats);
    }
    // Called after the song record and team layout are in the session. The outfit presets are then
    // set to 255 for every player in the room, onlookers included.
    LeaveForGame(kStateGameplay);
    if (room)
        for (CPlayerInfo* p : room->seatPlayers)
            if (p)
                p->m_room.presetOutfit = 255;
}

// Unlike OnStartGameAck, this answer brings no song records, and a refusal is passed over without
// a word to the player. The team layout is always 0 here.
void CStateMatchRoom::OnStartMatchAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    if (CRoomSession* room = CRoomSession::Get()) {
        room->teamLayout = 0;
        room->BeginSong();
    }
    LeaveForGame(kStateGameplayMatch);
}

// An answer without its deadline leaves the countdown as it was. Otherwise the value goes
// unchanged to m_countdown, which starts again with it.
void CStateMatchRoom::OnCountdownAck(CMsg* msg)
{
    uint32_t deadline = 0;
    msg->Read(deadline);
    if (msg->HasError())
        return WarnRoom("CStateMatchRoom::OnCountdownAck", "a countdown without its deadline is ignored");
    m_countdown.Start(deadline);
}
