// The shared house's plants: a pot of the house scene chosen (13041), the garden data (13042)
// that opens the planting panel, the harvest question or the care dialog, and the answers and
// broadcasts that change the pots, the money and the garden dialogs. Each answer is read whole
// before anything changes; bad pot numbers, kinds and short bodies are logged and change nothing.
// The garden dialogs come from `CohabitHouseLinks().garden`, else the garden's own maker (the
// house room's entry), with their arguments.
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/GbkChars.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomDialogs.h"
#include "state/room/RoomGardenTables.h"
#include "system/base/LogMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace cohabitgarden {

using roomgarden::SResultText;

// The shared house's own refusal texts (the house room words some of them otherwise); 13042,
// 13049 and 13063 say what the room says.
const SResultText kPlantErrors[] = {
    {-1, "申请的植物类型不对"},
    {-2, "植物的位置不正确，或该花盆已有花，请刷新"},
    {-3, "社交值或钱不够"},
    {-4, "玩家不是该小屋主人"},
    {-5, "数据库错误"},
    {-6, "不可在等待状态下操作植物"},
    {-7, "没有接种植引导任务，不能种植新手桃树"},
};
// Used by OnCultivateAck. A code missing from the table gives null there, and the answer is then
// dropped with the care dialog left open.
const SResultText kCareErrors[] = {
    {-1, "今天已完成该培育，别忘了明天再来哦~"},
    {-2, "所需G币不够"},
    {-3, "培育信息错误"},
    {-4, "当天已为该植物浇过水"},
    {-5, "数据库操作失败"},
    {-6, "植物已成熟"},
    {-7, "等待状态下不可以培育植物"},
    {-8, "今天水已足够，无须浇水"},
    {-9, "请携带伙伴之后，再一起培养~"},
    {-10, "伙伴的饱食度、心情值或者行动力不足！"},
};
const SResultText kDoubleCareErrors[] = {
    {-1, "培育信息错误"},
    {-2, "今天已经培育过了"},
    {-3, "对方不在爱的小屋或小屋等待房间"},
    {-4, "对方不同意双人培育"},
    {-5, "施肥培育时您的或您的同屋伙伴G币不够"},
    {-6, "您的伙伴已取消双人培育邀请"},
};
const SResultText kHarvestErrors[] = {
    {-1, "植物信息错误,或该植物已收获，请刷新"},
    {-2, "未成熟"},
};

// The pots of the house scenes 39, 40 and 41.
int32_t ScenePots(int32_t scene)
{
    // Indices run from 0, so scene 39 has 0 to 2. An unlisted scene has no pots: SelectPot refuses
    // every index there and PotStage gives null, while messages can still change the pot records.
    switch (scene) {
    case 39: return 3;
    case 40: return 4;
    case 41: return 6;
    default: return 0;
    }
}

void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Takes the pot number used in the messages, counted from 1: number 1 is pots[0], and 0 or
// anything above kPots gives null. Handlers use that null as their range check, so the result must
// be tested before use.
CohabitPotState* PotRecord(int32_t number)
{
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && number >= 1 && number <= CCohabitRoomSession::kPots ? house->pots[number - 1] : nullptr;
}

uint8_t GardenMode()
{
    const CGardenData* garden = CGardenData::Get();
    return garden ? uint8_t(garden->inMyHouse) : 0;
}

void Notice(int style, const char* text)
{
    if (text)
        lobbyui::Notice(style, text);
}

// The message boxes closed (the notice and the pop-up layer).
void CloseMessageBoxes()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNotice();
        ui->HidePopMenu();
    }
}

// A balance lowered as its 32-bit field wraps.
void Pay(int32_t& balance, int32_t price)
{
    // The subtraction is done unsigned because signed overflow is undefined in C++. The balance is
    // not held at zero: 5 less a price of 10 becomes -5.
    balance = int32_t(uint32_t(balance) - uint32_t(price));
}

// The harvest dialog's item of a mode-0 harvest: the reward row of the kind (kinds above 16 at
// kind - 6); 0 for a kind with no row (13 to 16, 0, and above 18), logged.
int32_t HarvestItemOf(int32_t kind)
{
    int32_t item = 0;
    // Kinds 17 and 18 become rows 11 and 12, and 19 becomes 13, which fails the test. The row
    // serves that test alone; the lookup itself takes the kind.
    const int32_t row = kind > 16 ? kind - 6 : kind;
    if (row >= 1 && row <= 12 && roomgarden::RewardItemOf(kind, &item))
        return item;
    Log("CStateCohabitHouse::OnHarvestAck", "plant kind " + std::to_string(kind) + " has no reward row: item 0");
    return 0;
}

} // namespace cohabitgarden

