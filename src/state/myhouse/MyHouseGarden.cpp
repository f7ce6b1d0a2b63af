// The own house's pot: the garden data answer (13042) that opens the plant panel, the care
// dialog or the harvest question, the harvest request, and the answers to planting, care,
// harvest, growth, removal and the reward, each applied to the one pot record, the scene and the
// own balances. The garden dialogs come from the house's garden maker (MyHouseLinks().garden).
#include <string>
#include <vector>

#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/MyHouseGardenTables.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/RoomGardenTables.h"
#include "system/base/LogMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace myhousepot {

void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMyHouse::kSource, __LINE__, function, text.c_str());
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// The own house has one pot, number 1; any other number is the server's mistake.
CohabitPotState* PotRecord(int32_t pot)
{
    CGardenData* garden = CGardenData::Get();
    // Null stands for a wrong pot number as well as for absent garden data or an absent record, so
    // one test at the caller covers all three.
    return garden && pot == 1 ? garden->pot : nullptr;
}

// The handlers call this before they touch scene or balances, so an answer for another pot leaves
// one log line and no change.
CohabitPotState* PotOrLog(int32_t pot, const char* function, uint16_t id)
{
    CohabitPotState* record = PotRecord(pot);
    if (!record)
        Log(function, std::to_string(id) + " for pot " + std::to_string(pot) + " ignored: the house has pot 1 only");
    return record;
}

uint32_t HouseMode()
{
    // Without garden data the mode is 0, and OnGardenDataAck then expects no own-house tail.
    const CGardenData* garden = CGardenData::Get();
    return garden ? garden->inMyHouse : 0;
}

void Notice(const char* text)
{
    // The error tables' answers are passed in directly; a null text shows no notice.
    if (text)
        lobbyui::Notice(1, text);
}

// One pot entry as the garden messages carry it.
struct SPotEntry {
    uint8_t pot = 0, kind = 0, stage = 0;
    int32_t growth = 0;
    uint8_t flags[4] = {};
};
// The size in the message, 11 bytes, not the size of the struct, which may be padded. Keep it in
// step with ReadEntry, because the count check in OnGardenDataAck relies on it.
constexpr size_t kPotEntrySize = 1 + 1 + 1 + 4 + 4;

// The order of reads is the order in the message. Nothing is checked here: callers test the reader
// once after their last field and before using the entry.
void ReadEntry(CBodyReader& r, SPotEntry& e)
{
    r >> e.pot >> e.kind >> e.stage >> e.growth;
    for (uint8_t& flag : e.flags)
        r >> flag;
}

// The four flags are, in order, bugs, unhappy, fertiliser and water. Health is recomputed last,
// when the new values are all in place.
void Store(CohabitPotState& pot, const SPotEntry& e)
{
    pot.kind = e.kind;
    pot.stage = e.stage;
    pot.value = uint32_t(e.growth);
    pot.bugs = e.flags[0];
    pot.unhappy = e.flags[1];
    pot.needsFertiliser = e.flags[2];
    pot.needsWater = e.flags[3];
    RecomputePotHealth(pot);
}

} // namespace myhousepot

void CStateMyHouse::OpenGardenDialog(EDialog slot, const std::vector<int32_t>& args)
{
    // A dialog of the kind that is still open goes first: the slot holds one.
    m_dialogs[slot].reset();
    const auto& maker = MyHouseLinks().garden;
    if (!maker) {
        myhousepot::Log("CStateMyHouse::OpenGardenDialog", std::string("no maker for ") + MyHouseDialogClass(slot) +
                                                                ": the dialog is not opened");
        return;
    }
    // The slot owns what the maker returns. The meaning of the numbers in args depends on the
    // slot, so their order has to match what the maker expects for it.
    m_dialogs[slot].reset(maker(slot, args));
}

// Asks the dialog to close but leaves it in its slot; the frame's RunSlot deletes it once it
// reports closed. An empty slot is left alone.
void CStateMyHouse::CloseGardenDialog(EDialog slot)
{
    if (IUIDialog* dialog = m_dialogs[slot].get())
        dialog->Close();
}

