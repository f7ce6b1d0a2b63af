// The own item list in the room (7018): the record's counters and in-use items rebuilt, the
// loudspeaker tip, the new-mail offer, the room item slot, the hunt's catch ball, and the local
// dancer dressed again in what the list now marks worn.
#include <string>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/room/RoomDialogs.h"
#include "state/room/RoomItemList.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/services/MonsterHuntMgr.h"

namespace roomitemlist {

constexpr uint8_t kPresetNone = 255;
// This value and kPresetNone are the two presets under which the local dancer is dressed from the
// item list. With any other preset the outfit on the dancer is left alone.
constexpr uint8_t kPresetSpecial = 254;
constexpr uint8_t kModeHunt = 2;
constexpr uint8_t kModeTimed = 3;
constexpr uint32_t kPlainIdle = 21;
constexpr uint8_t kFurniturePlaces = 8;
constexpr int kFlagOfAnotherPet = 6; // the pet's own flag: a dress never sets it
constexpr const char* kNewMailText = "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？";

void LogItemList(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

} // namespace roomitemlist

// The list is applied to the records first, and everything after that reads the updated own
// record. A message cut before its count is logged and dropped, and one that was not applied ends
// quietly.
void CStateRoom::OnItemListRefresh(CMsg* msg)
{
    if (!msg)
        return;
    const roomitemlist::SItemListRead read = roomitemlist::ApplyRoomItemList(*msg);
    if (!read.headRead) {
        roomitemlist::LogItemList("CStateRoom::OnItemListRefresh", "7018 is cut before its count: ignored");
        return;
    }
    if (!read.applied)
        return;
    // A short list is logged but still used: with 40 items counted and 37 held, the refresh goes
    // on with those 37.
    if (read.entries < read.count)
        roomitemlist::LogItemList("CStateRoom::OnItemListRefresh",
                                  "7018 counts " + std::to_string(read.count) + " items, the body holds " +
                                      std::to_string(read.entries));
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    CRoomSession* room = CRoomSession::Get();
    if (!own)
        return;
    ownitems::ShowSpeakerTip(*own);
    // The timed mode needs just its panel. The mail offer, the item slot, the catch ball and the
    // re-dress are all skipped.
    if (room && room->specialMode == roomitemlist::kModeTimed) {
        RefreshSpecialModePanel(nullptr);
        return;
    }
    if (!GetDialog(RDLG_MAIL) && !GetDialog(RDLG_ITEM_BAG) && !GetDialog(RDLG_EXCHANGE_AWARD) && read.mailFlag != 0)
        OfferNewMail();
    RefreshRoomItemSlot();
    if (room && room->specialMode == roomitemlist::kModeHunt)
        if (CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get()) {
            // With no ball selected (-1) the first one is chosen before the equip message goes
            // out, and the message is sent in either case.
            if (hunt->GetSelectedBall() == -1) {
                const int32_t first = hunt->FirstBall();
                hunt->SelectBall(&first);
            }
            hunt->SendEquipBall();
        }
    RefreshSpecialModePanel(nullptr);
    // Keeps a local seat outside the playing seats from being dressed, and keeps the index into
    // seatPlayers and m_seatActors in range for RedressLocalDancer, which does not check it.
    if (!room || room->localSeat >= kPlayingSeats)
        return;
    CPlayerInfo* seatPlayer = room->seatPlayers[room->localSeat];
    if (!seatPlayer)
        return;
    const uint8_t preset = seatPlayer->m_room.presetOutfit;
    if (preset == roomitemlist::kPresetNone || preset == roomitemlist::kPresetSpecial)
        RedressLocalDancer(room->localSeat, *seatPlayer, *own);
}

// The buttons are switched before the checks that hold the question back, so with unread mail the
// flashing button shows even when an open dialog or the anti-idle state suppresses the question.
void CStateRoom::OfferNewMail()
{
    using lobbyui::Enable;
    using lobbyui::Show;
    if (!m_unreadMail) {
        Show("NotesButtonFlash", false);
        Enable("NotesButtonFlash", false);
        Show("NotesButton", true);
        Enable("NotesButton", true);
        return;
    }
    Show("NotesButtonFlash", true);
    Enable("NotesButtonFlash", true);
    Show("NotesButton", false);
    Enable("NotesButton", false);
    const CRoomSession* room = CRoomSession::Get();
    if (GetDialog(RDLG_MAIL) || GetDialog(RDLG_WARDROBE) || GetDialog(RDLG_COHABIT_INFO) || m_antiIdle ||
        (room && room->roomTrailerByte != 0) || m_giftShown)
        return;
    lobbyui::Notice(6, roomitemlist::kNewMailText);
    // The answer can arrive after this state has been destroyed. The weak pointer to m_alive
    // reveals that, and the captured this is not used once it has expired.
    lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int answer) {
        if (!alive.expired())
            OnNewMailAnswer(answer);
    });
}

