// The seat dancers: every occupied seat's avatar model in the stage scene, wrapped in its seat
// actor, with the plate over its head; where onlookers stand and what they idle; the idles of
// the playing seats; a remote playing seat's walk; a playing seat's pet.
#include <cstdio>
#include <mutex>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/SeatModels.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"

namespace {

// Both values are for a player whose record has shrink set: BuildSeatActor scales the model by the
// first on all three axes and writes the second into its controller's speed.
constexpr float kHalfSize = 0.5f;
constexpr float kHalfSizeStep = 0.06f;
constexpr int kWingsSlot = 8;
constexpr uint8_t kPresetNone = 255;
constexpr uint8_t kPresetSpecial = 254;

CSceneNode* SeatSceneRoot()
{
    CSceneMgr* scene = CSceneMgr::Get();
    return scene ? scene->GetRoot() : nullptr;
}

// The line number written to the log is the one in this helper, so the function name passed in is
// what tells the callers apart.
void LogSeats(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// A preset outfit the room knows: 0..4, 254 or 255. Another value is built as 255 (logged).
uint8_t KnownPreset(const CPlayerInfo& player)
{
    // 5 to 253 are the unknown values. For example, 7 is logged and becomes 255, so BuildModel
    // dresses the player from his own record instead of looking for a preset 7.
    const uint8_t preset = player.m_room.presetOutfit;
    if (preset <= 4 || preset == kPresetSpecial || preset == kPresetNone)
        return preset;
    LogSeats("CStateRoom::BuildSeatActors", "preset outfit " + std::to_string(preset) + " unknown: built as none");
    return kPresetNone;
}

// Excludes only 254 and 255, so a true answer means 0..4 only for a value that has passed
// KnownPreset.
bool HasPresetLook(uint8_t preset)
{
    return preset != kPresetNone && preset != kPresetSpecial;
}

// An onlooker is built without large wings: the thirty of a seat's build, the twenty-eight of a
// player entering.
CAvatarModel* BuildModel(const CPlayerInfo& player, uint8_t preset, bool onlooker, bool entering)
{
    // Presets 254 and 255 both take the player's own outfit. Only in this branch are the wings
    // looked at; a preset look is built without regard to the worn items checked here.
    if (!HasPresetLook(preset)) {
        const int32_t wings = player.m_wornItems[kWingsSlot];
        const bool noWings = onlooker && (entering ? roomseats::IsInWings28(wings) : roomseats::IsLargeWings(wings));
        return CreatePlayerAvatar(player, true, true, noWings);
    }
    return roomseats::BuildPresetModel(player, preset);
}

// A missing model or clip is simply skipped, so callers can hand over the result of a motion
// lookup unchecked. Onlookers pass loop mode 1, playing seats and the pet change pass 0.
void PlayClip(CAvatarModel* model, const CMotion* clip, uint32_t loopMode)
{
    if (model && clip)
        model->PlayMotion(clip, loopMode, false, 0.0f, 0.0f, -1, -1);
}

// A model that is missing or has no controller counts as not ended, so callers leave it alone
// rather than start a clip on it.
bool MotionEnded(CAvatarModel* model)
{
    CAnimController* animation = model ? model->GetAnimController() : nullptr;
    return animation && !animation->IsPlaying();
}

// A node already under the root is left as it is, so linking twice does nothing. Null is accepted
// because a seat may have no pet, baby or spirit model.
void Link(CSceneNode* node)
{
    CSceneNode* root = SeatSceneRoot();
    if (node && root && node->GetParent() != root)
        root->AddChild(node);
}

void Unlink(CSceneNode* node)
{
    if (node && node->GetParent())
        node->GetParent()->RemoveChild(node);
}

} // namespace

// May run again over seats already built: a seat with an entry in m_portraitModels skips the build
// and is only refreshed. The pictures are loaded before the loop because the builds use them.
void CStateRoom::BuildSeatActors()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    std::vector<STexRect> plantTips;
    LoadSeatPictures(plantTips);
    for (int seat = 0; seat < kSeats; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        // An empty seat only has its plate hidden here; an actor left from an earlier player is
        // not removed by this loop.
        if (!player) {
            if (m_plates[seat].plate)
                m_plates[seat].plate->SetVisible(false);
            continue;
        }
        if (!m_portraitModels[seat])
            BuildSeatActor(seat, *player, plantTips);
        RefreshSeat(seat, *player);
    }
    // The emblem frames are dropped once all seats are done, while m_levelPics stays filled.
    m_emblemPics.clear();
}

