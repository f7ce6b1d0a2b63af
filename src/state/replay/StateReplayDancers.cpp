// The recorded players on the stage: each seat's avatar in its recorded clothes (with its pet or
// baby in the pet game), name label and arrow, hand trail and place; the hunt's monster; the
// couples' seats. Built once per replay by LoadReplayScene, released by Leave.
#include <cstring>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "dialog/photoframe/PhotoFrameDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "system/effect/EffectInstance.h"
#include "state/gameplay/GameplayTables.h"
#include "state/replay/ReplayStateRoom.h"
#include "state/replay/StateReplay.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

namespace statereplaydancers {

using namespace replaystate;
// Passed to Warn by CreateDancers, CreateSeatDancer and CreateMonster alike, so a logged line
// carries this name whichever of the three wrote it.
constexpr char kFunction[] = "CStateReplay::CreateDancers";
constexpr int32_t kHandItemSlot = 4;
constexpr int32_t kCostumeHandItems[2] = {16569, 16570};
// Valid name colours are 0..7; CreateSeatDancer turns 8 and above into 0.
constexpr uint8_t kNameColours = 8;
// Idle categories: the costume players, the second costume, everybody else.
constexpr uint32_t kIdleCostume = 45;
constexpr uint32_t kIdleSecondCostume = 48;
constexpr uint32_t kIdlePlain = 21;
// Starting values of a dancer: life, the life it can reach, the gauge's top.
constexpr int32_t kLife = 1000;
constexpr int32_t kGaugeMax = 400;
// A companion stands to the left of and behind its owner.
constexpr float kCompanionDx = -15.0f;
constexpr float kCompanionDz = -10.0f;
// PK headings by seat (degrees): six players, four players.
constexpr float kPkHeadingsSix[6] = {270, 305, 330, 90, 30, 55};
constexpr float kPkHeadingsFour[4] = {270, 305, 90, 30};
// The hunt's places, by seat; even seats face direction 3, odd ones 1.
constexpr float kHuntPlaces[6][3] = {{-45, 0, 165}, {45, 0, 165}, {-75, 0, 115},
                                     {75, 0, 115},  {-100, 0, 65}, {100, 0, 65}};
constexpr float kMonsterPlace[3] = {30, 0, 100};
// Pet motion situations of a random motion: a companion, the monster; baby situation.
constexpr uint32_t kPetSituation = 0;
constexpr uint32_t kMonsterSituation = 3;
constexpr uint32_t kBabySituation = 1;

// Stages 0 and 255 get a random motion chosen by situation and kind; any other stage plays motion
// 0 for the pet's kind and stage, and the situation plays no part. Both callers select
// petmotion.bin as the current package before they call this. Without a motion library the random
// case plays nothing.
void PlayPetStanding(CAvatarModel& model, const CPetInfo& pet, uint32_t situation)
{
    if (pet.m_stage != 0 && pet.m_stage != 255)
        model.PlayPetMotion(0, uint32_t(pet.m_kind), pet.m_stage, 1, true, 0);
    else if (CMotionLib* motions = CMotionLib::Get())
        model.PlayMotion(motions->GetRandomPetMotion(situation, uint32_t(pet.m_kind)), 1, true, 0, 0, -1, -1);
}

// The pet game's companion: the current pet, else the baby.
CAvatarModel* MakeCompanion(CPlayerInfo& player)
{
    CAvatarModel* model = nullptr;
    // The pet comes first: a player with both a current pet and a baby gets only the pet, and one
    // with neither gets null.
    if (CPetInfo* pet = player.m_pCurrentPet) {
        // The model and its motions lie in different packages, so the current package is switched
        // between building and playing. A model that could not be built skips the motion but still
        // passes through the reset at the end.
        SetCurrentPackage("Datas\\PetAvatar.bin");
        model = CreatePetAvatar(*pet, false, 0);
        SetCurrentPackage("Datas\\petmotion.bin");
        if (model)
            PlayPetStanding(*model, *pet, kPetSituation);
    } else if (CBabyInfo* baby = player.m_pBaby) {
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        model = CreateBabyAvatar(*baby);
        SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
        if (model)
            if (CMotionLib* motions = CMotionLib::Get())
                model->PlayMotion(motions->GetRandomBabyMotion(kBabySituation, baby->m_value1), 1, true, 0, 0, -1, -1);
    }
    // Reached on each path, so the caller does not inherit a companion package as the current one.
    ResetCurrentPackage();
    return model;
}

} // namespace statereplaydancers

namespace replaystate {

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, function, text.c_str());
}

