// The dancers of the stage: two figures per seated player (the slot dancer that dances and the
// seat dancer kept for replays), their companions, trails and places; a player leaving the song;
// the onlookers' names.
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"

using plat::math::Vector3;

namespace {

using gameplay::screen::Show;

// Builds the stage from the room's seats and keeps it in order when players leave. Seated players
// are packed into consecutive slots, and the seat-to-slot map written then is what the leaving
// code uses to find a dancer. A player has one dancer stored by slot and one stored by seat, both
// put at the same place. A departure closes the gap among the slot dancers only; the seat dancers
// stay where they are.
void CopyName(char (&out)[17], const char* name)
{
    std::strncpy(out, name, 16);
    // strncpy writes no terminator when the name has 16 characters or more, so the last byte is
    // set by hand; a 20-character name keeps its first 16.
    out[16] = 0;
}

} // namespace

// The pet is built first and a baby then replaces it, so a player with both shows the baby. In a
// hunt the baby is left out and the pet stays. The result is null when the player has neither or
// the model could not be made.
CAvatarModel* gameplay::MakeCompanion(CPlayerInfo& p, int petEffect, uint32_t petSituation, uint32_t babySituation, bool hunt)
{
    CAvatarModel* model = nullptr;
    CMotionLib* motions = CMotionLib::Get();
    if (CPetInfo* pet = p.m_pCurrentPet) {
        SetCurrentPackage("Datas\\PetAvatar.bin");
        model = CreatePetAvatar(*pet, false, petEffect);
        // Models and motions lie in different packages, so the current one has to change between
        // building the pet and starting its motion.
        SetCurrentPackage("Datas\\petmotion.bin");
        if (model) {
            if (pet->m_stage != 0 && pet->m_stage != 255)
                model->PlayPetMotion(0, uint32_t(pet->m_kind), pet->m_stage, 1, true, 0);
            else if (motions)
                model->PlayMotion(motions->GetRandomPetMotion(petSituation, uint32_t(pet->m_kind)), 1, true, 0, 0, -1, -1);
        }
    }
    if (p.m_pBaby && !hunt) {
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        CAvatarModel* baby = CreateBabyAvatar(*p.m_pBaby);
        SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
        if (baby) {
            if (motions)
                baby->PlayMotion(motions->GetRandomBabyMotion(babySituation, p.m_pBaby->m_value1), 1, true, 0, 0, -1, -1);
            // The pet is given up only once the baby exists, so a baby that cannot be built leaves
            // the pet in place. Deleting null is harmless for a player without a pet.
            delete model;
            model = baby;
        }
    }
    return model;
}

void gameplay::ReplaceStageItems(CPlayerInfo& p, bool (*isStageWings)(int32_t))
{
    // The changes go into the player's record itself, so this has to run before an avatar is built
    // from it. Any item in place 18 is replaced, while places 4 and 8 lose only the items tested
    // for.
    if (p.m_wornItems[18] != 0)
        p.m_wornItems[18] = p.m_baseParts[18];
    if (p.m_wornItems[4] == 16569 || p.m_wornItems[4] == 16570)
        p.m_wornItems[4] = p.m_baseParts[4];
    if (isStageWings && isStageWings(p.m_wornItems[8]))
        p.m_wornItems[8] = p.m_baseParts[8];
}

uint32_t gameplay::StageIdleCategory(const CPlayerInfo& p)
{
    // Flag 0 wins when both flags are set, giving 45 rather than 48.
    return p.m_itemFlags[0] == 1 ? 45 : p.m_itemFlags[8] == 1 ? 48 : 21;
}

void gameplay::SetUpTeamStageDancer(CDancer& d, const CPlayerInfo& p)
{
    if (p.m_itemFlags[0] == 1)
        d.m_bFlying = 1;
    else if (p.m_itemFlags[8] == 1)
        d.m_bStyleB = 1;
    d.m_nLifeMax = 1000;
    d.m_nLife = d.m_nLifeMax;
    d.m_nGaugeMax = 400;
    d.m_nRecordValue[1] = 5;
    d.m_nTeam = p.m_roomTeam;
    SetDancerTrail(d, p.m_itemIds3[0]);
    d.BindBodyBones();
    d.m_nStepState = 1; // ready
}

