// The shared house's residents: each built from the session's record (model, costumes, place,
// idle, action effect and aura, the companions under the scene root), with its plate over the
// head (name, level, title or badges, family, VIP badge, the item panel and the pack), its pair of
// bubbles, and the server's changes to them (13007, 13057, 2141, 4093, 13081, 14006, 17013).
#include <algorithm>
#include <climits>
#include <memory>
#include <cstdio>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/edit/GbkChars.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/HouseInterface.h"
#include "state/myhouse/MyHouseTables.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"

using namespace Ctl2D;

namespace cohabitresidents {

constexpr uint16_t kLevelUnknown = 0xFFFF;
constexpr uint16_t kLastPictureLevel = 195;
constexpr float kNameOutOfView = -35328.0f;
constexpr uint16_t kMsgVipAck = 3077;
constexpr uint32_t kPackShownMs = 10000, kPlateShownMs = 40000;
constexpr int32_t kStyleScenes[3] = {39, 40, 41};
// The residents' start spots by index (the other resident's until the server says where it walks).
const CRoomAvatar::Vector3 kStartSpots[CStateCohabitHouse::kResidents] = {{-148.0f, 1.0f, -33.0f},
                                                                          {-30.0f, 1.0f, 1.0f}};

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

CCohabitRoomSession* House()
{
    return CCohabitRoomSession::Get();
}

CPlayerInfo* ResidentRecord(int i)
{
    CCohabitRoomSession* house = House();
    return house && i >= 0 && i < CStateCohabitHouse::kResidents ? house->residents[i] : nullptr;
}

bool IsOwnResident(int i)
{
    CCohabitRoomSession* house = House();
    return house && house->ownResident == i;
}

void Link(CSceneNode* node)
{
    CSceneNode* root = houseui::SceneRoot();
    if (node && root && node->GetParent() != root)
        root->AddChild(node);
}

CSceneNode* Unlink(CSceneNode* node)
{
    CSceneNode* parent = node ? node->GetParent() : nullptr;
    if (parent)
        parent->RemoveChild(node);
    return parent;
}

uint32_t RealNow()
{
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    return source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

// Loop mode 1 repeats the clip; 0 plays it once, after which the frame picks the next idle.
void PlayIdle(CAvatarModel* model, uint32_t category, uint8_t sex, bool loop)
{
    CMotionLib* motions = CMotionLib::Get();
    if (const CMotion* clip = model && motions ? motions->GetRandomMotion(category, sex) : nullptr)
        model->PlayMotion(clip, loop ? 1 : 0, true, 0.0f, 0.0f, -1, -1);
}

// The avatar's special flags from the record's (flag 6 is the avatar's own).
void CopyCostumes(CRoomAvatar& avatar, const CPlayerInfo& record, int last)
{
    for (int flag = 0; flag <= last; ++flag)
        if (flag != 6)
            avatar.m_byCostume[flag] = record.m_itemFlags[flag];
}

} // namespace cohabitresidents

namespace chr = cohabitresidents;

void CStateCohabitHouse::BuildResident(int i)
{
    if (i < 0 || i >= kResidents)
        return;
    SHousePlate& p = m_plates[i];
    // 1. The picture lists.
    SetCurrentPackage("Datas\\UI.bin");
    m_platePictures.Load();
    // 2. The resident built before goes.
    if (m_currentBubble[i] && m_residents[size_t(i)])
        m_residents[size_t(i)]->BindChatInput(nullptr);
    m_chatSeats->avatars[i] = nullptr;
    m_residents[size_t(i)].reset();
    m_residentModels[i] = nullptr;
    CPlayerInfo* record = chr::ResidentRecord(i);
    if (!record) {
        lobbyui::Show(p.panel, false);
        return;
    }
    const bool own = chr::IsOwnResident(i);
    // 3. The model and the avatar in the house's scene.
    SetCurrentPackage("Datas\\Avatar.bin");
    CAvatarModel* model = CreatePlayerAvatar(*record, true, true, false);
    if (model) {
        CCohabitRoomSession* house = chr::House();
        const int style = house && house->houseStyle >= 1 && house->houseStyle <= 3 ? house->houseStyle : 1;
        auto avatar = std::make_unique<CRoomAvatar>(record, model, m_stage ? &m_stage->GetWalkMask() : nullptr,
                                                    uint8_t(chr::kStyleScenes[style - 1]));
        // 4. A click on the avatar queues this resident for the player menu.
        avatar->OnAvatarClick.Add(MakeDelegate(this, &CStateCohabitHouse::OnResidentAvatarEvent));
        // 5.
        chr::CopyCostumes(*avatar, *record, 9);
        // 6. The avatar and its companions under the scene root.
        chr::Link(model);
        if (avatar->m_pPetModel) {
            chr::Link(avatar->m_pPetModel);
            if (own)
                m_ownPetShown = 1;
        }
        chr::Link(avatar->m_pBabyModel);
        chr::Link(avatar->m_pSpiritModel);
        // 7. The other resident stands where the server last said it walked in this house; the
        // entry's record carries no spot (whatever the record held came from another place), so
        // until a walk arrives it stands on its index's start spot, not at the scene's origin.
        const SSeatValues& seat = record->m_room.seat;
        avatar->SetPosition(own || !m_walkKnown[i] ? chr::kStartSpots[i]
                                                   : CRoomAvatar::Vector3{seat.x, seat.y, seat.z});
        // 8. The idle of the avatar's flags, unless the model already plays one.
        CAnimController* animation = model->GetAnimController();
        if (!animation || !(animation->GetFlags() & 1))
            chr::PlayIdle(model, myhouse::CohabitIdleCategory(avatar->m_byCostume), record->m_gender, true);
        // 9.
        if (own)
            avatar->m_bCameraFollow = 1;
        // 10.
        avatar->ShowActionEffect(myhouse::CohabitActionEffectKind(*record), 0);
        avatar->ShowAura(record->m_room.aura);
        m_residentModels[i] = model;
        m_residents[size_t(i)] = std::move(avatar);
        m_chatSeats->avatars[i] = m_residents[size_t(i)].get();
        // 7. (continued) The walk the server last reported for the other resident.
        ApplyResidentWalk(i);
    }
    SetCurrentPackage("Datas\\UI.bin");
    // 11. The plate, every movable control from where it was made.
    PlaceHousePlate(p, *record);
    // 12.
    if (!record->m_room.titleHidden)
        PlaceHousePlateTitle(p, *record);
    // 13.
    ShowResidentItems(*record, i);
    ShowResidentBadges(*record, i);
    SetLevelLabel(*record, i);
    if (record->m_level > chr::kLastPictureLevel && record->m_level != chr::kLevelUnknown && p.name)
        p.name->m_x = chr::kNameOutOfView;
    // 14.
    for (CCtlLabel* label : {p.name, p.level})
        if (label) {
            label->SetFontHeight(14);
            label->SetShadowMode(3);
        }
    // 15.
    FillHousePlateFamily(p, *record, m_platePictures);
    // 16. The blue bubble for a male resident, the red one otherwise.
    for (CCtlChatBubble* bubble : m_bubbles[i])
        if (bubble)
            bubble->Clear();
    m_currentBubble[i] = m_bubbles[i][record->m_gender ? 0 : 1];
    if (m_residents[size_t(i)])
        m_residents[size_t(i)]->BindChatInput(m_currentBubble[i]);
    // 17.
    lobbyui::Show(p.arrow, own);
    PlayResidentIdle(i);
}

void CStateCohabitHouse::SetLevelLabel(const CPlayerInfo& record, int i)
{
    ShowHousePlateLevel(m_plates[i & 1], record, m_platePictures, record.m_room.levelHidden != 0);
}

void CStateCohabitHouse::ShowResidentBadges(const CPlayerInfo& record, int i)
{
    ShowHousePlateBadges(m_plates[i & 1], record);
}

void CStateCohabitHouse::ShowResidentItems(const CPlayerInfo& record, int i)
{
    // No more entries than the panel has views; the models in the first sex's clothes.
    ShowHousePlateItems(m_plates[i & 1], m_statusShows[i & 1], record, int32_t(kStatusShows), 1,
                        !record.m_room.titleHidden);
}

void CStateCohabitHouse::ShowPlateElements(int i, bool visible)
{
    SHousePlate& p = m_plates[i & 1];
    for (CCtlBase* c : {static_cast<CCtlBase*>(p.levelEmblem), static_cast<CCtlBase*>(p.familyName),
                        static_cast<CCtlBase*>(p.title), static_cast<CCtlBase*>(p.specialItem),
                        static_cast<CCtlBase*>(p.familyEmblem), static_cast<CCtlBase*>(p.arrow),
                        static_cast<CCtlBase*>(p.name), static_cast<CCtlBase*>(p.level), static_cast<CCtlBase*>(p.vip)})
        lobbyui::Show(c, visible);
    for (CCtlLabel* icon : p.gardenIcons)
        lobbyui::Show(icon, visible);
    for (CCtlAvtShow* view : m_statusShows[i & 1])
        lobbyui::Show(view, visible);
}

void CStateCohabitHouse::UpdateResidentPlates()
{
    const uint32_t now = chr::RealNow();
    for (int i = 0; i < kResidents; ++i) {
        if (!m_packShown[i])
            continue;
        // Unsigned, so that the clock's wrap keeps the phase length; the time is the one the
        // previous frame noted.
        const uint32_t elapsed = m_packLastUpdate - m_packStart[i];
        if (m_plateMode[i] == 1 && elapsed > chr::kPackShownMs) {
            m_plateMode[i] = 2;
            m_packStart[i] = m_packLastUpdate;
            lobbyui::Show(m_plates[i].itemPack, false);
            ShowPlateElements(i, true);
        } else if (m_plateMode[i] == 2 && elapsed > chr::kPlateShownMs) {
            m_plateMode[i] = 1;
            m_packStart[i] = m_packLastUpdate;
            lobbyui::Show(m_plates[i].itemPack, true);
            ShowPlateElements(i, false);
        }
    }
    m_packLastUpdate = now;
}

void CStateCohabitHouse::UpdateResidents()
{
    for (int i = 0; i < kResidents; ++i) {
        CRoomAvatar* avatar = m_residents[size_t(i)].get();
        if (!avatar || !avatar->m_pModel)
            continue;
        avatar->UpdateEffects();
        avatar->UpdateTrailEffects2();
        avatar->UpdateWalk();
        avatar->Update();
        // A two-person motion ends with its clip; a seat on the furniture loops until the
        // resident stands up (a seat whose pose did not load stays a seat).
        const CAnimController* animation = avatar->GetModel() ? avatar->GetModel()->GetAnimController() : nullptr;
        if (m_seated[i] && (avatar->IsRedressPending() || m_twoPerson) && !(animation && animation->IsPlaying()))
            EndSeatedClip(i);
        avatar->UpdatePetMotion();
        avatar->UpdateSpirit();
        avatar->UpdatePetExpression();
        avatar->UpdateBabyExpression();
    }
}

void CStateCohabitHouse::PlayResidentIdle(int i)
{
    CRoomAvatar* avatar = i >= 0 && i < kResidents ? m_residents[size_t(i)].get() : nullptr;
    CAvatarModel* model = avatar ? avatar->GetModel() : nullptr;
    const CPlayerInfo* record = chr::ResidentRecord(i);
    if (!model || !record || avatar->m_nPaired)
        return;
    if (const CAnimController* animation = model->GetAnimController(); animation && animation->IsPlaying())
        return;
    chr::PlayIdle(model, myhouse::CohabitResidentIdleCategory(record->m_itemFlags), record->m_gender, false);
}

void CStateCohabitHouse::StepOwnPet()
{
    CCohabitRoomSession* house = chr::House();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!house || house->ownResident >= kResidents || !own)
        return;
    const uint8_t pet = own->m_pCurrentPet ? 1 : 0;
    if (pet == m_ownPetShown)
        return;
    ShowResidentPet(house->ownResident, pet);
    m_ownPetShown = pet;
}