void AttachToScene(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    if (CSceneNode* root = scene ? scene->GetRoot() : nullptr; root && node)
        root->AddChild(node); // never twice
}

// Asks the root for the node before removing it, so a node that is already off the stage can be
// detached again, as when a seat leaves and is hidden later.
void DetachFromScene(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (root && node && root->HasChild(node))
        root->RemoveChild(node);
}

} // namespace replaystate

// Gives -1 for a pair or side out of range and for an empty slot, which holds 255. Callers hand
// the result straight to GetDancer and test only the dancer they get back.
int CStateReplay::GetPairSeat(int pair, int side) const
{
    if (pair < 0 || pair >= kCouplePairs || side < 0 || side > 1)
        return -1;
    const uint8_t seat = m_pairSlot[pair][side];
    return seat < kSeats ? seat : -1;
}

int CStateReplay::RecordedCount() const
{
    // The recorder's count is clamped to 0..kSeats so that it can bound a loop over the seats;
    // without a recorder it is 0.
    const int n = m_pRecorder ? m_pRecorder->GetPlayerCount() : 0;
    return n < 0 ? 0 : (n > kSeats ? kSeats : n);
}

// The order matters: the pair slots are filled before GetPairSeat reads them, and the dancers
// exist before the couples' headings are set on them.
void CStateReplay::CreateDancers()
{
    ReleasePlayers();
    const uint8_t* room = m_data.room;
    // The couples of the block: a byte outside 0..5 names no seat.
    for (int pair = 0; pair < kCouplePairs; ++pair)
        for (int side = 0; side < 2; ++side) {
            // The block stores the three first seats and then the three second seats. Pair 1, side
            // 1 is therefore read at offset 3 * 1 + 1 = 4 from kPairSlotsAt.
            uint8_t seat = room[statereplaydancers::kPairSlotsAt + 3 * size_t(side) + size_t(pair)];
            // 255 is the ordinary mark of an empty slot and passes without a warning. Another bad
            // value, such as 9, is logged and then stored as 255, so later code has a single empty
            // mark to test.
            if (seat != 255 && seat >= kSeats) {
                replaystate::Warn(statereplaydancers::kFunction, "couple " + std::to_string(pair) + " names the seat " + std::to_string(seat) +
                                         ": no seat");
                seat = 255;
            }
            m_pairSlot[pair][side] = seat;
        }
    for (int seat = 0; seat < kSeats; ++seat)
        if (CPlayerInfo* player = m_data.players[seat].get())
            CreateSeatDancer(seat, *player);
    if (m_data.room[statereplaydancers::kSpecialModeAt] == statereplaydancers::kHuntMode)
        CreateMonster();
    if (m_data.GameMode() == 2) {
        // The couples face each other: the first seat of a pair -90, the second 90.
        for (int pair = 0; pair < kCouplePairs; ++pair)
            for (int side = 0; side < 2; ++side)
                if (CDancer* d = GetDancer(GetPairSeat(pair, side)))
                    d->m_fHeading = side == 0 ? -90.0f : 90.0f;
        CreatePairHearts();
    }
}

