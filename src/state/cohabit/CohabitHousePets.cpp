// The residents' companions in the shared house: the pet, the baby and the spirit shown beside
// each resident as the server changes them, the pets' moods and commands, and the pet's outing.
#include <algorithm>
#include <climits>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/BodyReader.h"
#include "data/items/PetBlocks.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSessionBlocks.h"
#include "net/Msg.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/myhouse/HouseInterface.h"
#include "state/myhouse/MyHouseTables.h"
#include "state/room/RoomPetMotions.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace cohabitpets {

constexpr int kPetSlotsSearched = 8;
constexpr int16_t kMoodCap = 100;
constexpr int32_t kNoPet = -1;
constexpr uint8_t kSpiritModelFirst = 12, kSpiritModelLast = 13;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

int OwnIndex()
{
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && house->ownResident <= 1 ? house->ownResident : -1;
}

CPlayerInfo* Record(int i)
{
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && i >= 0 && i <= 1 ? house->residents[i] : nullptr;
}

void Link(CSceneNode* node)
{
    CSceneNode* root = houseui::SceneRoot();
    if (node && root && node->GetParent() != root)
        root->AddChild(node);
}

void Unlink(CSceneNode* node)
{
    if (CSceneNode* parent = node ? node->GetParent() : nullptr)
        parent->RemoveChild(node);
}

void PlayOnce(CAvatarModel* model, uint32_t category, uint8_t sex)
{
    CMotionLib* motions = CMotionLib::Get();
    if (const CMotion* clip = model && motions ? motions->GetRandomMotion(category, sex) : nullptr)
        model->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
}

// The command word of a pet's species: species 1000120 its own list, the later species the
// second list, earlier ones none.
const char* CommandWord(int32_t species, uint8_t command)
{
    if (species < roompetmotions::kFirstSpecies)
        return nullptr;
    return roompetmotions::MotionName(species == roompetmotions::kFirstSpecies ? 0 : 1, command);
}

} // namespace cohabitpets

namespace chpet = cohabitpets;

void CStateCohabitHouse::ShowResidentPet(int i, int show)
{
    CRoomAvatar* avatar = i >= 0 && i < kResidents ? m_residents[size_t(i)].get() : nullptr;
    CPlayerInfo* record = chpet::Record(i);
    if (!avatar || !record)
        return;
    if (show != 1) {
        avatar->RemovePet();
        avatar->ClearPetExpressionIcons();
        return;
    }
    if (!record->m_pCurrentPet)
        return;
    avatar->SetPet(record->m_pCurrentPet);
    avatar->ClearPetExpressionIcons();
    SetCurrentPackage("Datas\\PetAvatar.bin");
    avatar->CreatePetModel();
    SetCurrentPackage("Datas\\UI.bin");
    chpet::PlayOnce(avatar->GetModel(), myhouse::CohabitIdleCategory(avatar->m_byCostume), record->m_gender);
    chpet::Link(avatar->m_pPetModel);
}

void CStateCohabitHouse::ShowResidentBaby(int i, int show)
{
    CRoomAvatar* avatar = i >= 0 && i < kResidents ? m_residents[size_t(i)].get() : nullptr;
    CPlayerInfo* record = chpet::Record(i);
    if (!avatar || !record)
        return;
    if (show != 1 || !record->m_pBaby) {
        avatar->RemoveBaby();
        avatar->ClearBabyExpressionIcons();
        return;
    }
    avatar->RemoveBaby();
    avatar->ClearBabyExpressionIcons();
    avatar->SetBaby(record->m_pBaby);
    avatar->CreateBabyModel();
    chpet::PlayOnce(avatar->GetModel(), 0, record->m_gender);
    chpet::Link(avatar->m_pBabyModel);
}

void CStateCohabitHouse::OnResidentPet(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnResidentPet";
    CBodyReader r(msg);
    uint8_t index = 255;
    int32_t petId = chpet::kNoPet;
    r >> index >> petId;
    if (!r.Ok() || index >= kResidents) {
        chpet::Warn(kFunction, "13058 is cut short or names no resident (" + std::to_string(index) + "); ignored");
        return;
    }
    CPlayerInfo* record = chpet::Record(index);
    if (!record)
        return;
    if (petId == chpet::kNoPet) {
        // The pets the record owns stay; only the one shown goes.
        ShowResidentPet(index, 0);
        record->m_currentPetId = chpet::kNoPet;
        record->m_pCurrentPet = nullptr;
        return;
    }
    CPetInfo pet;
    ReadPetBlock(r, pet);
    if (!r.Ok()) {
        chpet::Warn(kFunction, "13058 ends inside the pet; the pet stays");
        return;
    }
    // The avatar lets go of the shown pet before the record may free it.
    if (CRoomAvatar* avatar = m_residents[index].get())
        avatar->RemovePet();
    SetRoomPet(*record, petId, pet, record == chpet::Own());
    ShowResidentPet(index, record->m_pCurrentPet && record->m_pCurrentPet->m_isOut == 1 ? 1 : 0);
}