void gameplay::SetDancerTrail(CDancer& d, int32_t trailItem)
{
    int texture = 0;
    uint8_t kind = 0;
    // The texture index is used only after a successful lookup; an item without a trail leaves the
    // dancer's trail as it was.
    if (!HandTrailOf(trailItem, texture, kind))
        return;
    SetCurrentPackage("Datas\\3DEft.bin");
    d.SetHandTrail(kLocusTextures[texture], kind);
}

void CStateGameplay::CreateDancers()
{
    if (!m_room)
        return;
    CRoomSession& room = *m_room;
    const bool hunt = m_nSpecialMode == 2;
    int slot = 0;
    int nonCentre = 1;
    int teamCount[3] = {};
    // These counters run across the whole loop, as the place of a player depends on who was seated
    // before: the entry in the row, the members so far in a team and the side it took.
    int sideOwner[3] = {0, 0, 0}; // team owning side A, B, C (0 free)
    // The slot advances only for a seated player, so seats 0, 2 and 5 become slots 0, 1 and 2.
    for (int s = 0; s < kSlots && slot < kSlots; ++s) {
        CPlayerInfo* pp = room.seatPlayers[s];
        if (!pp)
            continue;
        CPlayerInfo& p = *pp;
        SetCurrentPackage("Datas\\Avatar.bin");
        // The worn items are put back to base parts before both avatars are created, since these
        // are built from the record.
        if (p.m_wornItems[4] == 16569 || p.m_wornItems[4] == 16570)
            p.m_wornItems[4] = p.m_baseParts[4];
        if (p.m_wornItems[18] != 0)
            p.m_wornItems[18] = p.m_baseParts[18];
        if (gameplay::IsGameplayWingsItem(p.m_wornItems[8]))
            p.m_wornItems[8] = p.m_baseParts[8];
        const bool animatedWings = p.m_itemFlags[0] == 1;
        CAvatarModel* a1 = CreatePlayerAvatar(p, animatedWings, true, false);
        CAvatarModel* a2 = CreatePlayerAvatar(p, animatedWings, false, false);
        BuildHunterPortrait(s, p);
        BuildItemTargetPortrait(s, p);
        if (CMotionLib* motions = CMotionLib::Get(); motions && a1)
            a1->PlayMotion(motions->GetRandomMotion(animatedWings ? 45 : 21, p.m_gender), 1, true, 0, 0, -1, -1);
        if (s == room.localSeat)
            Show(m_pSelfArrow[slot], true);
        // The two companions differ in their opening situations, and game mode 6 turns off the pet
        // effect for the slot dancer's one only.
        CAvatarModel* c1 = gameplay::MakeCompanion(p, m_nGameMode == 6 ? 0 : 1, 3, 5, hunt);
        CAvatarModel* c2 = gameplay::MakeCompanion(p, 1, 0, 1, hunt);
        auto* d = new CDancer(p.m_gender, a1, c1);
        auto* seatDancer = new CDancer(p.m_gender, a2, c2);
        m_pDancer[slot] = d;
        m_pSeatDancer[s] = seatDancer;
        CreateMilestoneBoard(slot);
        if (m_pNameLabel[slot]) {
            m_pNameLabel[slot]->SetText(p.m_name);
            m_pNameLabel[slot]->SetTextColor(gameplay::TeamColour(p.m_roomTeam));
        }
        Show(m_pPlayerTag[slot], true);
        CopyName(d->m_szName, p.m_name);
        CopyName(seatDancer->m_szName, p.m_name);
        // Both figures get the same pet, baby, life, gauge and team values, so they start the song
        // alike.
        for (CDancer* x : {d, seatDancer}) {
            if (p.m_pCurrentPet) {
                x->m_nPetKind = p.m_pCurrentPet->m_kind;
                x->m_nPetStage = p.m_pCurrentPet->m_stage;
            }
            if (p.m_pBaby)
                x->m_nBabyItem = int32_t(p.m_pBaby->m_value1);
            if (animatedWings)
                x->m_bFlying = 1;
            x->m_nLifeMax = 1000;
            x->m_nLife = x->m_nLifeMax;
            x->m_nGaugeMax = 400;
            gameplay::SetDancerTrail(*x, kNoItem);
            x->BindBodyBones();
            x->m_nStepState = 1;
            x->m_nTeam = p.m_roomTeam;
        }
        seatDancer->m_bLifted = seatDancer->m_bPetLifted = 1;
        // Must follow the storing of both dancers, because the placing fetches them from the
        // arrays by slot and seat.
        PlaceDancer(slot, s, p, nonCentre, teamCount, sideOwner);
        m_nSeatToSlot[s] = uint8_t(slot);
        ++slot;
    }
    CreateHuntMonster();
}

