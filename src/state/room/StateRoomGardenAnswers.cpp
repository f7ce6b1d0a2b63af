// The answers to the garden dialogs' own requests in a house room: planting (13040), care
// (13044), the double-care invitation sent (13045) and its answer (13047), the mini-games
// (13049), the harvest (13051) and the pick-up (13083). Each reads its answer whole before it
// changes a record, the money, a dialog or the 3D pots; a refusal is one notice with its text.
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomGardenTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"


namespace roomgardenanswers {

void LogAnswer(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// Null without a player manager. Planting and care then skip the money but still finish their
// other steps.
CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// A null text means that the table has none for this result, and the refusal then stays silent.
void ShowError(const char* text)
{
    if (text)
        lobbyui::Notice(1, text);
}

// The notice box and the pop-up layers closed.
void ClosePopups()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNotice();
        ui->HidePopMenu();
    }
}

// Must hold before pot - 1 is used as an index: pot 0 would give -1.
bool ValidPot(uint8_t pot)
{
    return pot >= 1 && pot <= roomgarden::kPots;
}

} // namespace roomgardenanswers


// The result comes first, and the rest is read only when it is 0. The record and the money change
// after the whole body has been read and the pot found, so an answer that is ignored costs the
// player nothing here.
void CStateRoom::OnPlantAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        roomgardenanswers::ShowError(roomgarden::PlantError(result));
        return;
    }
    uint8_t pot = 0, kind = 0, stage = 0, flags[4] = {}, currency = 0, unused = 0;
    int32_t growth = 0, price = 0;
    msg->Read(pot).Read(kind).Read(stage).Read(growth);
    for (uint8_t& flag : flags)
        msg->Read(flag);
    msg->Read(price).Read(currency).Read(unused);
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    // The range test stands before the array access and relies on the short circuit.
    CohabitPotState* record = house && roomgardenanswers::ValidPot(pot) ? house->pots[pot - 1] : nullptr;
    if (msg->HasError() || !record) {
        roomgardenanswers::LogAnswer("CStateRoom::OnPlantAck", "13040 for pot " + std::to_string(pot) + " ignored");
        return;
    }
    record->kind = kind;
    record->stage = stage;
    record->value = uint32_t(growth);
    // The flags come in the order bugs, unhappy, fertiliser, water. Healthy is 1 only if all four
    // are 0: with 0, 0, 0, 1 the pot needs water and healthy is 0.
    record->bugs = flags[0];
    record->unhappy = flags[1];
    record->needsFertiliser = flags[2];
    record->needsWater = flags[3];
    record->healthy = flags[0] == 0 && flags[1] == 0 && flags[2] == 0 && flags[3] == 0 ? 1 : 0;
    // The 3D pot waits for the growth broadcast (13062), which brings the first stage.
    if (CPlayerInfo* own = roomgardenanswers::OwnRecord()) {
        // The currency byte picks the balance: 0 is m_gCoins, 1 is m_mCoins and 6 is m_goldLeaves.
        // Another value takes no money.
        if (currency == 0)
            own->m_gCoins -= price;
        else if (currency == 1)
            own->m_mCoins -= price;
        else if (currency == 6)
            own->m_goldLeaves -= price;
    }
}

