// The garden of a house room, the player's side: the click on the house scene (pots, baby, task
// board), the pot query and its answer 13042 that leads to the planting and care dialogs or to
// the harvest and water questions, the double-care invitation, and the broadcasts that change
// the pots (13062, 13063, 13073, 13086, 13089). The answers to the garden dialogs' own requests
// are in StateRoomGardenAnswers.cpp.
#include <string>
#include <vector>

#include "2DControl/CtlInput.h"
#include "2DControl/edit/GbkChars.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomGardenTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/stage/StageScene.h"
#include "ui/UIDialog.h"


namespace roomgardenstep {

// The line number written is that of this helper, so the function argument is what tells the
// callers apart in the log. Without a log manager the text is dropped.
void LogGarden(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// Pots are numbered from 1 in the messages and in m_selectedPot, but the session's array starts at
// 0: pot 1 is pots[0]. The result is null without a house session and for a number out of range,
// such as 0, so a caller has to test it before use.
CohabitPotState* PotRecord(int32_t pot)
{
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && pot >= 1 && pot <= roomgarden::kPots ? house->pots[pot - 1] : nullptr;
}

// The garden home flag's low byte (1 only in the own-house state, so 0 in a room).
uint8_t HomeFlag()
{
    const CGardenData* garden = CGardenData::Get();
    return garden ? uint8_t(garden->inMyHouse) : 0;
}

// Null without a player manager. The callers then send an empty name or show zero money instead of
// giving up.
CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}


} // namespace roomgardenstep


// The count is 0 without a stage, so the check of a pot against it also keeps the 3D calls away
// from a null m_stage.
int32_t CStateRoom::ScenePotCount() const
{
    return m_stage ? int32_t(m_stage->GetPotCount()) : 0;
}

// The maker reads args by position, so their number and order must match the dialog kind. The old
// dialog of that kind is retired first, even when no maker turns out to be linked: the slot then
// stays empty and only a warning is logged.
void CStateRoom::OpenGardenDialog(ERoomDialog kind, std::vector<int32_t> args)
{
    Retire(kind);
    const auto& maker = RoomLinks().dialogs.garden;
    if (!maker) {
        roomgardenstep::LogGarden("CStateRoom::OpenGardenDialog", std::string("no maker for ") + RoomDialogRow(kind).className);
        return;
    }
    Open(kind, maker(kind, args));
}

// Shows a question and passes the pressed button to the given member function. The handlers used
// here go on only for button 3.
void CStateRoom::AskGarden(const char* text, void (CStateRoom::*handler)(int))
{
    lobbyui::Notice(6, text);
    // The question may outlive the room: its answer reaches the room only while it lives.
    lobbyui::OnNoticeResult([this, handler, alive = std::weak_ptr<int>(m_alive)](int answer) {
        if (!alive.expired())
            (this->*handler)(answer);
    });
}

void CStateRoom::OnHouseSceneClick(Ctl2D::ICtlInput*, int x, int y)
{
    if (!m_stage)
        return;
    // Starts at -1 so that a click that hits no object can be told from object 0, which is a valid
    // pick.
    int32_t index = -1;
    m_stage->PickMapObject(x, y, &index, true);
    if (index == -1)
        return;
    OnHouseObjectPicked(index);
}

// Each picked index goes through the pot check first and then through the furniture table. A scene
// that is not in the table has only the pot step.
void CStateRoom::OnHouseObjectPicked(int32_t index)
{
    OnPotPicked(index);
    const int32_t scene = m_stage ? m_stage->GetSceneNumber() : -1;
    // Bed, sofa, baby and the task board by scene.
    struct SHouseObjects {
        int32_t scene, bed, sofa, baby, taskBoard;
    };
    // The same index means different things by scene: 7 is the baby in scene 39 but the sofa in
    // scene 40. A change of a scene's object order needs a change of its row.
    static const SHouseObjects kObjects[] = {{39, 4, 8, 7, 3}, {40, 5, 7, 6, 4}, {41, 8, 9, 10, 6}};
    for (const SHouseObjects& row : kObjects) {
        if (row.scene != scene)
            continue;
        if (index == row.baby) {
            if (IsOwnHouseRoom())
                OpenBabyInfoDlg(0, nullptr, 0);
            else
                lobbyui::Notice(1, roomgarden::kTaskBoardNotOwn);
        }
        if (index == row.bed)
            OnBedClick();
        else if (index == row.sofa)
            OnSofaClick();
        // A filled slot means the task dialog exists already, so a second click creates no other
        // one.
        if (index == row.taskBoard && !m_dialogs[RDLG_COHABIT_TASK] && IsOwnHouseRoom())
            Create(RDLG_COHABIT_TASK);
    }
}