void CStateRoom::LoadSeatPictures(std::vector<STexRect>& plantTips)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    const CRoomSession* room = CRoomSession::Get();
    if (!pics)
        return;
    pics->GetPic("Emblem\\Emblem_Small.an", &m_emblemPics);
    char name[40];
    // Builds the names level_pic191 to level_pic195: n = 0 gives 191 and n = 4 gives 195. Each
    // goes into its own entry of m_levelPics.
    for (int n = 0; n < 5; ++n) {
        std::snprintf(name, sizeof name, "Room\\level_pic%d.an", 191 + n);
        pics->GetPic(name, &m_levelPics[n]);
    }
    // Outside a house room the list stays empty, and BuildSeatActor reads it only for a house
    // room.
    if (room && room->houseRoom)
        pics->GetPic("PlantTip\\planttip.an", &plantTips);
}

// Builds one seat from the player's record in a fixed order: model, actor, companions, place,
// plate, then the link into the scene. If no model can be made it returns before touching the
// seat. The entering flag only chooses which list of large wings applies to an onlooker.
void CStateRoom::BuildSeatActor(int seat, CPlayerInfo& player, const std::vector<STexRect>& plantTips, bool entering)
{
    CRoomSession* room = CRoomSession::Get();
    const bool onlooker = seat >= kPlayingSeats;
    const bool house = room && room->houseRoom;
    // 3, 4: the model, half size for a shrunk player.
    const uint8_t preset = KnownPreset(player);
    CAvatarModel* model = BuildModel(player, preset, onlooker, entering);
    if (!model)
        return;
    if (player.m_room.shrink != 0) {
        model->SetScale(kHalfSize, kHalfSize, kHalfSize);
        if (CAnimController* animation = model->GetAnimController())
            animation->speed = kHalfSizeStep;
    }
    // 5, 6: the actor on the stage's walk map, its picks, its flags.
    const CBitArray* walkMap = m_stage ? &m_stage->GetWalkMask() : nullptr;
    auto* actor = new CRoomAvatar(&player, model, walkMap,
                                  roomseats::ActorSceneOf(house, room ? room->houseByteB : 0, room ? room->roomStyle : 0));
    // Has to come before PlaceOnlooker and PlayOnlookerIdle, which take no actor but look it up by
    // seat and return without effect when there is none.
    SetSeatActor(seat, actor);
    // The bytes are saved as they stand after construction. The copy must be made before the loop
    // below overwrites entries 0, 9 and 8 with the record's flags, or those would be saved
    // instead. The first index is the byte, the second the seat.
    if (house)
        for (int b = 0; b < kItemBytes; ++b)
            m_savedItemBytes[b][seat] = actor->m_byCostume[b];
    BindAvatarPicks(actor);
    for (int flag : {0, 9, 8})
        actor->m_byCostume[flag] = player.m_itemFlags[flag];
    // 7 to 9: the companions in the scene (onlookers show none); the local player's actor.
    for (CAvatarModel* companion : {actor->m_pPetModel, actor->m_pBabyModel, actor->m_pSpiritModel})
        Link(companion);
    // The local player's actor is remembered and gets the camera flag, whether he plays or looks
    // on. The mirror records whether he has a pet model at this moment.
    if (room && seat == room->localSeat) {
        m_localActor = actor;
        actor->m_bCameraFollow = 1;
        m_petOutMirror = actor->m_pPetModel ? 1 : 0;
    }
    if (onlooker) {
        // The companions were linked above for every seat, so an onlooker's are taken out of the
        // scene again. The actor keeps its pointers to them.
        for (CAvatarModel* companion : {actor->m_pPetModel, actor->m_pBabyModel, actor->m_pSpiritModel})
            Unlink(companion);
        PlaceOnlooker(seat, player);
        // An onlooker's idle is started only if the new model has a controller that is not
        // playing; a clip already running is kept.
        if (MotionEnded(model))
            PlayOnlookerIdle(seat, player);
    }
    // 10: preset 254 keeps only the effects of some rings and hand items.
    if (preset == kPresetSpecial && !roomseats::KeepsActionEffect(player))
        actor->ShowActionEffect(0, 0);
    // 11: the onlooker's camera starts at the local dancer; the local player's arrow.
    SOverheadPlate& p = m_plates[seat];
    if (room && seat == room->localSeat) {
        if (onlooker) {
            // Current and previous focus start from the same point. PlaceOnlooker must have run by
            // now, since the actor's position is what gets copied. Only the current focus is then
            // clamped before the camera is set from it.
            m_focus[0] = m_prevFocus[0] = actor->m_vPos.x;
            m_focus[1] = m_prevFocus[1] = actor->m_vPos.y;
            m_focus[2] = m_prevFocus[2] = actor->m_vPos.z;
            ClampOnlookerFocus(m_focus);
            ApplyOnlookerCamera();
        }
        if (p.arrow)
            p.arrow->SetVisible(true);
    }
    // 12: the plate over the head, from where it was made.
    if (p.plate) {
        p.plate->m_x = float(SOverheadPlate::kLeft);
        p.plate->m_y = float(SOverheadPlate::kTop);
        p.plate->SetVisible(true);
        actor->SetHeadAnchor(p.plate);
    }
    LayOutPlate(seat, player);
    // 13: the plant marks of the house waiting room (frames 1, 0, 3, 2 of the plant tips).
    if (house) {
        // Mark 0 shows frame 1, mark 1 frame 0, mark 2 frame 3 and mark 3 frame 2.
        static constexpr int kTipFrame[SOverheadPlate::kPlantMarks] = {1, 0, 3, 2};
        // Too few frames is only logged. Each mark then checks its own frame: with two frames
        // loaded, marks 0 and 1 still get theirs, and marks 2 and 3 are skipped.
        if (plantTips.size() < 4)
            LogSeats("CStateRoom::BuildSeatActors", "the plant tips have fewer than four frames");
        for (int j = 0; j < SOverheadPlate::kPlantMarks; ++j) {
            const size_t frame = size_t(kTipFrame[j]);
            if (player.m_room.plantMarks[j] && frame < plantTips.size() && p.plantMarks[j])
                if (Ctl2D::CEftAnimation* animation = p.plantMarks[j]->GetAnimation())
                    animation->SetFrames({plantTips[frame]});
        }
    }
    // 14: the speech bubble of the player's sex; the model in the scene.
    if (!onlooker) {
        // All bubbles of the seat are cleared, not just the chosen one, so no earlier text remains
        // in either case. Gender 1 then takes bubble 0, any other value bubble 1.
        for (Ctl2D::CCtlChatBubble* bubble : m_bubbles[seat])
            if (bubble)
                bubble->Clear();
        actor->BindChatInput(m_bubbles[seat][player.m_gender == 1 ? 0 : 1]);
    }
    // The package is selected again so that the next seat built in the loop of BuildSeatActors
    // starts with it.
    SetCurrentPackage("Datas\\Avatar.bin");
    // The model enters the scene last, when its scale, place and plate are already set.
    Link(model);
}