void CStateCohabitHouse::OnResidentEntered(CMsg&)
{
    CCohabitRoomSession* house = chr::House();
    if (!house || house->partnerResident >= kResidents) {
        chr::Warn("CStateCohabitHouse::OnResidentEntered", "13007 names no resident; nothing built");
        return;
    }
    BuildResident(house->partnerResident);
    SeatResidentsOnEntry();
}

void CStateCohabitHouse::OnResidentRedress(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnResidentRedress";
    uint8_t index = 0;
    msg.Read(index);
    if (msg.HasError() || index >= kResidents) {
        chr::Warn(kFunction, "13057 names no resident (" + std::to_string(index) + "); nothing changed");
        return;
    }
    CPlayerInfo* record = chr::ResidentRecord(index);
    if (!record)
        return;
    uint8_t skin = 0, bodySize = 0;
    int32_t values[4] = {};
    int32_t count = 0;
    msg.Read(skin).Read(bodySize);
    for (int32_t& value : values)
        msg.Read(value);
    msg.Read(count);
    // Every id is four bytes: a count the body cannot hold is refused before anything changes.
    if (msg.HasError() || count < 0 || uint64_t(count) * 4 > msg.GetRemaining()) {
        chr::Warn(kFunction, "13057 is cut short or counts past its body; the resident keeps his clothes");
        return;
    }
    std::vector<int32_t> ids(size_t(count), 0);
    for (int32_t& id : ids)
        msg.Read(id);
    record->m_bodyVariant = skin;
    record->m_bodyShape = bodySize;
    for (int k = 0; k < 4; ++k)
        record->m_room.values6to9[k] = values[k];
    ApplyResidentWorn(*record, ids, EHouseDress::kRedress);
    record->FillDefaultDress();
    CRoomAvatar* avatar = m_residents[index].get();
    CAvatarModel* model = m_residentModels[index];
    const uint8_t mode = record->m_room.presetOutfit;
    if (!avatar || !model || (mode != 255 && mode != 254))
        return;
    // The companions leave the model while it is dressed again and come back after.
    CSceneNode* companions[] = {avatar->GetPetModel(), avatar->GetBabyModel(), avatar->GetSpiritModel()};
    CSceneNode* parents[3] = {};
    for (int k = 0; k < 3; ++k)
        parents[k] = chr::Unlink(companions[k]);
    model->ClearParts();
    SetCurrentPackage("Datas\\Avatar.bin");
    RedressPlayerAvatar(*record, model, true, true, false);
    SetCurrentPackage("Datas\\UI.bin");
    for (int k = 0; k < 3; ++k)
        if (parents[k])
            parents[k]->AddChild(companions[k]);
    chr::CopyCostumes(*avatar, *record, 29);
}