void CStateMyHouse::OnGardenDataAck(CMsg& msg)
{
    using namespace myhousepot;
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        Notice(roomgarden::PotInfoError(result));
        return;
    }
    // The whole body is read before anything changes.
    const int32_t count = r.Get<int32_t>();
    // Checked before the list is sized, so a wrong count cannot ask for a huge allocation: 3
    // entries need 33 bytes left in the message.
    if (!r.Ok() || !r.CanHold(count, kPotEntrySize)) {
        Log("CStateMyHouse::OnGardenDataAck", "pot count " + std::to_string(count) + " does not fit 13042");
        return;
    }
    std::vector<SPotEntry> entries(static_cast<size_t>(count));
    for (SPotEntry& e : entries)
        ReadEntry(r, e);
    // The own house's tail after the entries: a garden value nothing here keeps, then the flower's
    // wetness.
    const bool tail = count > 0 && HouseMode() == 1;
    int32_t gardenValue = 0;
    uint8_t wetness = 0;
    // These 5 bytes are present just under the tail's condition. Reading them at another time, or
    // skipping them when present, would shift every field that follows.
    if (tail)
        r >> gardenValue >> wetness;
    uint8_t a = 0, priceStep = 0, b = 0, c = 0, style = 0;
    uint32_t seeds[4] = {};
    r >> a >> priceStep >> b >> c >> style;
    for (uint32_t& seed : seeds)
        r >> seed;
    // One test covers all reads since the count. Up to here nothing has been stored, so a short
    // message leaves the garden as it was.
    if (!r.Ok()) {
        Log("CStateMyHouse::OnGardenDataAck", "13042 ends early");
        return;
    }
    CGardenData* garden = CGardenData::Get();
    if (garden && garden->pot) {
        // Cleared before the entries are stored, so an answer without an entry for pot 1 leaves
        // the pot empty instead of keeping the old plant.
        ClearPotRecord(*garden->pot);
        for (const SPotEntry& e : entries)
            if (CohabitPotState* pot = PotOrLog(e.pot, "CStateMyHouse::OnGardenDataAck", 13042))
                Store(*pot, e);
        // Without the tail the earlier wetness stays, rather than being overwritten by the initial
        // 0.
        if (tail)
            garden->flowerWetness = wetness;
        garden->potStyle = style;
        for (int i = 0; i < 4; ++i)
            garden->flowerSeeds[i] = seeds[i];
    }
    const int32_t percent = roomgarden::GrowthPercent(priceStep);

    const CohabitPotState* chosen = PotOrLog(m_chosenPot, "CStateMyHouse::OnGardenDataAck", 13042);
    // The answer to the entry's own request only brings the data in.
    if (m_quietRefresh == 1) {
        m_quietRefresh = 0;
        return;
    }
    if (!chosen)
        return;
    // The stored record decides what opens: kind 0 is an empty pot and gets the plant panel, a
    // ripe plant the harvest question, any other plant the care dialog.
    if (chosen->kind == 0) {
        const CPlayerInfo* own = OwnRecord();
        // The balances go in as 0 when there is no own record, so the panel still opens.
        OpenGardenDialog(DLG_PLANT, {m_chosenPot, own ? own->m_mCoins : 0, own ? own->m_gCoins : 0,
                                     own ? own->m_goldLeaves : 0, percent, b});
    } else if (chosen->stage == myhousegarden::kRipeStage) {
        lobbyui::Notice(6, myhousegarden::kAskHarvest);
        // The question may outlive the house: its answer reaches the house only while it lives.
        lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int code) {
            if (!alive.expired())
                OnHarvestConfirm(code);
        });
    } else {
        OpenGardenDialog(DLG_PLANT_DO, {m_chosenPot});
    }
}

void CStateMyHouse::OnHarvestConfirm(int code)
{
    // Just code 3 sends the request; any other answer to the question ends here and leaves the
    // plant standing.
    if (code != 3)
        return;
    // Looked up anew, because the garden data may have changed while the question was open; the
    // kind sent is the one in the record now.
    const CohabitPotState* pot = myhousepot::PotRecord(m_chosenPot);
    const CPlayerInfo* own = myhousepot::OwnRecord();
    if (!pot || !own) {
        myhousepot::Log("CStateMyHouse::OnHarvestConfirm", "no own pot or record: nothing is harvested");
        return;
    }
    CMsg harvest(roomgarden::kMsgHarvest);
    // The order of writes is the layout of the request: own name, pot, kind, house mode, and the
    // own name once more. Pot and mode are cut to one byte each.
    harvest << own->m_name;
    harvest.Write(uint8_t(m_chosenPot));
    harvest.Write(pot->kind);
    harvest.Write(uint8_t(myhousepot::HouseMode()));
    harvest << own->m_name;
    StateNetSend(harvest, 1);
}