// Although called for one seat, it first lets every playing seat whose clip has ended pick a new
// idle. Repeating that for each seat is harmless, as a seat with a running clip is passed over.
void CStateRoom::RefreshSeat(int seat, const CPlayerInfo& player)
{
    // 15 to 17: the idles, the action effect, the aura.
    PlaySeatIdleMotions();
    CRoomAvatar* actor = m_seatActors[seat];
    if (!actor)
        return;
    // A negative effect means there is none to show, and the actor's current effect is then left
    // unchanged.
    if (const int32_t effect = roomseats::ActionEffectOf(player); effect >= 0)
        actor->ShowActionEffect(effect, 0);
    actor->ShowAura(player.m_room.aura);
}

void CStateRoom::PlaceOnlooker(int seat, const CPlayerInfo& player)
{
    CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* actor = GetSeatActor(seat);
    CAvatarModel* model = actor ? actor->GetModel() : nullptr;
    if (!room || !model || seat < kPlayingSeats)
        return;
    const bool house = room->houseRoom != 0;
    const uint8_t preset = player.m_room.presetOutfit;
    // True for presets 1, 2 and 4 only; 0, 3, 254 and 255 stand where the room's own table puts
    // them.
    const bool presetLook = preset <= 4 && preset != 0 && preset != 3;
    roomseats::EOnlookerTable table = roomseats::OnlookerTableOf(house, room->houseByteB, room->roomStyle, player.m_gender);
    // A preset look moves to the preset places unless the house byte is 1 to 3. With preset 2 in a
    // house room, byte 2 keeps the table chosen above, while byte 0 switches to kPresetPlaces.
    if (presetLook && !(house && room->houseByteB >= 1 && room->houseByteB <= 3))
        table = roomseats::kPresetPlaces;
    const plat::math::Vector3 place = roomseats::OnlookerPlace(table, seat);
    // Actor and model each hold a position, so both are set; the onlooker camera reads the
    // actor's.
    actor->SetPosition(place);
    model->SetPositionV(place);
    float angle = 0;
    if (presetLook && roomseats::OnlookerTurn(seat, house, &angle))
        model->SetRotation(0, angle, 0);
}