void CStateCohabitHouse::OnResidentRecord(CMsg& msg)
{
    std::string text;
    int32_t hidden = 0, further = 0, shrink = 0;
    msg.ReadString(text).Read(hidden).Read(further).Read(shrink);
    if (msg.HasError()) {
        chr::Warn("CStateCohabitHouse::OnResidentRecord", "2141 is cut short; nothing changed");
        return;
    }
    const std::string name(text, 0, GbkWholePrefix(text, sizeof(CPlayerInfo::m_name) - 1));
    CRoomSession* room = CRoomSession::Get();
    for (int i = 0; i < kResidents; ++i) {
        CRoomAvatar* avatar = m_residents[size_t(i)].get();
        CPlayerInfo* seat = room ? room->seatPlayers[i] : nullptr;
        if (!avatar || !seat || name != avatar->m_szName)
            continue;
        seat->m_room.levelHidden = hidden;
        seat->m_room.value12i = further;
        seat->m_room.shrink = shrink;
        SetLevelLabel(*seat, i);
        return;
    }
}

void CStateCohabitHouse::OnTitleChanged(CMsg& msg)
{
    // Always the host's (resident 0), whoever the local player is.
    CPlayerInfo* record = chr::ResidentRecord(0);
    if (!record)
        return;
    uint8_t result = 1, title = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(title);
    if (msg.HasError())
        return;
    record->m_room.title = title;
    if (!record->m_room.titleHidden)
        ShowHousePlateTitle(m_plates[0], title);
}