// Keeps the pick as a pot number from 1 (index 0 becomes pot 1) in m_selectedPot. The answer 13042
// and the water and harvest questions read it from there later, so it has to be set before the
// query goes out.
void CStateRoom::OnPotPicked(int32_t index)
{
    if (index < 0)
        return;
    const int32_t scene = m_stage ? m_stage->GetSceneNumber() : -1;
    // In scenes 39 to 41 furniture shares the index range with the pots, and an index past the
    // pots must not replace the selection. In other scenes the index is kept, and only the kPots
    // range decides whether a query is sent.
    if (scene >= 39 && scene <= 41 && index >= ScenePotCount())
        return;
    m_selectedPot = index + 1;
    if (m_selectedPot >= 1 && m_selectedPot <= roomgarden::kPots) {
        // The query does not name the pot. The answer brings the entries of the pots together, and
        // OnPotInfoAck finds the right one through m_selectedPot.
        CMsg query(roomgarden::kMsgPotQuery);
        query.Write(roomgardenstep::HomeFlag());
        StateNetSend(query, 0);
    }
}

// Sends the watering request for the pot that m_selectedPot holds when the question is answered.
// Any button but 3 sends nothing.
void CStateRoom::OnWaterAnswer(int button)
{
    if (button != 3)
        return;
    const CPlayerInfo* own = roomgardenstep::OwnRecord();
    const CGardenData* garden = CGardenData::Get();
    if (m_selectedPot < 1 || m_selectedPot > roomgarden::kPots) {
        roomgardenstep::LogGarden("CStateRoom::OnWaterAnswer", "no pot is picked");
        return;
    }
    // The order and width of these writes are the message's layout: pot, care kind, home flag, a
    // zero byte, the player's name and the two care bytes, which are 0 without garden data.
    CMsg care(roomgarden::kMsgCare);
    care.Write(uint8_t(m_selectedPot));
    care.Write(roomgarden::kCareWater);
    care.Write(roomgardenstep::HomeFlag());
    care.Write(uint8_t(0));
    care << (own ? own->m_name : "");
    care.Write(garden ? garden->careBytes[0] : uint8_t(0));
    care.Write(garden ? garden->careBytes[1] : uint8_t(0));
    StateNetSend(care, 1);
}

// Unlike watering, the harvest request carries the plant kind, so it needs the pot's record and
// not just a valid number.
void CStateRoom::OnHarvestAnswer(int button)
{
    if (button != 3)
        return;
    const CohabitPotState* pot = roomgardenstep::PotRecord(m_selectedPot);
    if (!pot) {
        roomgardenstep::LogGarden("CStateRoom::OnHarvestAnswer", "no pot is picked");
        return;
    }
    const CPlayerInfo* own = roomgardenstep::OwnRecord();
    CMsg harvest(roomgarden::kMsgHarvest);
    harvest << (own ? own->m_name : "");
    harvest.Write(uint8_t(m_selectedPot));
    harvest.Write(pot->kind);
    // The home flag is four bytes wide here, but one byte in the pot query and in the care
    // request.
    harvest.Write(int32_t(roomgardenstep::HomeFlag()));
    StateNetSend(harvest, 1);
}

// Only an acceptance is sent; another button leaves the invitation without a reply. The two bytes
// go back just as OnPlantPartnerInvite stored them.
void CStateRoom::OnDoubleCareReply(int button)
{
    if (button != 3)
        return;
    CMsg reply(roomgarden::kMsgDoubleCareReply);
    reply.Write(uint8_t(1));
    reply.Write(m_careReply[0]);
    reply.Write(m_careReply[1]);
    StateNetSend(reply, 1);
}

// The two bytes are kept in m_careReply because the notice hands its handler nothing but the
// button. They are read into locals first, so a message that ends early does not spoil the stored
// pair.
void CStateRoom::OnPlantPartnerInvite(CMsg* msg)
{
    uint8_t first = 0, second = 0;
    msg->Read(first).Read(second);
    if (msg->HasError()) {
        roomgardenstep::LogGarden("CStateRoom::OnPlantPartnerInvite", "13065 ends early");
        return;
    }
    m_careReply[0] = first;
    m_careReply[1] = second;
    Retire(RDLG_PLANT_DO);
    AskGarden(roomgarden::kAskDoubleCare, &CStateRoom::OnDoubleCareReply);
}