// Kinds 1 and 2 only open a mini-game here, and OnCareGameAck brings its outcome. Kinds 3 and 4
// are finished at once with a checkout dialog and the new look of the pot.
void CStateRoom::OnCareAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        // A result without a text leaves the care dialog open.
        if (const char* text = roomgarden::CareError(result)) {
            Retire(RDLG_PLANT_DO);
            roomgardenanswers::ShowError(text);
        }
        return;
    }
    uint8_t pot = 0, kind = 0, own = 0, resultByte = 0, unused[2] = {};
    int32_t gained = 0, total = 0;
    msg->Read(pot).Read(kind).Read(gained).Read(total).Read(own).Read(resultByte).Read(unused[0]).Read(unused[1]);
    if (msg->HasError() || !roomgardenanswers::ValidPot(pot) || kind < 1 || kind > 4) {
        roomgardenanswers::LogAnswer("CStateRoom::OnCareAck", "13044 for pot " + std::to_string(pot) + " kind " + std::to_string(kind) +
                                               " ignored");
        return;
    }
    const int32_t index = pot - 1;
    // The 3D pot only when the scene has it.
    CStageScene* stage = index < ScenePotCount() ? m_stage : nullptr;
    Retire(RDLG_PLANT_DO);
    switch (kind) {
    // The games get the pot number counted from 1, while the checkout below gets the index from 0.
    // The second argument is 0 for one player; OnDoubleCareAck passes 1.
    case 1: OpenGardenDialog(RDLG_WORM_GAME, {pot, 0}); break;
    case 2: OpenGardenDialog(RDLG_PLANT_GAME, {pot, 0}); break;
    case 3:
        OpenGardenDialog(RDLG_MY_CHECKOUT, {gained, 0, index, total, resultByte});
        // Fertiliser has one price, whatever the answer says.
        if (CPlayerInfo* player = roomgardenanswers::OwnRecord())
            player->m_gCoins -= roomgarden::kFertiliserPrice;
        if (stage) {
            stage->SetPotIndicator(3, index);
            stage->ClearPotState(uint8_t(index));
        }
        break;
    // Only kind 4 gets here, as the check above has dropped the values outside 1 to 4. With own at
    // 1 the full checkout opens, otherwise the one that shows just the gain.
    default:
        if (own == 1)
            OpenGardenDialog(RDLG_MY_CHECKOUT, {gained, 0, index, total, resultByte});
        else
            OpenGardenDialog(RDLG_OTHER_CHECKOUT, {gained});
        if (stage) {
            stage->ClearPotState(uint8_t(index));
            stage->SetPotIndicator(4, index);
        }
        break;
    }
}

// Replaces the care dialog with a waiting notice whose button goes to OnInviteWaitAnswer. A
// refusal is dropped without a text.
void CStateRoom::OnCareInviteSent(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    Retire(RDLG_PLANT_DO);
    lobbyui::Notice(3, roomgarden::kInviteSent);
    lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int answer) {
        // The notice can be answered after the room is gone, and this must not be touched then.
        if (!alive.expired())
            OnInviteWaitAnswer(answer);
    });
}

// Ends the wait that OnCareInviteSent began: either an error text or the two-player game takes the
// place of the waiting notice. A result without a text leaves the open notice as it is.
void CStateRoom::OnDoubleCareAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        if (const char* text = roomgarden::DoubleCareError(result)) {
            // The order matters: the error is itself a notice, and closing the pop-ups after it
            // would take it away again.
            roomgardenanswers::ClosePopups();
            roomgardenanswers::ShowError(text);
        }
        return;
    }
    uint8_t pot = 0, kind = 0;
    msg->Read(pot).Read(kind);
    if (msg->HasError() || !roomgardenanswers::ValidPot(pot)) {
        roomgardenanswers::LogAnswer("CStateRoom::OnDoubleCareAck", "13047 for pot " + std::to_string(pot) + " ignored");
        return;
    }
    // A mini-game still open in its slot is closed before the new one takes the slot.
    if (kind == 1) {
        roomgardenanswers::ClosePopups();
        OpenGardenDialog(RDLG_WORM_GAME, {pot, 1});
    } else if (kind == 2) {
        roomgardenanswers::ClosePopups();
        OpenGardenDialog(RDLG_PLANT_GAME, {pot, 1});
    }
}