void CStateCohabitHouse::OnResidentBadges(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnResidentBadges";
    uint8_t index = 0;
    int32_t count = 0;
    msg.Read(index).Read(count);
    if (msg.HasError() || index >= kResidents) {
        chr::Warn(kFunction, "13081 names no resident or is cut short; nothing changed");
        return;
    }
    CPlayerInfo* record = chr::ResidentRecord(index);
    if (!record)
        return;
    // An entry is at least nine bytes (id, an empty text, kind).
    if (count < 0 || uint64_t(count) * 9 > msg.GetRemaining()) {
        chr::Warn(kFunction, "13081 counts " + std::to_string(count) + " badges past its body; nothing changed");
        return;
    }
    int32_t badges[SHousePlate::kBadges] = {-1, -1, -1, -1, -1, -1};
    for (int32_t k = 0; k < count; ++k) {
        int32_t id = 0;
        std::string text;
        uint8_t kind = 0;
        msg.Read(id).ReadString(text).Read(kind);
        if (msg.HasError()) {
            chr::Warn(kFunction, "13081 ends inside a badge; nothing changed");
            return;
        }
        if (kind >= 1 && kind <= SHousePlate::kBadges)
            badges[kind - 1] = id;
    }
    for (int k = 0; k < SHousePlate::kBadges; ++k)
        record->m_kindValues[k] = badges[k];
    ShowResidentItems(*record, index);
    ShowResidentBadges(*record, index);
}