// Decides what a click on a pot leads to. With tend 1 an empty pot opens planting, stage 3 asks
// about the harvest and a growing plant opens the care dialog. Otherwise stage 3 gives a notice, a
// growing plant brings the water question and an empty pot does nothing.
void CStateRoom::OnPotInfoAck(CMsg* msg)
{
    roomgarden::SGardenDataTail tail;
    if (!msg || !roomgarden::ReadGardenData(*msg, tail, kSource, "CStateRoom::OnPotInfoAck"))
        return;
    const uint8_t tend = tail.tend, level = tail.level, planting = tail.planting;
    const int32_t percent = roomgarden::GrowthPercent(level);

    // Looked up only after ReadGardenData has handed the new entries to the session, so the choice
    // below rests on this answer.
    const CohabitPotState* picked = roomgardenstep::PotRecord(m_selectedPot);
    if (!picked) {
        roomgardenstep::LogGarden("CStateRoom::OnPotInfoAck", "no pot is picked");
        return;
    }
    if (tend == 1) {
        if (picked->kind == 0) {
            const CPlayerInfo* own = roomgardenstep::OwnRecord();
            // The order is pot, m_mCoins, m_gCoins, m_goldLeaves, growth percent and the planting
            // byte.
            OpenGardenDialog(RDLG_PLANT, {m_selectedPot, own ? own->m_mCoins : 0, own ? own->m_gCoins : 0,
                                          own ? own->m_goldLeaves : 0, percent, planting});
        } else if (picked->stage == 3) {
            AskGarden(roomgarden::kAskHarvest, &CStateRoom::OnHarvestAnswer);
        } else {
            OpenGardenDialog(RDLG_PLANT_DO, {m_selectedPot});
        }
        return;
    }
    if (picked->stage == 3)
        lobbyui::Notice(1, roomgarden::kAlreadyRipe);
    else if (picked->kind != 0)
        AskGarden(roomgarden::kAskWater, &CStateRoom::OnWaterAnswer);
}

// Updates the record for any known pot, then the 3D pot only if the scene has it. A pot past the
// scene's count still gets its new kind, stage and value.
void CStateRoom::OnPlantGrown(CMsg* msg)
{
    uint8_t pot = 0, kind = 0, stage = 0, flags[4] = {}, previous = 0, unused = 0;
    int32_t growth = 0;
    msg->Read(pot).Read(kind).Read(stage).Read(growth);
    // The flags stand before the previous stage in the message, so they must be read to reach it.
    for (uint8_t& flag : flags)
        msg->Read(flag);
    msg->Read(previous).Read(unused);
    CohabitPotState* record = roomgardenstep::PotRecord(pot);
    if (msg->HasError() || !record) {
        roomgardenstep::LogGarden("CStateRoom::OnPlantGrown", "13062 for pot " + std::to_string(pot) + " ignored");
        return;
    }
    record->kind = kind;
    record->stage = stage;
    record->value = uint32_t(growth);
    RecomputePotHealth(*record);
    if (!m_stage || pot > ScenePotCount())
        return;
    // The model changes only when the plant moves forward: from 1 to 2 calls SetPlantStage, from 0
    // to 1 plants the flower, and a repeated 2 to 2 leaves the model alone.
    if (stage != 1 && stage > previous)
        m_stage->SetPlantStage(pot - 1, previous, stage);
    else if (stage == 1 && previous == 0)
        m_stage->PlantFlower(pot - 1);
}

// A refusal changes nothing and shows a notice only if its code has a text. On success both the 3D
// pot and the record are reset.
void CStateRoom::OnPlantRemoved(CMsg* msg)
{
    int32_t result = 0;
    uint8_t pot = 0, unused = 0;
    msg->Read(result).Read(pot).Read(unused);
    if (msg->HasError()) {
        roomgardenstep::LogGarden("CStateRoom::OnPlantRemoved", "13063 ends early");
        return;
    }
    if (result != 0) {
        if (const char* text = roomgarden::RemoveError(result))
            lobbyui::Notice(1, text);
        return;
    }
    CohabitPotState* record = roomgardenstep::PotRecord(pot);
    if (!record) {
        roomgardenstep::LogGarden("CStateRoom::OnPlantRemoved", "13063 for pot " + std::to_string(pot) + " ignored");
        return;
    }
    if (m_stage && pot <= ScenePotCount())
        m_stage->SetPotModel(pot - 1);
    ClearPotRecord(*record);
    // Set after the clearing so that it is the value that stays. It differs from the 0 and 1 that
    // a planted pot gets in OnPlantAck.
    record->healthy = 255;
}