namespace chg = cohabitgarden;

CohabitPotState* CStateCohabitHouse::SelectedPotRecord() const
{
    return chg::PotRecord(m_selectedPot);
}

// Counts from 0, unlike PotRecord: message pot 4 is index 3, which scene 39, with three pots, does
// not have. Handlers then skip the 3D change but keep what they did to the record.
CStageScene* CStateCohabitHouse::PotStage(int32_t index) const
{
    // The 3D pot only when the scene has it.
    return m_stage && index >= 0 && index < chg::ScenePots(m_stage->GetSceneNumber()) ? m_stage.get() : nullptr;
}

void CStateCohabitHouse::OpenGarden(EDialog slot, int kind, std::vector<int32_t> args)
{
    // The old dialog goes before the new one is made, so nothing of it is left in the slot if
    // there is no maker or the maker returns null.
    m_dialogs[slot].reset();
    const auto& own = CohabitHouseLinks().garden;
    const auto& room = RoomLinks().dialogs.garden;
    IUIDialog* dialog = own ? own(kind, args) : room ? room(ERoomDialog(kind), args) : nullptr;
    if (!own && !room)
        chg::Log("CStateCohabitHouse::OpenGarden", std::string("no maker for ") + RoomDialogRow(ERoomDialog(kind)).className);
    SetDialog(slot, dialog);
}

// Nothing here resets m_gardenGame when a game closes, so the slot is tested too. A finish for
// kind 2 leaves an open game of kind 1 running.
void CStateCohabitHouse::CloseGardenGame(uint8_t kind)
{
    if (m_dialogs[DLG_GARDEN_GAME] && m_gardenGame == kind)
        m_dialogs[DLG_GARDEN_GAME].reset();
}

// The answer handlers here take code 3 as consent, and code 2 as the cancelling of a sent
// invitation.
void CStateCohabitHouse::AskQuestion(int style, const std::string& text, void (CStateCohabitHouse::*answer)(int))
{
    lobbyui::Notice(style, text);
    // The question may outlive the house: its answer reaches the house only while it lives.
    lobbyui::OnNoticeResult([this, answer, alive = std::weak_ptr<int>(m_alive)](int code) {
        // The lambda holds a bare this, so the weak pointer must be tested before the house is
        // touched. Being weak, it does not keep the house alive.
        if (!alive.expired())
            (this->*answer)(code);
    });
}

// Takes a pot index from 0 and keeps it as a number from 1. In scene 39, index 2 is stored as 3,
// while index 3 is logged as pot 4 and refused; a negative index is ignored without a log. A
// refused index leaves the previous selection as it was.
void CStateCohabitHouse::SelectPot(int32_t index)
{
    const int32_t pots = m_stage ? chg::ScenePots(m_stage->GetSceneNumber()) : 0;
    if (index < 0 || index >= pots) {
        if (index >= 0)
            chg::Log("CStateCohabitHouse::SelectPot", "the scene has no pot " + std::to_string(index + 1));
        return;
    }
    // Stored before the query goes out, as OnGardenDataAck picks the pot by this number and not
    // from the answer.
    m_selectedPot = index + 1;
    CMsg query(kMsgGardenQuery);
    query.Write(chg::GardenMode());
    StateNetSend(query, 0);
}

// The selected pot's record decides what opens: kind 0 is an empty pot and gives the planting
// panel, stage 3 the harvest question, and everything else the care dialog. The record is read
// when the answer arrives, not when the pot was clicked.
void CStateCohabitHouse::OnGardenDataAck(CMsg& msg)
{
    roomgarden::SGardenDataTail tail;
    if (!roomgarden::ReadGardenData(msg, tail, kSource, "CStateCohabitHouse::OnGardenDataAck"))
        return;
    const uint8_t level = tail.level, menu = tail.planting;
    const CohabitPotState* picked = SelectedPotRecord();
    if (!picked) {
        chg::Log("CStateCohabitHouse::OnGardenDataAck", "no pot is selected");
        return;
    }
    if (picked->kind == 0) {
        const CPlayerInfo* own = chg::OwnRecord();
        OpenGarden(DLG_PLANT, RDLG_PLANT,
                   {m_selectedPot, own ? own->m_mCoins : 0, own ? own->m_gCoins : 0, own ? own->m_goldLeaves : 0,
                    roomgarden::GrowthPercent(level), menu});
    } else if (picked->stage == 3) {
        AskQuestion(6, roomgarden::kAskHarvest, &CStateCohabitHouse::OnHarvestConfirmed);
    } else {
        OpenGarden(DLG_PLANT_DO, RDLG_PLANT_DO, {m_selectedPot});
    }
}