void CStateCohabitHouse::OnItemPackInfo(CMsg& msg)
{
    // The first answer ends the requests.
    ++m_packCount;
    m_packRequest = 0;
    uint8_t index = 0, on = 0;
    int32_t pack = 0;
    if (msg.Read(index).Read(on).Read(pack).HasError() || index >= kResidents) {
        chr::Warn("CStateCohabitHouse::OnItemPackInfo", "14006 is cut short or names no resident; no pack shown");
        return;
    }
    m_packFrames[index].clear();
    SetCurrentPackage("Datas\\UI.bin");
    // The local record takes the pack, whichever resident holds it up.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr) {
        own->m_room.heldItemFlag = on;
        if (on)
            own->m_room.heldItem = pack;
    }
    SHousePlate& p = m_plates[index];
    if (!on) {
        m_packShown[index] = 0;
        lobbyui::Show(p.itemPack, false);
        ShowPlateElements(index, true);
        return;
    }
    m_packShown[index] = 1;
    const int frames = GetItemAnimInfo(uint32_t(pack));
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (int k = 0; k < frames; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, "Item2D_Pack\\%d%s%d%s", pack, "_", k, ".an");
            std::vector<STexRect> list;
            pics->GetPic(name, &list);
            if (!list.empty())
                m_packFrames[index].push_back(list.front());
        }
    if (p.itemPack) {
        p.itemPack->SetFrameList(m_packFrames[index]);
        p.itemPack->SetAniPeriod(GetItemAnimFrameTime());
    }
    m_packStart[index] = chr::RealNow();
    m_packLastUpdate = m_packStart[index];
    m_plateMode[index] = 1;
    lobbyui::Show(p.itemPack, true);
    ShowPlateElements(index, false);
}

void CStateCohabitHouse::OnVipBadge(CMsg& msg)
{
    uint8_t index = 0;
    int32_t result = 0, level = 0;
    msg.Read(index).Read(result);
    if (!msg.HasError() && result == 0)
        msg.Read(level);
    if (msg.HasError() || index >= kResidents) {
        chr::Warn("CStateCohabitHouse::OnVipBadge", "17013 is cut short or names no resident; the badge stays");
        return;
    }
    SetCurrentPackage("Datas\\UI.bin");
    if (ShowHousePlateVip(m_plates[index], result, level, &m_vipBadges[index]))
        StateNetSendEmpty(chr::kMsgVipAck);
}