// Only writes a chat line; the pot's record serves to find the plant's name and is not changed.
void CStateRoom::OnPlantWatered(CMsg* msg)
{
    std::string text;
    uint8_t pot = 0;
    msg->ReadString(text).Read(pot);
    const CohabitPotState* record = roomgardenstep::PotRecord(pot);
    if (msg->HasError() || !record) {
        roomgardenstep::LogGarden("CStateRoom::OnPlantWatered", "13073 for pot " + std::to_string(pot) + " ignored");
        return;
    }
    const char* plant = roomgarden::PlantNameOf(record->kind);
    if (!plant) {
        roomgardenstep::LogGarden("CStateRoom::OnPlantWatered", "plant kind " + std::to_string(record->kind) + " has no name");
        return;
    }
    // GBK characters can take two bytes, so a plain cut at kNameBytes could leave half a character
    // in front of the text that follows.
    const std::string name(text, 0, Ctl2D::GbkWholePrefix(text, roomgarden::kNameBytes));
    const std::string line = name + roomgarden::kWateredBefore + plant + roomgarden::kWateredAfter;
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->AppendLine(dynamic_cast<Ctl2D::CCtlTextList*>(lobbyui::Find("AllChatList")), line.c_str(),
                         roomgarden::kWateredColour, nullptr, false);
}

// Style 0 stands for no style, both for an unknown item and for a message that ends early. Valid
// styles count from 1 and are stored one lower: style 3 is stored as 2, while the stage is given
// 3.
void CStateRoom::OnPotStyleChanged(CMsg* msg)
{
    int32_t item = 0;
    msg->Read(item);
    const int32_t style = msg->HasError() ? 0 : roomgarden::PotStyleOfItem(item);
    if (style == 0) {
        // The style of another item is not known: the pots stay as they are.
        roomgardenstep::LogGarden("CStateRoom::OnPotStyleChanged", "pot item " + std::to_string(item) + " has no style");
        return;
    }
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        house->potStyle = uint8_t(style - 1);
    if (CGardenData* garden = CGardenData::Get())
        garden->potStyle = uint8_t(style - 1);
    if (m_stage)
        m_stage->ResetAllPots(style);
}

void CStateRoom::OnPotStagesChanged(CMsg* msg)
{
    if (msg)
        roomgarden::ApplyPotStages(*msg, kSource);
}

// The body is a count byte and then pairs of pot and stage. All pairs are read before the first
// record changes. An unknown pot is logged and skipped while the others still apply, and for a pot
// listed twice the later stage stays.
void roomgarden::ApplyPotStages(CMsg& msg, const char* source)
{
    auto log = [source](const std::string& text) {
        if (CLogMgr* logs = CLogMgr::Get())
            logs->Write(LOG_WARNING, source, __LINE__, "roomgarden::ApplyPotStages", text.c_str());
    };
    CBodyReader r(msg);
    const uint8_t count = r.Get<uint8_t>();
    // Each pair takes two bytes, so a count of 3 needs 6. The check comes before the count is used
    // to size the vector.
    if (!r.Ok() || !r.CanHold(count, 2)) {
        log("stage count " + std::to_string(count) + " does not fit 13089");
        return;
    }
    std::vector<std::pair<uint8_t, uint8_t>> stages(count);
    for (auto& [pot, stage] : stages)
        r >> pot >> stage;
    for (const auto& [pot, stage] : stages) {
        if (CohabitPotState* record = roomgardenstep::PotRecord(pot))
            record->stage = stage;
        else
            log("pot " + std::to_string(pot) + " does not exist");
    }
}

// Returns true only for result 0 and a body read to its end; only then are the pots and the style
// stored. After false the caller must not use tail, which may be partly filled. A refusal has
// already shown its own notice by then.
bool roomgarden::ReadGardenData(CMsg& msg, SGardenDataTail& tail, const char* source, const char* function)
{
    auto log = [source, function](const std::string& text) {
        if (CLogMgr* logs = CLogMgr::Get())
            logs->Write(LOG_WARNING, source, __LINE__, function, text.c_str());
    };
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return false;
    if (result != 0) {
        if (const char* text = PotInfoError(result))
            lobbyui::Notice(1, text);
        return false;
    }
    // Read whole before anything changes.
    const int32_t count = r.Get<int32_t>();
    // The count comes from the message, so it is checked before it is cast and sizes the vector.
    if (!r.Ok() || !r.CanHold(count, SCohabitPotEntry::kBytes)) {
        log("pot count " + std::to_string(count) + " does not fit 13042");
        return false;
    }
    std::vector<SCohabitPotEntry> entries(static_cast<size_t>(count));
    for (SCohabitPotEntry& e : entries)
        ReadCohabitPotEntry(r, e);
    uint8_t unused = 0;
    r >> tail.tend >> tail.level >> tail.planting >> unused >> tail.style;
    if (!r.Ok()) {
        log("13042 ends early");
        return false;
    }
    // The store returns the numbers of the pots it does not know; they are only logged, and the
    // answer still counts as read.
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        for (uint8_t pot : house->StorePotEntries(entries))
            log("pot " + std::to_string(pot) + " does not exist");
    if (CGardenData* garden = CGardenData::Get())
        garden->potStyle = tail.style;
    return true;
}