void CStateCohabitHouse::OnOwnPetStatus(CMsg& msg)
{
    uint8_t level = 0;
    int32_t experience = 0;
    int16_t a = 0, b = 0, c = 0;
    if (msg.Read(level).Read(experience).Read(a).Read(b).Read(c).HasError())
        return chpet::Warn("CStateCohabitHouse::OnOwnPetStatus", "11019 is cut short; ignored");
    CPlayerInfo* own = chpet::Own();
    if (!own || !own->m_pCurrentPet)
        return;
    CPetInfo& pet = *own->m_pCurrentPet;
    pet.m_level = level;
    pet.m_exp = uint32_t(experience);
    pet.m_hunger = a;
    pet.m_mood = b;
    pet.m_value2 = c;
    const int i = chpet::OwnIndex();
    if (CRoomAvatar* avatar = i >= 0 ? m_residents[size_t(i)].get() : nullptr) {
        avatar->m_petIcons.status1 = a;
        avatar->m_petIcons.status2 = b;
        avatar->m_petIcons.wanted = 1;
    }
}

void CStateCohabitHouse::OnResidentPetStatus(CMsg& msg)
{
    uint8_t index = 255;
    int16_t first = 0, second = 0;
    if (msg.Read(index).Read(first).Read(second).HasError() || index >= kResidents)
        return chpet::Warn("CStateCohabitHouse::OnResidentPetStatus", "13059 is cut short or names no resident; ignored");
    if (CRoomAvatar* avatar = m_residents[index].get()) {
        avatar->m_petIcons.status1 = first;
        avatar->m_petIcons.status2 = second;
        avatar->m_petIcons.wanted = 1;
    }
}

void CStateCohabitHouse::OnPetSlotValue(CMsg& msg)
{
    int32_t result = -1, petId = 0;
    uint8_t value = 0;
    if (msg.Read(result).HasError() || result != 0 || msg.Read(petId).Read(value).HasError())
        return;
    CPlayerInfo* own = chpet::Own();
    if (!own)
        return;
    for (int k = 0; k < chpet::kPetSlotsSearched; ++k) {
        CPetInfo* pet = own->m_pets[k];
        if (!pet || pet->m_id != petId)
            continue;
        pet->m_byte1 = value;
        if (pet == own->m_pCurrentPet) {
            SetCurrentPackage("Datas\\PetAvatar.bin");
            own->UpdateFameLevel();
            SetCurrentPackage("Datas\\UI.bin");
        }
        return;
    }
}

void CStateCohabitHouse::OnOwnPetCommand(CMsg& msg)
{
    int32_t result = -1;
    uint8_t command = 0;
    if (msg.Read(result).HasError() || result != 0 || msg.Read(command).HasError())
        return;
    const int i = chpet::OwnIndex();
    CPlayerInfo* own = chpet::Own();
    CRoomAvatar* avatar = i >= 0 ? m_residents[size_t(i)].get() : nullptr;
    if (command >= roompetmotions::kMotions)
        return chpet::Warn("CStateCohabitHouse::OnOwnPetCommand", "command " + std::to_string(command) + " past the list; ignored");
    if (!avatar || !own || !own->m_pCurrentPet)
        return;
    if (const char* word = chpet::CommandWord(own->m_pCurrentPet->m_kind, command))
        avatar->PetChatCommand(word);
}

void CStateCohabitHouse::OnResidentPetCommand(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnResidentPetCommand";
    std::string name;
    int32_t unused = 0;
    uint8_t command = 0;
    if (msg.ReadString(name).Read(unused).Read(command).HasError())
        return chpet::Warn(kFunction, "13068 is cut short; ignored");
    if (command >= roompetmotions::kMotions)
        return chpet::Warn(kFunction, "command " + std::to_string(command) + " past the list; ignored");
    for (int i = 0; i < kResidents; ++i) {
        CPlayerInfo* record = chpet::Record(i);
        if (!record || name != record->m_name)
            continue;
        CRoomAvatar* avatar = m_residents[size_t(i)].get();
        if (avatar && record->m_pCurrentPet)
            if (const char* word = chpet::CommandWord(record->m_pCurrentPet->m_kind, command))
                avatar->PetChatCommand(word);
        return;
    }
    chpet::Warn(kFunction, "13068 names neither resident; ignored");
}