// Builds one seat from the player's record and also changes that record, since the hand item is
// replaced in place. The avatar or companion may be null; the dancer is made all the same.
void CStateReplay::CreateSeatDancer(int seat, CPlayerInfo& player)
{
    const bool petGame = m_data.GameMode() == 6;
    // 1. The pet game's companion.
    CAvatarModel* companion = petGame ? statereplaydancers::MakeCompanion(player) : nullptr;
    // 2. The avatar; the costume hand items go back to the plain item they stand for.
    int32_t& hand = player.m_wornItems[statereplaydancers::kHandItemSlot];
    // hand refers into the player's record, so this has to come before CreatePlayerAvatar, which
    // is given that record. With 16570 in slot 4, the slot takes the value of m_baseParts[4].
    if (hand == statereplaydancers::kCostumeHandItems[0] || hand == statereplaydancers::kCostumeHandItems[1])
        hand = player.m_baseParts[statereplaydancers::kHandItemSlot];
    SetCurrentPackage("Datas\\Avatar.bin");
    CAvatarModel* avatar = CreatePlayerAvatar(player, player.m_costumeFlag == 1, true, false);
    ResetCurrentPackage();
    // Any non-zero costume flag selects idle category 45, while the avatar's costume argument and
    // m_bFlying need exactly 1. The costume flag is tested first, so it wins when both flags are
    // set.
    const uint32_t idle = player.m_costumeFlag ? statereplaydancers::kIdleCostume
                          : player.m_dancerFlag ? statereplaydancers::kIdleSecondCostume
                                                : statereplaydancers::kIdlePlain;
    if (CMotionLib* motions = CMotionLib::Get(); motions && avatar)
        avatar->PlayMotion(motions->GetRandomMotion(idle, player.m_gender), 1, true, 0, 0, -1, -1);
    // 3. The arrow over the recording player.
    const bool recording = seat == m_data.room[statereplaydancers::kLocalSeatAt];
    // Set for both outcomes, so an arrow left visible on another seat is hidden again.
    if (m_pArrow[seat])
        m_pArrow[seat]->SetVisible(recording);
    // 4. The dancer and its flags.
    auto d = std::make_unique<CDancer>(player.m_gender, avatar, companion);
    d->m_bFlying = player.m_costumeFlag == 1 ? 1 : 0;
    d->m_bStyleB = player.m_dancerFlag == 1 ? 1 : 0;
    // Copied in every game mode, although the companion model is built only in the pet game.
    if (player.m_pCurrentPet) {
        d->m_nPetKind = player.m_pCurrentPet->m_kind;
        d->m_nPetStage = player.m_pCurrentPet->m_stage;
    }
    // 5. Name, colour, starting values.
    uint8_t colour = player.m_roomTeam;
    // Only the local copy is corrected; m_roomTeam keeps the recorded value. The label and m_nTeam
    // both use the corrected colour, so they agree.
    if (colour >= statereplaydancers::kNameColours) {
        replaystate::Warn(statereplaydancers::kFunction, "seat " + std::to_string(seat) + " has the name colour " + std::to_string(colour) +
                                 ": colour 0");
        colour = 0;
    }
    if (Ctl2D::CCtlLabel* label = m_pNameLabel[seat]) {
        label->SetText(player.m_name);
        label->SetTextColor(gameplay::TeamColour(colour));
    }
    if (m_pHeadFrame[seat])
        m_pHeadFrame[seat]->SetVisible(true);
    // strncpy writes no terminator when the name fills the space it is given, so the last byte is
    // set by hand. A longer name is cut.
    std::strncpy(d->m_szName, player.m_name, sizeof d->m_szName - 1);
    d->m_szName[sizeof d->m_szName - 1] = 0;
    d->m_nTeam = colour;
    d->m_nLifeMax = statereplaydancers::kLife;
    d->m_nLife = statereplaydancers::kLife;
    d->m_nGaugeMax = statereplaydancers::kGaugeMax;
    // 6. The hand trail of the trail item (an unknown item has none).
    int texture = 0;
    // HandTrailOf fills texture and kind; they are used only when it returns true, and texture
    // then indexes kLocusTextures.
    uint8_t kind = 0;
    if (gameplay::HandTrailOf(player.m_handTrailItem, texture, kind)) {
        SetCurrentPackage("Datas\\3DEft.bin");
        d->SetHandTrail(gameplay::kLocusTextures[texture], kind);
        ResetCurrentPackage();
    }
    d->BindBodyBones();
    // 7. The place.
    PlaceSeatDancer(seat, *d);
    // AttachToScene ignores null, so a seat without a companion needs no test here.
    replaystate::AttachToScene(avatar);
    replaystate::AttachToScene(companion);
    // The seat's entry is filled only at this point, which is why PlaceSeatDancer is handed the
    // dancer itself and not just the seat number.
    m_pDancer[seat] = std::move(d);
}

void CStateReplay::PlaceSeatDancer(int seat, CDancer& d)
{
    float place[3];
    const bool hunt = m_data.room[statereplaydancers::kSpecialModeAt] == statereplaydancers::kHuntMode;
    // The room block holds three floats for each seat, so seat 2 starts 24 bytes after
    // kSeatPositionsAt. Copying the bytes avoids reading floats through a pointer that may not be
    // aligned for them.
    if (hunt)
        std::memcpy(place, statereplaydancers::kHuntPlaces[seat], sizeof place);
    else
        std::memcpy(place, m_data.room + statereplaydancers::kSeatPositionsAt + 12 * size_t(seat), sizeof place);
    // The test is written as a negated range because a NaN fails both comparisons and so lands in
    // the zero branch. Each coordinate is judged alone: (5, NaN, 7) becomes (5, 0, 7).
    for (float& v : place)
        if (!(v > -1.0e6f && v < 1.0e6f)) // a place no stage has (or no number at all)
            v = 0.0f;
    // From here on the corrected place is used for owner and companion alike. Hunt seat 0 at (-45,
    // 0, 165) puts its companion at (-60, 0, 155).
    d.m_vBasePos = {place[0], place[1], place[2]};
    if (CAvatarModel* companion = d.GetCompanion())
        companion->SetPosition(place[0] + statereplaydancers::kCompanionDx, place[1],
                               place[2] + statereplaydancers::kCompanionDz);
    const uint8_t mode = m_data.GameMode();
    if (mode == 1 || mode == 7) {
        // The PK tables know six and four players; other counts use four's.
        const bool six = m_data.RoomWord(statereplaydancers::kPlayerCountAt) == 6;
        // The tables differ from seat 2 on: that seat turns to 330 with six players and to 90 with
        // four. With a count other than six, seats 4 and 5 keep the heading they already had.
        if (six)
            d.m_fHeading = statereplaydancers::kPkHeadingsSix[seat];
        else if (seat < 4)
            d.m_fHeading = statereplaydancers::kPkHeadingsFour[seat];
    }
    if (hunt)
        d.SetFacing(seat % 2 == 0 ? 3 : 1);
}