void CStateGameplay::PlaceDancer(int slot, int seat, const CPlayerInfo& p, int& nonCentre, int (&teamCount)[3],
                                 int (&sideOwner)[3])
{
    CDancer* d = m_pDancer[slot];
    CDancer* seatDancer = m_pSeatDancer[seat];
    Vector3 pos = d->m_vBasePos;
    bool placed = false;
    if (m_nSpecialMode == 2) {
        pos = gameplay::HuntPosition(slot);
        // A flying dancer's height is raised before the position is copied, so the seat dancer
        // gets it too.
        if (d->m_bFlying)
            pos.y = 15;
        placed = true;
        for (CDancer* x : {d, seatDancer}) {
            x->m_vBasePos = pos;
            x->SetFacing((slot & 1) ? 1 : 3);
            x->Update();
        }
        return;
    }
    const int teamLayout = m_room->teamLayout;
    if (teamLayout == 0) {
        const int layout = m_bShowTime ? 1 : int(m_room->stageLayout);
        // The centre seat takes entry 0; the others take 1, 2, ... and a centre seat that is not
        // seated leaves the last of them at its base position rather than past the row.
        int entry = seat == m_nCentreSeat[0] ? 0 : nonCentre++;
        placed = gameplay::StagePosition(layout, m_nPlayerCount, entry, pos);
    } else if (teamLayout >= 1 && teamLayout <= 3) {
        int t = p.m_roomTeam;
        if (t >= 1 && t <= 3) {
            int side = -1;
            // A team stays on the side its first seated member claimed, so a side already owned is
            // looked for before a free one is taken.
            for (int i = 0; i < gameplay::TeamSideCount(teamLayout); ++i)
                if (sideOwner[i] == t)
                    side = i;
            // The test on side ends the loop at the first claim. If team 3 is seated first it
            // takes side A; a team that finds no free side keeps its base position.
            for (int i = 0; side < 0 && i < gameplay::TeamSideCount(teamLayout); ++i)
                if (sideOwner[i] == 0) {
                    sideOwner[i] = t;
                    side = i;
                }
            if (side >= 0) {
                placed = gameplay::TeamSidePosition(teamLayout, side, teamCount[t - 1], pos);
                // The count serves as the member's index before it rises, so the first member of a
                // team is number 0 and its seat becomes the team's centre seat.
                ++teamCount[t - 1];
                if (teamCount[t - 1] == 1)
                    m_nCentreSeat[t - 1] = seat;
            }
        }
    }
    if (!placed)
        return;
    d->m_vBasePos = pos;
    seatDancer->m_vBasePos = pos;
}