void CStateCohabitHouse::OnHarvestConfirmed(int code)
{
    if (code != 3)
        return;
    // Looked up again because the question may have stood open for a while: the kind sent is the
    // one the record holds now.
    const CohabitPotState* pot = SelectedPotRecord();
    if (!pot) {
        chg::Log("CStateCohabitHouse::OnHarvestConfirmed", "no pot is selected");
        return;
    }
    const CPlayerInfo* own = chg::OwnRecord();
    const std::string name = own ? own->m_name : "";
    CMsg harvest(kMsgHarvest);
    // The name is cut on a whole GBK character, since half of a two-byte one would be unreadable
    // to the receiver.
    harvest << name.substr(0, Ctl2D::GbkWholePrefix(name, roomgarden::kNameBytes));
    harvest.Write(uint8_t(m_selectedPot));
    harvest.Write(pot->kind);
    harvest.Write(int32_t(chg::GardenMode()));
    StateNetSend(harvest, 1);
}

void CStateCohabitHouse::OnHarvestAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        if (const char* text = roomgarden::FindResultText(chg::kHarvestErrors, result)) {
            CloseSlot(DLG_PLANT_DO);
            lobbyui::Notice(1, text);
        }
        return;
    }
    uint8_t first = 0, kind = 0, mode = 0, unused = 0;
    r >> first >> kind >> mode >> unused;
    // All four bytes are read before the mode is judged, so a short body or a mode of 2 or more
    // leaves the dialogs as they are.
    if (!r.Ok() || mode > 1) {
        chg::Log("CStateCohabitHouse::OnHarvestAck", "13051 of mode " + std::to_string(mode) + " ignored");
        return;
    }
    CloseSlot(DLG_PLANT_DO);
    if (mode == 0 && kind == roomgarden::kBeginnerPeach) {
        lobbyui::Notice(1, roomgarden::kBeginnerHarvest);
        return;
    }
    CloseSlot(DLG_HARVEST);
    if (mode == 0) {
        OpenGarden(DLG_HARVEST, RDLG_GET_PLANT, {chg::HarvestItemOf(kind), kind, 0});
        return;
    }
    // A fruit tree's picture by its kind; other kinds show what the server names.
    const int32_t fruit = roomgarden::FruitOf(kind);
    OpenGarden(DLG_HARVEST, RDLG_GET_PLANT, {fruit ? fruit : first, kind, 1});
}

// Brings the pot's record and the player's balance up to date. The 3D flower is left to
// OnPlantStateBC, and the planting panel hears the same message through OnNetMsg.
void CStateCohabitHouse::OnPlantAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        chg::Notice(1, roomgarden::FindResultText(chg::kPlantErrors, result));
        return;
    }
    SCohabitPotEntry entry;
    ReadCohabitPotEntry(r, entry);
    const int32_t price = r.Get<int32_t>();
    uint8_t currency = 0, unused = 0;
    r >> currency >> unused;
    CohabitPotState* record = chg::PotRecord(entry.pot);
    if (!r.Ok() || !record) {
        chg::Log("CStateCohabitHouse::OnPlantAck", "13040 for pot " + std::to_string(entry.pot) + " ignored");
        return;
    }
    record->kind = entry.kind;
    record->stage = entry.stage;
    record->value = uint32_t(entry.value);
    record->bugs = entry.care[0];
    record->unhappy = entry.care[1];
    record->needsFertiliser = entry.care[2];
    record->needsWater = entry.care[3];
    // Health is derived from the record, so this comes after the new fields are set.
    RecomputePotHealth(*record);
    if (CPlayerInfo* own = chg::OwnRecord()) {
        // The currency byte picks the balance: 0 for G coins, 1 for M coins, 6 for gold leaves.
        // Any other value leaves the balances alone.
        if (currency == 0)
            chg::Pay(own->m_gCoins, price);
        else if (currency == 1)
            chg::Pay(own->m_mCoins, price);
        else if (currency == 6)
            chg::Pay(own->m_goldLeaves, price);
    }
}