// Two models are built from the same pet data, one passed as the dancer's avatar and one as its
// companion. The later monster events play motions and tints on the companion.
void CStateReplay::CreateMonster()
{
    // m_pMonster stays empty in this case, as CreateDancers has released the old one; the monster
    // events test for that.
    if (!replayfile::HasMonsterRecord(m_data.tagNumber)) {
        replaystate::Warn(statereplaydancers::kFunction, "a hunt replay without a monster record: no monster");
        return;
    }
    CPetInfo pet;
    pet.m_kind = int32_t(m_data.monster.petId);
    pet.m_stage = m_data.monster.petByte;
    // The pet data is a local, so kind and stage are kept in members for MonsterMotion to use
    // later.
    m_nMonsterSpecies = pet.m_kind;
    m_nMonsterStage = pet.m_stage;
    CAvatarModel* models[2] = {};
    SetCurrentPackage("Datas\\PetAvatar.bin");
    for (CAvatarModel*& model : models)
        model = CreatePetAvatar(pet, true, 1);
    SetCurrentPackage("Datas\\petmotion.bin");
    for (CAvatarModel* model : models)
        if (model)
            statereplaydancers::PlayPetStanding(*model, pet, statereplaydancers::kMonsterSituation);
    ResetCurrentPackage();
    m_pMonster = std::make_unique<CDancer>(0, models[0], models[1]);
    m_pMonster->BindBodyBones();
    m_pMonster->m_vBasePos = {statereplaydancers::kMonsterPlace[0], statereplaydancers::kMonsterPlace[1],
                              statereplaydancers::kMonsterPlace[2]};
    m_pMonster->Update();
    m_nMonsterStep = 0;
    m_bMonsterBlink = m_bMonsterTint = m_bMonsterDefeated = false;
}

// Can be called repeatedly with the same value as far as the scene is concerned, because attaching
// and detaching both cope with a node already in the wanted state. A seat without a dancer changes
// nothing, not even its frame or arrow.
void CStateReplay::ShowSeat(int seat, bool shown)
{
    CDancer* d = GetDancer(seat);
    if (!d)
        return;
    if (shown) {
        replaystate::AttachToScene(d->GetAvatar());
        replaystate::AttachToScene(d->GetCompanion());
        d->StartStageEffect();
    } else {
        replaystate::DetachFromScene(d->GetAvatar());
        replaystate::DetachFromScene(d->GetCompanion());
        d->StopStageEffect();
    }
    if (m_pHeadFrame[seat])
        m_pHeadFrame[seat]->SetVisible(shown);
    if (m_pArrow[seat])
        m_pArrow[seat]->SetVisible(shown && seat == m_data.room[statereplaydancers::kLocalSeatAt]);
}

// Returns the stage to its state before any dancer was built. m_pairSlot is not cleared here;
// CreateDancers rewrites all of it right after this call.
void CStateReplay::ReleasePlayers()
{
    ReleasePairBillboards();
    m_pPhotoFrame.reset();
    m_pSpecialEffect.reset();
    m_pMonster.reset();
    for (auto& dancer : m_pDancer)
        dancer.reset();
    for (SReplayMove& move : m_seatMove)
        move = SReplayMove{};
    for (SReplayMove& move : m_pairMove)
        move = SReplayMove{};
    // -1 means that no couple is waiting for the second half of a swap, see StartMove.
    m_nFirstPairCode = -1;
    m_leftSeats.clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        m_bBreaking[seat] = m_bDancing[seat] = false;
        m_nCompanionStep[seat] = 0;
    }
    m_nStepIndex = 0;
    m_nSteppingState = STEP_FIRST;
    m_bCoupleTestCamera = false;
}