// Clothes and item flags come from the own record; the seat's record is read just for the
// furniture place. The order matters: parts first, then the flags on the actor, then the idle,
// which is chosen from those flags.
void CStateRoom::RedressLocalDancer(int seat, CPlayerInfo& seatPlayer, const CPlayerInfo& own)
{
    CRoomAvatar* actor = m_seatActors[seat];
    CAvatarModel* model = actor ? actor->GetModel() : nullptr;
    if (!model)
        return;
    // The re-dress drops the child models (wings, tail, head top, upper arm) with the parts.
    model->ClearParts();
    // The package choice is shared state, so it is set right before the builder runs and reset
    // straight after, before other code can load from it.
    SetCurrentPackage("Datas\\Avatar.bin");
    RedressPlayerAvatar(own, model, true, true, false);
    ResetCurrentPackage();
    // A sitter on the house furniture keeps the special idle's flag off on the dancer; the
    // stand-up gives it back from the saved copies (both the walk's and the furniture's).
    const bool sitting = seatPlayer.m_room.furniturePlace < roomitemlist::kFurniturePlaces;
    // Places 0 to 7 mean that the player sits on furniture; 8 and above mean that he does not.
    if (sitting) {
        if (own.m_itemFlags[0]) {
            m_savedItemBytes[0][seat] = 1;
            m_sitterFlags[seat][0] = 1; // flag 0 is the first of the sitter's saved flags
        }
        actor->m_byCostume[0] = 0;
    } else {
        actor->m_byCostume[0] = own.m_itemFlags[0] ? 1 : 0;
    }
    // Starts at 1 because flag 0 was settled above, with the sitter's exception. Any nonzero item
    // flag becomes 1 on the actor.
    for (int flag = 1; flag < CRoomAvatar::kCostumeCount; ++flag)
        if (flag != roomitemlist::kFlagOfAnotherPet)
            actor->m_byCostume[flag] = own.m_itemFlags[flag] ? 1 : 0;
    // A negative result means no action effect, and the effects already running are then left
    // alone.
    if (const int32_t effect = roomseats::ActionEffectOf(own); effect >= 0) {
        actor->StopEffects();
        actor->ShowActionEffect(effect, 0);
    }
    // A dancer in an interaction motion is held. He gets his new clothes and flags, but no idle
    // clip is started over the motion.
    if (actor->m_bModelHold)
        return;
    CMotionLib* motions = CMotionLib::Get();
    // Reads the flags just written to the actor, not the record, so a sitter whose flag 0 was
    // turned off is not given the idle that belongs to it. A result of 0 means no flag asks for
    // its own idle, and the plain one is used.
    uint32_t category = roomseats::IdleCategoryOf(roomseats::kDressChangeOrder, actor->m_byCostume);
    if (category == 0)
        category = roomitemlist::kPlainIdle;
    if (const CMotion* clip = motions ? motions->GetRandomMotion(category, own.m_gender) : nullptr)
        model->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
}