// Closes the finished game, updates the 3D pot and opens the checkout. The pot's record is not
// changed here.
void CStateRoom::OnCareGameAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        if (const char* text = roomgarden::CareGameError(result)) {
            // A refusal is handled before the kind is read, so both games are retired.
            Retire(RDLG_WORM_GAME);
            Retire(RDLG_PLANT_GAME);
            roomgardenanswers::ShowError(text);
        }
        return;
    }
    uint8_t pot = 0, kind = 0, twoPlayers = 0, resultByte = 0, unused[3] = {};
    int32_t gained = 0, total = 0;
    // The unused bytes are read in their places so that the fields after them line up.
    msg->Read(pot).Read(kind).Read(twoPlayers).Read(unused[0]).Read(gained).Read(total).Read(resultByte);
    msg->Read(unused[1]).Read(unused[2]);
    if (msg->HasError() || !roomgardenanswers::ValidPot(pot) || kind < 1 || kind > 4) {
        roomgardenanswers::LogAnswer("CStateRoom::OnCareGameAck", "13049 for pot " + std::to_string(pot) + " kind " +
                                                   std::to_string(kind) + " ignored");
        return;
    }
    const int32_t index = pot - 1;
    CStageScene* stage = index < ScenePotCount() ? m_stage : nullptr;
    // The old state is cleared before an indicator is set below, so the clearing cannot remove the
    // new one.
    if (stage)
        stage->ClearPotState(uint8_t(index));
    const bool together = twoPlayers == 1;
    // Kinds 1 and 2 set the indicator in any case, kinds 3 and 4 only for two players. Kind 3 done
    // alone just clears the pot's state; done together it also closes the pop-ups and sets
    // indicator 3.
    const bool indicator = together || kind <= 2;
    if (kind == 1)
        Retire(RDLG_WORM_GAME);
    else if (kind == 2)
        Retire(RDLG_PLANT_GAME);
    else if (together)
        roomgardenanswers::ClosePopups();
    if (indicator && stage)
        stage->SetPotIndicator(kind, index);
    OpenGardenDialog(RDLG_MY_CHECKOUT, {gained, together ? 1 : 0, index, total, resultByte});
}

// Stops the pot's animation and shows what was gained, but leaves the record alone; OnPlantRemoved
// clears it when 13063 arrives.
void CStateRoom::OnHarvestAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        if (const char* text = roomgarden::HarvestError(result)) {
            Retire(RDLG_PLANT_DO);
            roomgardenanswers::ShowError(text);
        }
        return;
    }
    uint8_t pot = 0, kind = 0, mode = 0, unused = 0;
    msg->Read(pot).Read(kind).Read(mode).Read(unused);
    int32_t reward = 0;
    // RewardItemOf is called only for mode 0 and a kind other than kBeginnerPeach, and it fills
    // reward for the last branch below. A kind without a reward makes the answer unknown, and it
    // is ignored before any dialog changes.
    const bool known = mode == 1 || (mode == 0 && (kind == roomgarden::kBeginnerPeach || roomgarden::RewardItemOf(kind, &reward)));
    if (msg->HasError() || !roomgardenanswers::ValidPot(pot) || !known) {
        roomgardenanswers::LogAnswer("CStateRoom::OnHarvestAck", "13051 for pot " + std::to_string(pot) + " kind " + std::to_string(kind) +
                                                  " mode " + std::to_string(mode) + " ignored");
        return;
    }
    // With no stage the count is 0, so the call is not reached with a null m_stage.
    if (pot - 1 < ScenePotCount())
        m_stage->StopPotAnimation(uint8_t(pot - 1));
    Retire(RDLG_PLANT_DO);
    // Mode 1 shows the fruit of the plant, mode 0 the reward item, and the last argument repeats
    // the mode. The beginner's peach gets a plain notice instead of a dialog.
    if (mode == 1)
        OpenGardenDialog(RDLG_GET_PLANT, {roomgarden::FruitOf(kind), kind, 1});
    else if (kind == roomgarden::kBeginnerPeach)
        lobbyui::Notice(1, roomgarden::kBeginnerHarvest);
    else
        OpenGardenDialog(RDLG_GET_PLANT, {reward, kind, 0});
}

// Closes the harvest dialog on a refusal as well as on success; only success opens the reward
// dialog, with the value from the answer.
void CStateRoom::OnPickUpAck(CMsg* msg)
{
    int32_t result = 0, value = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        // The harvest dialog cannot be closed by the player: a refusal must not leave it open.
        roomgardenanswers::LogAnswer("CStateRoom::OnPickUpAck", "13083 refused (" + std::to_string(result) + "): the harvest closes");
        Retire(RDLG_GET_PLANT);
        return;
    }
    msg->Read(value);
    if (msg->HasError()) {
        roomgardenanswers::LogAnswer("CStateRoom::OnPickUpAck", "13083 ends early");
        return;
    }
    Retire(RDLG_GET_PLANT);
    // A pick-up dialog still open is closed before the new one takes the slot.
    OpenGardenDialog(RDLG_PLANT_REWARD, {value});
}