void CStateGameplay::OnPlayerLeft(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    if (msg->HasError() || seat >= 16) {
        GameplayLogWarning("CStateGameplay::OnPlayerLeft", "player-left 3007 with seat " + std::to_string(seat) + " ignored");
        return;
    }
    // While a replay is playing, the message changes neither the room nor the dancers.
    if (m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING)
        return;
    if (m_room && seat == m_room->localSeat) {
        m_nPlayPhase = PLAY_LEAVING;
        RequestSceneAndState(kStateHall);
    }
    if (m_room) {
        // The seat is emptied before the onlookers are refreshed, as their labels are filled from
        // this array.
        m_room->seatPlayers[seat] = nullptr;
        m_room->seatStates[seat] = 0;
    }
    RefreshOnlookers();
    // Seats from kSlots upward have no entry in the map, so an onlooker's departure moves no
    // dancer.
    uint8_t slot = seat < kSlots ? m_nSeatToSlot[seat] : kNone;
    if (m_pReplayRecorder) {
        uint32_t t = 0;
        GetPlayTime(&t);
        m_pReplayRecorder->AddEvent(seat, 1, t, 0, 0, 0, -1);
    }
    if (slot < kSlots)
        MoveLastSlotInto(slot);
}

// Fills the gap with the last dancer, so the slots in use stay consecutive, and returns the slot
// given up, or -1 if nothing was done. With 5 players and slot 1 leaving, the dancer of slot 4
// moves to slot 1 and the result is 4.
int CStateGameplay::MoveLastSlotInto(uint8_t slot)
{
    if (slot >= kSlots || m_nPlayerCount <= 0)
        return -1;
    const int c = --m_nPlayerCount;
    // Dropped before the delete so it does not point at a freed dancer; it is looked up again at
    // the end.
    if (m_pMyDancer == m_pDancer[slot])
        m_pMyDancer = nullptr;
    delete m_pDancer[slot];
    m_pDancer[slot] = nullptr;
    if (slot != c && c < kSlots) {
        m_pDancer[slot] = m_pDancer[c];
        // The own slot still has its old number here, so comparing it with c tells whether the
        // moved dancer is the player's own.
        Show(m_pSelfArrow[slot], m_nMySlot == c);
        if (m_pNameLabel[slot] && m_pDancer[slot]) {
            m_pNameLabel[slot]->SetText(m_pDancer[slot]->m_szName);
            m_pNameLabel[slot]->SetTextColor(gameplay::TeamColour(m_pDancer[slot]->m_nTeam));
        }
    }
    if (c < kSlots) {
        Show(m_pSelfArrow[c], false);
        Show(m_pPlayerTag[c], false);
        // After a move both slots point at the same dancer; clearing the old one keeps it from
        // being deleted twice.
        m_pDancer[c] = nullptr;
    }
    // The leaver's entry has to go first. If the moved player's seat were renumbered before that,
    // two seats would hold this slot and the search could clear the wrong one.
    for (uint8_t& s : m_nSeatToSlot)
        if (s == slot) {
            s = kNone;
            break;
        }
    for (uint8_t& s : m_nSeatToSlot)
        if (s == c) {
            s = slot;
            break;
        }
    if (!m_bOnlooker && m_room) {
        // Read from the corrected map, so it follows a move of the own dancer.
        m_nMySlot = GetSlotOfSeat(m_room->localSeat);
        m_pMyDancer = m_nMySlot < kSlots ? m_pDancer[m_nMySlot] : nullptr;
    }
    return c;
}

void CStateGameplay::RefreshOnlookers()
{
    char name[16];
    // All ten labels are emptied first, so the name of someone who left does not remain.
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "looker%d", i);
        if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
            label->SetText("");
    }
    int n = 0;
    // Labels are numbered by the onlookers found, not by seat: seats 7 and 12 fill looker0 and
    // looker1. The ten seats from 6 to 15 cannot run past looker9.
    for (int s = 6; s < 16 && m_room; ++s)
        if (const CPlayerInfo* p = m_room->seatPlayers[s]) {
            std::snprintf(name, sizeof name, "looker%d", n++);
            if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
                label->SetText(p->m_name);
        }
    ShowCtlByName("lookerTitle", n > 0);
}