// Kinds 1 and 2 start a game, whose outcome arrives later in OnCultivateFinished; kinds 3 and 4
// are done at once and go straight to the checkout dialog.
void CStateCohabitHouse::OnCultivateAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        if (const char* text = roomgarden::FindResultText(chg::kCareErrors, result)) {
            CloseSlot(DLG_PLANT_DO);
            lobbyui::Notice(1, text);
        }
        return;
    }
    uint8_t pot = 0, kind = 0, unused = 0, c = 0;
    int32_t a = 0, b = 0;
    r >> pot >> kind >> a >> b >> unused >> c >> unused >> unused;
    // Without the range test, kind 0 would pass as kind <= 2 and open a game.
    if (!r.Ok() || !chg::PotRecord(pot) || kind < 1 || kind > 4) {
        chg::Log("CStateCohabitHouse::OnCultivateAck",
                 "13044 for pot " + std::to_string(pot) + " kind " + std::to_string(kind) + " ignored");
        return;
    }
    const int32_t index = pot - 1;
    if (kind <= 2) {
        m_dialogs[DLG_GARDEN_GAME].reset();
        CloseSlot(DLG_PLANT_DO);
        // Remembered so that CloseGardenGame can tell whether a later finish belongs to this game.
        m_gardenGame = kind;
        OpenGarden(DLG_GARDEN_GAME, kind == 1 ? RDLG_WORM_GAME : RDLG_PLANT_GAME, {pot, 0});
        return;
    }
    CloseSlot(DLG_PLANT_DO);
    OpenGarden(DLG_GARDEN_CHECKOUT, RDLG_MY_CHECKOUT, {a, 0, index, b, c});
    // Fertiliser has one price, whatever the answer says.
    if (kind == 3)
        if (CPlayerInfo* own = chg::OwnRecord())
            chg::Pay(own->m_gCoins, roomgarden::kFertiliserPrice);
    if (CStageScene* stage = PotStage(index)) {
        stage->ClearPotState(uint8_t(index));
        stage->SetPotIndicator(kind, index);
    }
}

void CStateCohabitHouse::OnDoubleInviteSent(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    CloseSlot(DLG_PLANT_DO);
    AskQuestion(3, roomgarden::kInviteSent, &CStateCohabitHouse::OnCancelDoubleInvite);
}

void CStateCohabitHouse::OnCancelDoubleInvite(int code)
{
    // Any other code sends nothing, so the invitation stands.
    if (code == 2)
        StateNetSendEmpty(kMsgCancelDoubleInvite);
}

void CStateCohabitHouse::OnDoubleCultivateStart(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        if (const char* text = roomgarden::FindResultText(chg::kDoubleCareErrors, result)) {
            // The question about the sent invitation may still be up, so it is closed before the
            // refusal is shown.
            chg::CloseMessageBoxes();
            lobbyui::Notice(1, text);
        }
        return;
    }
    uint8_t pot = 0, kind = 0;
    r >> pot >> kind;
    // Only kinds 1 and 2 have a game, so the range is narrower than the 1 to 4 of 13044.
    if (!r.Ok() || !chg::PotRecord(pot) || kind < 1 || kind > 2) {
        chg::Log("CStateCohabitHouse::OnDoubleCultivateStart",
                 "13047 for pot " + std::to_string(pot) + " kind " + std::to_string(kind) + " ignored");
        return;
    }
    chg::CloseMessageBoxes();
    m_gardenGame = kind;
    OpenGarden(DLG_GARDEN_GAME, kind == 1 ? RDLG_WORM_GAME : RDLG_PLANT_GAME, {pot, 1});
}

// Kinds 1 and 2 close the matching game and set the indicator whatever the own byte says. Kinds 3
// and 4 close the message boxes and set the indicator only when it is 1. The checkout dialog opens
// for every accepted answer.
void CStateCohabitHouse::OnCultivateFinished(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        if (const char* text = roomgarden::CareGameError(result)) {
            m_dialogs[DLG_GARDEN_GAME].reset();
            lobbyui::Notice(1, text);
        }
        return;
    }
    uint8_t pot = 0, kind = 0, own = 0, unused = 0, c = 0;
    int32_t a = 0, b = 0;
    r >> pot >> kind >> own >> unused >> a >> b >> c >> unused >> unused;
    if (!r.Ok() || !chg::PotRecord(pot) || kind < 1 || kind > 4) {
        chg::Log("CStateCohabitHouse::OnCultivateFinished",
                 "13049 for pot " + std::to_string(pot) + " kind " + std::to_string(kind) + " ignored");
        return;
    }
    const int32_t index = pot - 1;
    CStageScene* stage = PotStage(index);
    if (stage)
        stage->ClearPotState(uint8_t(index));
    const bool mine = own == 1;
    if (kind <= 2)
        CloseGardenGame(kind);
    else if (mine)
        chg::CloseMessageBoxes();
    // Kind 3 with own 0 clears the pot's old state but sets no indicator, while kind 2 with own 0
    // sets one.
    if ((mine || kind <= 2) && stage)
        stage->SetPotIndicator(kind, index);
    OpenGarden(DLG_GARDEN_CHECKOUT, RDLG_MY_CHECKOUT, {a, mine ? 1 : 0, index, b, c});
}