void CStateMyHouse::OnPlantAck(CMsg& msg)
{
    using namespace myhousepot;
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        Notice(myhousegarden::PlantError(result));
        return;
    }
    SPotEntry e;
    ReadEntry(r, e);
    int32_t cost = 0;
    uint8_t currency = 0, unused = 0;
    r >> cost >> currency >> unused;
    if (!r.Ok()) {
        Log("CStateMyHouse::OnPlantAck", "13040 ends early");
        return;
    }
    // An unknown pot ends the answer before the cost is taken, so neither record, scene nor
    // balance changes.
    CohabitPotState* pot = PotOrLog(e.pot, "CStateMyHouse::OnPlantAck", 13040);
    if (!pot)
        return;
    Store(*pot, e);
    // Messages count pots from 1 and the scene from 0, so pot 1 becomes index 0 here and in the
    // other handlers.
    if (m_stage)
        m_stage->PlantFlowerMyHouse(e.pot - 1);
    if (CPlayerInfo* own = OwnRecord()) {
        // Currency 0 pays in m_gCoins, 1 in m_mCoins and 6 in m_goldLeaves. Any other value gives
        // a null balance, and nothing is deducted.
        int32_t* balance = currency == 0 ? &own->m_gCoins : currency == 1 ? &own->m_mCoins
                                                           : currency == 6 ? &own->m_goldLeaves : nullptr;
        if (balance)
            *balance = int32_t(uint32_t(*balance) - uint32_t(cost)); // wraps as the 32-bit field it is
    }
}

// The care answer's checkout: the care and checkout dialogs go, the result opens, the pot's
// animation stops and its indicator shows the action.
void CStateMyHouse::OpenCareCheckout(int32_t value1, int32_t value2, uint8_t second, int32_t potIndex, int32_t indicator)
{
    CloseGardenDialog(DLG_PLANT_DO);
    // The second number is the own flag, 0 on this path; OnCultivateResultAck fills the same five
    // places and can pass 1. Opening also replaces a checkout that is still in the slot.
    OpenGardenDialog(DLG_CHECKOUT, {value1, 0, potIndex, value2, second});
    if (m_stage) {
        m_stage->StopPotAnimationMyHouse(uint8_t(potIndex));
        m_stage->SetPotIndicatorMyHouse(indicator, potIndex);
    }
}

// The result that opens a care or harvest answer: a refusal closes the care panel and shows the
// answer's text; false when the answer ends there.
bool CStateMyHouse::TakeCareResult(CBodyReader& r, const char* (*refusalText)(int32_t))
{
    // The reader is the caller's, so after true it stands on the first field behind the result. A
    // message too short for the result returns false without notice or log.
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return false;
    if (result != 0) {
        CloseGardenDialog(DLG_PLANT_DO);
        myhousepot::Notice(refusalText(result));
        return false;
    }
    return true;
}

