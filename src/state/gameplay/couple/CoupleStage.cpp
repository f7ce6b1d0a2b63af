// The stage of a couple game: for every seated player a stage dancer (by slot, in seat order)
// and a seat dancer (by seat) with companions, idles, marks and trails, the name labels and
// pointers of the seat overlays and the expression board; the players paired into couples on
// the three couple spots, each couple ordered woman first, and a heart meter over each couple.
#include <string>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/couple/CouplePairing.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace couplestage {

constexpr float kBoardDepth = 0.0f;

// The marks both of a player's dancers carry: what every team stage sets, and of the item marks
// only flag 6 (the couple stage copies no other).
void SetUpDancer(CDancer& d, const CPlayerInfo& p)
{
    gameplay::SetUpTeamStageDancer(d, p);
    if (p.m_itemFlags[6] == 1)
        d.m_bItemMark[2] = 1;
}

void Stand(CDancer* d, const plat::math::Vector3& at, float heading)
{
    if (!d)
        return;
    d->m_vBasePos = at;
    d->m_fHeading = heading;
}

} // namespace couplestage

void CStateGameplay::PlaceCouplePartner(int slot, int seat, int couple, int place)
{
    const plat::math::Vector3& at = gameplay::CoupleSpot(couple).partner[place];
    const float heading = gameplay::CouplePartnerHeading(place);
    couplestage::Stand(m_pDancer[slot], at, heading);
    if (seat >= 0)
        couplestage::Stand(m_pSeatDancer[seat], at, heading);
    m_couple.list[couple][place] = uint8_t(slot);
    if (m_pDancer[slot])
        m_pDancer[slot]->m_nCouple = uint8_t(couple);
}

void CStateGameplay::SetupCoupleStage()
{
    if (!m_room)
        return;
    CRoomSession& room = *m_room;
    const int seated = room.CountSeatedPlayers();
    gameplay::CCouplePairing pairing(seated);
    m_couple.setupFailed = pairing.Failed() ? 1 : 0;
    if (pairing.Failed())
        GameplayLogWarning("CStateGameplay::SetupCoupleStage",
                           std::to_string(seated) + " seated players make no couples: nobody is paired");

    // 1. The dancers of the occupied seats, paired as they come.
    SetCurrentPackage("Datas\\Avatar.bin");
    int slot = 0;
    for (int s = 0; s < kSlots; ++s) {
        CPlayerInfo* pp = room.seatPlayers[s];
        if (!pp)
            continue;
        CPlayerInfo& p = *pp;
        gameplay::ReplaceStageItems(p, gameplay::IsCoupleWingsItem);
        CDancer* d = MakeTeamStageDancers(slot, s, p, 0);
        CDancer* seatDancer = m_pSeatDancer[s];
        couplestage::SetUpDancer(*d, p);
        couplestage::SetUpDancer(*seatDancer, p);
        if (const CPetInfo* pet = p.m_pCurrentPet)
            d->m_nPetKind = pet->m_kind;
        d->m_nTeam2 = p.m_playSide;
        CreateMilestoneBoard(slot, couplestage::kBoardDepth);

        if (!pairing.Failed()) {
            const gameplay::SCouplePlace at = pairing.Place(p.m_roomTeam);
            if (at.couple < 0) {
                GameplayLogWarning("CStateGameplay::SetupCoupleStage",
                                   "seat " + std::to_string(s) + " of team " + std::to_string(p.m_roomTeam) +
                                       " has no couple: not placed");
            } else {
                PlaceCouplePartner(slot, s, at.couple, at.place);
                if (at.teamLead)
                    m_couple.teamLead[at.leadTeam - 1] = slot;
            }
        }
        m_nSeatToSlot[s] = uint8_t(slot);
        ++slot;
    }

    // 2. The wink frames the meters' hearts blink with.
    m_couple.winkFrames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic("Hearts\\small_heart_wink.an", &m_couple.winkFrames);

    // 3. Each couple woman first (a couple placed man, woman swaps places), and its meter.
    m_couple.count = uint8_t(seated / 2 > gameplay::kCouples ? gameplay::kCouples : seated / 2);
    for (int c = 0; c < m_couple.count; ++c) {
        const uint8_t a = m_couple.list[c][0];
        const uint8_t b = m_couple.list[c][1];
        const CDancer* da = a < kSlots ? m_pDancer[a] : nullptr;
        const CDancer* db = b < kSlots ? m_pDancer[b] : nullptr;
        // Only a swap: a couple of one sex keeps its order rather than losing a partner.
        const bool moveA = da && da->m_bMale == 1;
        const bool moveB = db && db->m_bMale == 0;
        if ((moveA || !da) && (moveB || !db) && (da || db)) {
            m_couple.list[c][0] = m_couple.list[c][1] = gameplay::kNoCoupleSlot;
            if (da)
                PlaceCouplePartner(a, -1, c, 1);
            if (db)
                PlaceCouplePartner(b, -1, c, 0);
        }
        CreateHeartMeter(c);
    }

    // 4. The seat dancers stand where their stage dancers stand.
    for (int s = 0; s < kSlots; ++s) {
        const uint8_t k = m_nSeatToSlot[s];
        CDancer* seatDancer = m_pSeatDancer[s];
        const CDancer* d = k < kSlots ? m_pDancer[k] : nullptr;
        if (seatDancer && d)
            couplestage::Stand(seatDancer, d->m_vBasePos, d->m_fHeading);
    }
}