void CStateCohabitHouse::OnResidentBaby(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnResidentBaby";
    CBodyReader r(msg);
    uint8_t index = 255;
    int32_t babyId = -1;
    r >> index >> babyId;
    if (!r.Ok() || index >= kResidents)
        return chpet::Warn(kFunction, "13088 is cut short or names no resident; ignored");
    CPlayerInfo* record = chpet::Record(index);
    if (!record)
        return;
    CRoomAvatar* avatar = m_residents[index].get();
    if (babyId == -1) {
        if (avatar) {
            avatar->RemoveBaby();
            avatar->ClearBabyExpressionIcons();
        }
        return;
    }
    CBabyInfo baby;
    ReadBabyBlock(r, baby);
    if (!r.Ok())
        return chpet::Warn(kFunction, "13088 ends inside the baby; the baby stays");
    // The avatar lets go of the old baby before it is freed.
    if (avatar)
        avatar->RemoveBaby();
    CBabyInfo* old = record->m_pBaby;
    record->m_pBaby = new CBabyInfo(baby);
    record->m_pBaby->m_id = babyId;
    record->m_babyId = babyId;
    delete old;
    ShowResidentBaby(index, 1);
}

void CStateCohabitHouse::OnOwnBabyStatus(CMsg& msg)
{
    int16_t stamina = 0;
    uint8_t mood = 0, value = 0, tired = 0;
    if (msg.Read(stamina).Read(mood).Read(value).Read(tired).HasError())
        return chpet::Warn("CStateCohabitHouse::OnOwnBabyStatus", "11507 is cut short; ignored");
    CPlayerInfo* own = chpet::Own();
    if (!own || !own->m_pBaby)
        return;
    if (tired)
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText("您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！");
        }
    own->m_pBaby->m_value2 = stamina;
    own->m_pBaby->m_bytes[0] = mood;
    own->m_pBaby->m_byte2 = value;
    const int i = chpet::OwnIndex();
    if (CRoomAvatar* avatar = i >= 0 ? m_residents[size_t(i)].get() : nullptr) {
        avatar->m_wBabyExperience = uint16_t(stamina);
        avatar->m_babyIcons.status1 = std::min<int32_t>(mood, chpet::kMoodCap);
        avatar->m_babyIcons.status2 = value;
        avatar->m_babyIcons.wanted = 1;
    }
}

void CStateCohabitHouse::OnResidentBabyStatus(CMsg& msg)
{
    uint8_t index = 255, mood = 0, value = 0;
    if (msg.Read(index).Read(mood).Read(value).HasError() || index >= kResidents)
        return chpet::Warn("CStateCohabitHouse::OnResidentBabyStatus", "13087 is cut short or names no resident; ignored");
    CPlayerInfo* record = chpet::Record(index);
    CRoomAvatar* avatar = m_residents[index].get();
    if (!record || !record->m_pBaby || !avatar)
        return;
    avatar->m_babyIcons.status1 = std::min<int32_t>(mood, chpet::kMoodCap);
    avatar->m_babyIcons.status2 = value;
    avatar->m_babyIcons.wanted = 1;
}

void CStateCohabitHouse::OnSpiritChanged(CMsg& msg)
{
    uint8_t index = 255, kind = 0;
    if (msg.Read(index).Read(kind).HasError() || index >= kResidents)
        return chpet::Warn("CStateCohabitHouse::OnSpiritChanged", "56017 is cut short or names no resident; ignored");
    CPlayerInfo* record = chpet::Record(index);
    CRoomAvatar* avatar = m_residents[index].get();
    if (!record || !avatar)
        return;
    record->m_angelKind = kind;
    avatar->SetSpirit();
    if (kind >= chpet::kSpiritModelFirst && kind <= chpet::kSpiritModelLast)
        chpet::Link(avatar->m_pSpiritModel);
    else
        chpet::Unlink(avatar->m_pSpiritModel);
}

void CStateCohabitHouse::OnOwnPetShown(CMsg&)
{
    // The own record changed (2001 after the player manager read it, 11015): the own pet shows.
    const int i = chpet::OwnIndex();
    CPlayerInfo* own = chpet::Own();
    if (i >= 0 && own && own->m_pCurrentPet)
        ShowResidentPet(i, 1);
}

void CStateCohabitHouse::OnPetOutingResult(CMsg& msg)
{
    // The result is read, the event's or the empty haul's notice shown and 2000 sent in every case.
    ownitems::SAdventure outing;
    const bool haul = ownitems::ReadAdventure(msg, outing, kSource);
    if (outing.money != 0)
        if (CPlayerInfo* own = chpet::Own()) {
            const int64_t sum = int64_t(own->m_gCoins) + outing.money;
            own->m_gCoins = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        }
    if (!haul)
        return;
    // The result waits for its slot; the frame opens it once the busy dialogs are closed.
    int32_t values[6] = {outing.count};
    for (int k = 0; k < ownitems::SAdventure::kPlaces; ++k)
        values[k + 1] = outing.items[k];
    SetPendingOutingResult(values);
}