void CStateCohabitHouse::OnPlantStateBC(CMsg& msg)
{
    CBodyReader r(msg);
    uint8_t pot = 0, kind = 0, stage = 0, unused = 0, shown = 0;
    int32_t value = 0;
    r >> pot >> kind >> stage >> value >> unused >> unused >> unused >> unused >> shown >> unused;
    CohabitPotState* record = chg::PotRecord(pot);
    if (!r.Ok() || !record) {
        chg::Log("CStateCohabitHouse::OnPlantStateBC", "13062 for pot " + std::to_string(pot) + " ignored");
        return;
    }
    // The four bytes skipped before shown are not copied, so the record keeps the care flags it
    // had.
    record->kind = kind;
    record->stage = stage;
    record->value = uint32_t(value);
    RecomputePotHealth(*record);
    CStageScene* scene = PotStage(pot - 1);
    if (!scene)
        return;
    // The plant moves from shown to stage: stage 3 with shown 1 goes from 1 to 3, stage 1 with
    // shown 0 plants a new flower, and stage 2 with shown 2 changes nothing in the scene.
    if (stage != 1 && shown < stage)
        scene->SetPlantStage(pot - 1, shown, stage);
    else if (stage == 1 && shown == 0)
        scene->PlantFlower(pot - 1);
}

void CStateCohabitHouse::OnDeletePlantAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        chg::Notice(1, roomgarden::RemoveError(result));
        return;
    }
    uint8_t pot = 0, unused = 0;
    r >> pot >> unused;
    CohabitPotState* record = chg::PotRecord(pot);
    if (!r.Ok() || !record) {
        chg::Log("CStateCohabitHouse::OnDeletePlantAck", "13063 for pot " + std::to_string(pot) + " ignored");
        return;
    }
    if (CStageScene* scene = PotStage(pot - 1))
        scene->SetPotModel(pot - 1);
    ClearPotRecord(*record);
    // Set last, so that the clearing before it cannot undo it.
    record->healthy = 255;
}

void CStateCohabitHouse::OnDoubleCultivateInvite(CMsg& msg)
{
    CBodyReader r(msg);
    uint8_t first = 0, second = 0;
    r >> first >> second;
    if (!r.Ok()) {
        chg::Log("CStateCohabitHouse::OnDoubleCultivateInvite", "13065 ends early");
        return;
    }
    // Kept because the answer callback gets just a code, while the reply must send both bytes back
    // unchanged. A later invitation overwrites them.
    m_doubleInvite[0] = first;
    m_doubleInvite[1] = second;
    CloseSlot(DLG_PLANT_DO);
    AskQuestion(6, roomgarden::kAskDoubleCare, &CStateCohabitHouse::OnDoubleCultivateAnswer);
}

// Unlike the harvest question, this one replies to every code: 3 sends 1, and any other, 2
// included, sends 0.
void CStateCohabitHouse::OnDoubleCultivateAnswer(int code)
{
    CMsg answer(kMsgDoubleCultivateAnswer);
    answer.Write(uint8_t(code == 3 ? 1 : 0));
    answer.Write(m_doubleInvite[0]);
    answer.Write(m_doubleInvite[1]);
    StateNetSend(answer, 1);
}

void CStateCohabitHouse::OnPlantRewardAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    const int32_t value = r.Get<int32_t>();
    if (!r.Ok()) {
        chg::Log("CStateCohabitHouse::OnPlantRewardAck", "13083 ends early");
        return;
    }
    // The harvest dialog gives way to the reward dialog only once the value has been read in full.
    CloseSlot(DLG_HARVEST);
    OpenGarden(DLG_LINGQU, RDLG_PLANT_REWARD, {value});
}

void CStateCohabitHouse::OnPotStyleBC(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t item = r.Get<int32_t>();
    const int32_t style = r.Ok() ? roomgarden::PotStyleOfItem(item) : 0;
    if (style == 0) {
        // No style belongs to another item: the pots stay as they are.
        chg::Log("CStateCohabitHouse::OnPotStyleBC", "pot item " + std::to_string(item) + " has no style");
        return;
    }
    // Styles count from 1 but are stored from 0: style 3 is kept as 2 in the session and the
    // garden data, while ResetAllPots takes the 3 itself.
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        house->potStyle = uint8_t(style - 1);
    if (CGardenData* garden = CGardenData::Get())
        garden->potStyle = uint8_t(style - 1);
    if (m_stage)
        m_stage->ResetAllPots(style);
}