void CStateRoom::PlayOnlookerIdle(int seat, const CPlayerInfo& player)
{
    CRoomSession* room = CRoomSession::Get();
    CMotionLib* motions = CMotionLib::Get();
    CRoomAvatar* actor = GetSeatActor(seat);
    CAvatarModel* model = actor ? actor->GetModel() : nullptr;
    if (!room || !motions || !model)
        return;
    const uint8_t sex = player.m_gender;
    const uint8_t preset = player.m_room.presetOutfit;
    const CMotion* clip = nullptr;
    // The first match wins: a preset look goes before the room style, and styles 9 to 13 go before
    // the house room.
    if (preset <= 4 && preset != 0 && preset != 3)
        clip = motions->GetRandomMotion(uint32_t(roomseats::PresetIdleCategory(room->houseRoom ? 4 : 1, preset)), sex);
    else if (room->roomStyle >= 9 && room->roomStyle <= 13)
        clip = motions->GetRandomMotion(21, sex);
    else if (room->roomStyle == 1 && (seat == 14 || seat == 15))
        clip = motions->GetMotion(33, uint32_t(seat - 4), sex);
    else if (room->houseRoom)
        clip = motions->GetMotion(82, uint32_t(seat - 6), sex);
    else
        clip = motions->GetMotion(33, seat % 2 == 0 ? 8 : 9, sex);
    PlayClip(model, clip, 1);
}

void CStateRoom::PlaySeatIdleMotions()
{
    CRoomSession* room = CRoomSession::Get();
    CMotionLib* motions = CMotionLib::Get();
    if (!room || !motions)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        CRoomAvatar* actor = m_seatActors[seat];
        CAvatarModel* model = actor ? actor->GetModel() : nullptr;
        // A paired dancer whose clip is still running is passed over here and does not reach the
        // check below, so he stops the loop only once his clip has ended.
        if (!player || !model || !MotionEnded(model))
            continue;
        // A dancer paired for a two-person motion stops the idles of this and every later seat.
        if (actor->m_nPaired)
            return;
        const uint8_t preset = player->m_room.presetOutfit;
        // A preset look has its own category; otherwise the player's item flags decide through the
        // order of kSeatIdleOrder. A negative category is played as 0, since the cast to unsigned
        // would turn -1 into a huge number.
        const int32_t category = HasPresetLook(preset) ? roomseats::PresetIdleCategory(0, preset)
                                                       : int32_t(roomseats::IdleCategoryOf(roomseats::kSeatIdleOrder,
                                                                                           player->m_itemFlags));
        PlayClip(model, motions->GetRandomMotion(uint32_t(category < 0 ? 0 : category), player->m_gender), 0);
    }
}

// Applies the walk values stored in the seat's record to its actor. The local seat is refused, as
// its actor is not driven from these values.
void CStateRoom::ApplySeatMovement(int seat)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || seat < 0 || seat >= kPlayingSeats || seat == room->localSeat)
        return;
    CPlayerInfo* player = room->seatPlayers[seat];
    CRoomAvatar* actor = m_seatActors[seat];
    if (!player || !actor)
        return;
    const SSeatValues& walk = player->m_room.seat;
    const plat::math::Vector3 place(walk.x, walk.y, walk.z);
    // Despite the name, 0 is the value that starts a walk: the actor is put on the given place and
    // sets off from there. With 1 he only turns and checks his arrival at the place; other values
    // do nothing.
    if (walk.walking == 0) {
        actor->SetPosition(place);
        actor->StartWalk(walk.walkDirection);
    } else if (walk.walking == 1) {
        actor->SetFacing(walk.walkDirection);
        actor->CheckWalkArrival(place);
    }
}

void CStateRoom::UpdateSeatPet(int seat, int show)
{
    // The pictures of a pet are loaded under the picture lock; the whole change runs under it.
    CUIPicMgr* pics = CUIPicMgr::Get();
    // Stays empty when there is no picture manager, and then releases nothing. The mutex is
    // recursive, so code called below may take it again on this thread.
    std::unique_lock<std::recursive_mutex> lock;
    if (pics)
        lock = std::unique_lock<std::recursive_mutex>(pics->GetLock());
    CRoomSession* room = CRoomSession::Get();
    if (!room || seat < 0 || seat >= kPlayingSeats)
        return;
    CPlayerInfo* player = room->seatPlayers[seat];
    CRoomAvatar* actor = m_seatActors[seat];
    if (!player || !actor)
        return;
    // Only 1 shows a pet; every other value takes it away and leaves the dancer's motion alone.
    if (show != 1) {
        actor->RemovePet();
        return;
    }
    if (player->m_pCurrentPet) {
        // The old pet goes before the new one is set, and the model is created last, from the pet
        // just set.
        actor->RemovePet();
        actor->SetPet(player->m_pCurrentPet);
        actor->CreatePetModel();
    }
    if (CMotionLib* motions = CMotionLib::Get()) {
        // The dancer's new idle is chosen from the actor's bytes, not the record's flags, and is
        // started without waiting for the running clip to end.
        const uint32_t category = roomseats::IdleCategoryOf(roomseats::kPetIdleOrder, actor->m_byCostume);
        PlayClip(actor->GetModel(), motions->GetRandomMotion(category, player->m_gender), 0);
    }
    // Must follow CreatePetModel, as it links the model the actor holds now; without one, Link
    // does nothing.
    Link(actor->m_pPetModel);
}