// Actions 1 and 2 start a game whose outcome arrives later in OnCultivateResultAck. Actions 3 to 5
// are settled here, with a checkout or, for the player's own watering, a notice.
void CStateMyHouse::OnCultivateAck(CMsg& msg)
{
    using namespace myhousepot;
    CBodyReader r(msg);
    if (!TakeCareResult(r, &myhousegarden::CareError))
        return;
    uint8_t pot = 0, action = 0, bytes[4] = {}, second = 0;
    int32_t value1 = 0, value2 = 0;
    r >> pot >> action >> value1 >> value2;
    for (uint8_t& byte : bytes)
        r >> byte;
    r >> second;
    const std::string name = r.Text();
    if (!r.Ok()) {
        Log("CStateMyHouse::OnCultivateAck", "13044 ends early");
        return;
    }
    // From here on the pot is known to be 1, so index is 0 in all the cases below.
    if (!PotOrLog(pot, "CStateMyHouse::OnCultivateAck", 13044))
        return;
    // Stored before the action is looked at, so the wetness is kept even for an action the switch
    // does not know. The same byte goes on to the checkout.
    if (CGardenData* garden = CGardenData::Get())
        garden->flowerWetness = second;
    const int32_t index = pot - 1;
    switch (action) {
    case 1:
    case 2:
        // Both games are asked to close, whichever is starting, so that one left open does not run
        // beside the new one.
        CloseGardenDialog(DLG_WORM_GAME);
        CloseGardenDialog(DLG_PLANT_DO);
        CloseGardenDialog(DLG_PLANT_GAME);
        OpenGardenDialog(action == 1 ? DLG_WORM_GAME : DLG_PLANT_GAME, {pot, 0});
        break;
    case 3:
        OpenCareCheckout(value1, value2, second, index, 3);
        // The charge is a fixed constant, not a value from the message, and wraps like the
        // planting cost. It is taken from m_gCoins, for action 3 alone.
        if (CPlayerInfo* own = OwnRecord())
            own->m_gCoins = int32_t(uint32_t(own->m_gCoins) - uint32_t(myhousegarden::kCareCharge));
        break;
    case 4: {
        const CPlayerInfo* own = OwnRecord();
        // The name in the answer tells who watered. The own name gives a plain notice and leaves
        // the pot's indicator alone; another name, or no own record, opens the checkout.
        if (own && name == own->m_name) {
            CloseGardenDialog(DLG_PLANT_DO);
            CloseGardenDialog(DLG_CHECKOUT);
            lobbyui::Notice(1, myhousegarden::kWatered);
        } else {
            OpenCareCheckout(value1, value2, second, index, 4);
        }
        break;
    }
    case 5: OpenCareCheckout(value1, value2, second, index, 5); break;
    default: Log("CStateMyHouse::OnCultivateAck", "care action " + std::to_string(action) + " is not known"); break;
    }
}

void CStateMyHouse::OnCultivateResultAck(CMsg& msg)
{
    using namespace myhousepot;
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        // The refusal names no action, so both games are closed.
        CloseGardenDialog(DLG_WORM_GAME);
        CloseGardenDialog(DLG_PLANT_GAME);
        Notice(roomgarden::CareGameError(result));
        return;
    }
    uint8_t pot = 0, action = 0, ownFlag = 0, unused = 0, first = 0, spare[2] = {};
    int32_t value1 = 0, value2 = 0;
    // The unused and spare bytes are read so that the length test covers the whole answer: 19
    // bytes with the result in front.
    r >> pot >> action >> ownFlag >> unused >> value1 >> value2 >> first >> spare[0] >> spare[1];
    if (!r.Ok()) {
        Log("CStateMyHouse::OnCultivateResultAck", "13049 ends early");
        return;
    }
    if (!PotOrLog(pot, "CStateMyHouse::OnCultivateResultAck", 13049))
        return;
    const int32_t index = pot - 1;
    if (m_stage)
        m_stage->StopPotAnimationMyHouse(uint8_t(index));
    // Games, actions 1 and 2, set the pot's indicator for whoever played. Other actions do so only
    // when the own flag is 1.
    bool indicator = false;
    if (action == 1) {
        CloseGardenDialog(DLG_WORM_GAME);
        indicator = true;
    } else if (action == 2) {
        CloseGardenDialog(DLG_PLANT_GAME);
        indicator = true;
    } else if (ownFlag == 1 && (action == 3 || action == 4)) {
        // Takes down the notice on screen, such as the one OnCultivateAck shows for the player's
        // own watering, before the checkout opens.
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->CloseNotice();
        indicator = true;
    } else if (ownFlag == 1) {
        indicator = true;
    }
    if (indicator && m_stage)
        m_stage->SetPotIndicatorMyHouse(action, index);
    // Opens for every accepted result, with or without an indicator. The own flag is reduced to 1
    // or 0, so a value of 2 reaches the dialog as 0.
    OpenGardenDialog(DLG_CHECKOUT, {value1, ownFlag == 1 ? 1 : 0, index, value2, first});
}

// Chooses what to show for the harvest; the pot record and the scene are not changed here.
void CStateMyHouse::OnHarvestAck(CMsg& msg)
{
    using namespace myhousepot;
    CBodyReader r(msg);
    if (!TakeCareResult(r, &myhousegarden::HarvestError))
        return;
    uint8_t first = 0, kind = 0, form = 0, fourth = 0;
    r >> first >> kind >> form >> fourth;
    // The text is not used, but reading it lets the check below notice a message that ends inside
    // it.
    r.Text();
    if (!r.Ok()) {
        Log("CStateMyHouse::OnHarvestAck", "13051 ends early");
        return;
    }
    // A kind with a flower text is announced by a notice. With form 0 that is all, while form 1
    // still opens the result dialog afterwards.
    const char* flower = myhousegarden::FlowerFruitText(kind);
    if (flower) {
        CloseGardenDialog(DLG_PLANT_DO);
        CloseGardenDialog(DLG_GET_PLANT);
        lobbyui::Notice(1, flower);
    }
    if (form == 0) {
        if (kind == myhousegarden::kBeginnerPeach) {
            CloseGardenDialog(DLG_PLANT_DO);
            lobbyui::Notice(1, myhousegarden::kPeachHarvest);
        } else if (!flower) {
            int32_t item = 0;
            // A kind past the table is logged, and the dialog still opens, with item 0.
            if (!myhousegarden::HarvestItemOf(kind, &item))
                Log("CStateMyHouse::OnHarvestAck", "plant kind " + std::to_string(kind) + " is past the harvest table: item 0");
            CloseGardenDialog(DLG_PLANT_DO);
            OpenGardenDialog(DLG_GET_PLANT, {item, kind, 0});
        }
    } else if (form == 1) {
        CloseGardenDialog(DLG_PLANT_DO);
        // The last number repeats the form, 1 here and 0 above, and the first comes from the fruit
        // table instead of the harvest table.
        OpenGardenDialog(DLG_GET_PLANT, {roomgarden::FruitOf(kind), kind, 1});
    } else {
        Log("CStateMyHouse::OnHarvestAck", "harvest form " + std::to_string(form) + " is not known");
    }
}

void CStateMyHouse::OnPlantUpdateAck(CMsg& msg)
{
    using namespace myhousepot;
    CBodyReader r(msg);
    SPotEntry e;
    ReadEntry(r, e);
    int32_t unusedValue = 0;
    uint8_t unused = 0, previous = 0, last = 0;
    r >> unusedValue >> unused >> previous >> last;
    if (!r.Ok()) {
        Log("CStateMyHouse::OnPlantUpdateAck", "13062 ends early");
        return;
    }
    CohabitPotState* pot = PotOrLog(e.pot, "CStateMyHouse::OnPlantUpdateAck", 13062);
    if (!pot)
        return;
    // Unlike Store, this leaves the four care flags of the record as they are, though the entry
    // carries its own. Health is then recomputed from the new growth and the kept flags.
    pot->kind = e.kind;
    pot->stage = e.stage;
    pot->value = uint32_t(e.growth);
    RecomputePotHealth(*pot);
    // The record is already up to date here; the scene follows only when the stage has risen.
    // Previous 2 and stage 2 change nothing on screen.
    if (!m_stage || e.stage <= previous)
        return;
    // Stage 1 means a new plant is set into the pot. A higher one moves the model from the
    // previous stage: previous 1 and stage 3 pass 0, 1 and 3 for pot 1.
    if (e.stage != 1)
        m_stage->SetPlantStageMyHouse(e.pot - 1, previous, e.stage);
    else
        m_stage->PlantFlowerMyHouse(e.pot - 1);
}

void CStateMyHouse::OnDeletePlantAck(CMsg& msg)
{
    using namespace myhousepot;
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    uint8_t pot = 0, unused = 0;
    r >> pot >> unused;
    // Here the whole body is read before the result is judged, so a refusal must carry the two
    // bytes after it as well, or it is logged as short and shows no text.
    if (!r.Ok()) {
        Log("CStateMyHouse::OnDeletePlantAck", "13063 ends early");
        return;
    }
    if (result != 0) {
        Notice(roomgarden::RemoveError(result));
        return;
    }
    CohabitPotState* record = PotOrLog(pot, "CStateMyHouse::OnDeletePlantAck", 13063);
    if (!record)
        return;
    if (m_stage)
        m_stage->SetPotModelMyHouse(pot - 1);
    ClearPotRecord(*record);
    // Set after the clearing, so that ClearPotRecord cannot overwrite it.
    record->healthy = 255;
}

void CStateMyHouse::OnPlantRewardAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    const int32_t value = r.Get<int32_t>();
    // A refused or short reward answer is dropped without notice or log, and the harvest dialog
    // stays open.
    if (!r.Ok() || result != 0)
        return;
    // The harvest dialog is deleted at once, not asked to close, so it is gone before the reward
    // dialog is made.
    m_dialogs[DLG_GET_PLANT].reset();
    OpenGardenDialog(DLG_LINGQU, {value});
}
