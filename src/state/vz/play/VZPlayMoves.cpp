// The dance moves: the motion tables loaded with the song, a move played on a dancer and its
// companion, and the other players' moves waiting in the queue until their bar; in the family
// mode a team's move is danced by the whole side and two moves of one bar clash.
#include <algorithm>
#include <cstdio>

#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZStepTable.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "system/files/DomTable.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/MonsterHuntHandler.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"

namespace {

// Loads motion files into two stores, the fixed lists and a cache by file name, and plays them on
// dancers and their companions. LoadMotionTables has to run first, since it fills the lists and
// the step map that PlayMoveOn searches. Other players' moves wait in m_vPendingMoves until
// PlayQueuedMoves finds their bar due and hands them to PlayMove, which finds the dancer's player
// and passes both to PlayMoveOn. In the family mode each ordinary queued move is followed by
// FamilyClash, which compares the judgements noted for one bar. The state owns the loaded motions
// until ReleaseMotionTables.
constexpr const char* kVZMotionPackage = "Datas\\VZMotion.bin";
constexpr int kStepTableKind = 2;
constexpr uint8_t kNumberedDanceAction = 28;

// Loads from whatever package is current, so the caller selects it first. The caller also owns the
// returned motion and must release it; null means an empty name, no resource manager, a failed
// load or a resource of another type.
CMotion* LoadMotionFile(const std::string& name)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* loaded = resources && !name.empty() ? resources->LoadMotion(name.c_str()) : nullptr;
    auto* motion = dynamic_cast<CMotion*>(loaded);
    // A resource that is not a motion is released here, because the null returned leaves the
    // caller nothing to release.
    if (loaded && !motion)
        loaded->Release();
    return motion;
}

} // namespace

// The cache keeps ownership: callers borrow the pointer, which is valid until ReleaseMotionTables.
// The key is the name alone, so the motion package must be current at the first request for a
// name. The result can be null, for a remembered missing file as well.
CMotion* CStateGamePlay_VZ::CachedMotion(const std::string& name)
{
    if (name.empty())
        return nullptr;
    if (const auto it = m_motionCache.find(name); it != m_motionCache.end())
        return it->second;
    CMotion* motion = LoadMotionFile(name);
    if (!motion)
        VZLogWarning("CStateGamePlay_VZ::CachedMotion", ("motion not found: " + name).c_str());
    // A missing file is remembered as missing: it is not looked for again every move.
    m_motionCache[name] = motion;
    return motion;
}

// Ends the life of every motion handed out from the lists and the cache. The containers are
// emptied after the release, so a second call releases nothing twice.
void CStateGamePlay_VZ::ReleaseMotionTables()
{
    for (auto& list : m_motionLists)
        for (CMotion* m : list)
            if (m)
                m->Release();
    m_motionLists.clear();
    for (auto& [name, m] : m_motionCache)
        if (m)
            m->Release();
    m_motionCache.clear();
    m_stepMaps.Clear();
}

void CStateGamePlay_VZ::LoadMotionLists()
{
    // The old tables go first, so loading again for another song neither leaks motions nor appends
    // to the old lists.
    ReleaseMotionTables();
    SetCurrentPackage(kVZMotionPackage);
    m_motionLists.resize(vzstage::LIST_COUNT);
    for (int list = 0; list < vzstage::LIST_COUNT; ++list)
        for (const std::string& file : vzstage::MotionListFiles(list))
            m_motionLists[size_t(list)].push_back(LoadMotionFile(file));
}

void CStateGamePlay_VZ::LoadMotionTables()
{
    // The lists are loaded before the step table is checked, so special moves still work without
    // it. Ordinary moves then find no entry in the step map and are not played.
    LoadMotionLists();
    int pool = 0;
    const CDomTable* table = GetDomTable(kStepTableKind);
    if (!table || !m_pStepTable) {
        VZLogWarning("CStateGamePlay_VZ::LoadMotionTables", "no step table: no step motions");
        return;
    }
    const std::vector<std::string>* pools[4] = {&table->GetMotionList(0), &table->GetMotionList(1),
                                                &table->GetMotionList(2), &table->GetMotionList(3)};
    for (const VZStepInfo& row : m_pStepTable->GetRecords())
        m_stepMaps.Add(row.stepId, vzstage::StepMotionNames(row.stepId, row.secondName, row.keyCount, pools, pool));
}

// The pet's stage and kind turn the move index into a list and an entry, and both are checked
// against what is loaded. Null means no pet, no such entry or a file that failed to load.
const CMotion* CStateGamePlay_VZ::GetCompanionMotionList(const CPlayerInfo& player, int16_t index)
{
    const CPetInfo* pet = player.m_pCurrentPet;
    vzstage::SListEntry e;
    if (!pet || !vzstage::CompanionListEntry(pet->m_stage, pet->m_kind, index, e))
        return nullptr;
    if (e.list < 0 || size_t(e.list) >= m_motionLists.size())
        return nullptr;
    const std::vector<CMotion*>& list = m_motionLists[size_t(e.list)];
    // Only entries of the list play: a negative or too large index names none.
    return e.entry >= 0 && size_t(e.entry) < list.size() ? list[size_t(e.entry)] : nullptr;
}

const CMotion* CStateGamePlay_VZ::GetPetStepMotion(const CPlayerInfo& player, int16_t stepId)
{
    const CPetInfo* pet = player.m_pCurrentPet;
    if (!pet)
        return nullptr;
    SetCurrentPackage(kVZMotionPackage);
    // The buffer starts zeroed, so it is a valid empty string even if no name is written to it.
    // The numbered name depends on the pet's kind and is passed to PetStepFile along with the
    // step.
    char numbered[64] = {};
    CMonsterHuntHandler::GetMonsterMotionName(numbered, sizeof numbered, kNumberedDanceAction, uint32_t(pet->m_kind));
    return CachedMotion(vzstage::PetStepFile(m_stepMaps, pet->m_stage, pet->m_kind, stepId, numbered));
}

void CStateGamePlay_VZ::PlayMove(uint8_t dancer, int16_t moveId, uint8_t special, uint32_t startMs, uint8_t companionKind)
{
    if (dancer >= kSeats || !m_pDancers[dancer])
        return;
    const CPlayerInfo* player = nullptr;
    // The seat map runs from seat to dancer, so the way back is a search. It goes on past a
    // matching seat without a record, and a dancer for whom no record is found does not move.
    for (uint8_t s = 0; s < kSeats && !player; ++s)
        if (SeatToDancer(s) == dancer)
            player = SeatRecord(s);
    if (!player)
        return;
    // PlayMoveOn may load a file on first use through CachedMotion, so the package is selected
    // before the call.
    SetCurrentPackage(kVZMotionPackage);
    // Motions play at their own speed at tempo 120: a song at 150 gives a factor of 1.25, one at
    // 90 gives 0.75. Without a mode the factor is 1.
    const float factor = m_pMode ? m_pMode->GetTempo() / 120.0f : 1.0f;
    PlayMoveOn(*m_pDancers[dancer], *player, moveId, special, float(startMs), companionKind, factor);
}

void CStateGamePlay_VZ::PlayMoveOn(CDancerVZ& d, const CPlayerInfo& player, int16_t moveId, uint8_t special,
                                   float start, uint8_t companionKind, float factor)
{
    if (special) {
        // The conditional yields a temporary copy of the list, which the reference keeps alive to
        // the end of this block. Only the pointers are copied; the motions still belong to
        // m_motionLists.
        const auto& female = m_motionLists.size() > size_t(vzstage::LIST_SPECIAL_FEMALE)
                                 ? m_motionLists[vzstage::LIST_SPECIAL_FEMALE]
                                 : std::vector<CMotion*>{};
        // Move ids are signed: only 0..size - 1 name a special move.
        if (moveId < 0 || size_t(moveId) >= female.size())
            return;
        // In the pet modes a special move is danced by the player and the companion alike,
        // whatever companionKind says.
        if (IsPetMode(m_nModeByte))
            d.PlayPetMotion(player, GetCompanionMotionList(player, moveId), start, factor);
        d.PlayMotionFrom(female[size_t(moveId)], start, factor);
        return;
    }
    const auto it = m_stepMaps.step.find(moveId);
    if (it == m_stepMaps.step.end())
        return;
    const CMotion* motion = CachedMotion(it->second);
    // Kind 1 moves the companion alone, 2 moves both, and any other value the dancer alone.
    if (companionKind == 1) {
        d.PlayPetMotion(player, GetPetStepMotion(player, moveId), start, factor);
    } else if (companionKind == 2) {
        d.PlayMotionFrom(motion, start, factor);
        d.PlayPetMotion(player, GetPetStepMotion(player, moveId), start, factor);
    } else {
        d.PlayMotionFrom(motion, start, factor);
    }
}

void CStateGamePlay_VZ::PlayQueuedMoves()
{
    if (!m_pMode)
        return;
    const bool family = m_nModeByte == kFamilyMode;
    for (size_t i = 0; i < m_vPendingMoves.size(); ++i) {
        SPendingMove& m = m_vPendingMoves[i];
        if (m.done)
            continue;
        const auto start = vzstage::QueuedMoveStart(m_pMode->GetNearestBar(), m_pMode->GetCurrentBar(),
                                                     m_pMode->GetPhase(), m_pMode->GetBarLength(), m.bar, m.barOffset);
        // No start value means the move is not due yet; it stays in the queue for a later call.
        if (!start)
            continue;
        // Marked before FamilyClash runs, which would otherwise take this very move for one still
        // waiting in the bar and put off the clash.
        m.done = 1;
        // A negative start is raised to 0 before the conversion, since a negative float has no
        // defined unsigned value: -12.5 becomes 0, 37.9 becomes 37.
        const uint32_t offset = uint32_t(std::max(0.0f, *start));
        const SPendingMove move = m; // FamilyClash may look at the queue
        if (family && !move.special) {
            const int side = FamilySide(move.seat);
            // A seat outside the family table dances alone.
            for (uint8_t s = 0; s < kSeats; ++s)
                if (side >= 0 ? FamilySide(s) == side : s == move.seat)
                    PlayMove(SeatToDancer(s), move.moveId, 0, offset, 0);
            FamilyClash();
            continue;
        }
        PlayMove(SeatToDancer(move.seat), move.moveId, move.special, offset, IsPetMode(m_nModeByte) ? move.variant : 0);
    }
    // Played moves leave the queue, so that its bound counts waiting moves only.
    m_vPendingMoves.erase(std::remove_if(m_vPendingMoves.begin(), m_vPendingMoves.end(),
                                         [](const SPendingMove& m) { return m.done != 0; }),
                          m_vPendingMoves.end());
}

// Looks for two judgements of the same bar in three parallel lists, where one index means one
// judgement. The shortest length bounds the search, so lists of unequal length are not overrun.
void CStateGamePlay_VZ::FamilyClash()
{
    const size_t n = std::min({m_vOtherBar.size(), m_vOtherJudge.size(), m_vOtherSeat.size()});
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            if (i == j || m_vOtherBar[i] != m_vOtherBar[j])
                continue;
            const int16_t bar = m_vOtherBar[i];
            for (const SPendingMove& m : m_vPendingMoves)
                if (!m.done && m.bar == bar)
                    return; // the bar's other move is still to be danced
            // Grades and seats are copied out before the lists are emptied. Emptying them makes
            // sure the pair is settled only once, and a draw uses it up as well.
            const uint8_t gradeI = m_vOtherJudge[i], gradeJ = m_vOtherJudge[j];
            const uint8_t seatI = m_vOtherSeat[i], seatJ = m_vOtherSeat[j];
            m_vOtherBar.clear();
            m_vOtherJudge.clear();
            m_vOtherSeat.clear();
            if (gradeI == gradeJ)
                return; // a draw
            // The lower grade number is the better one: with 1 against 3, the seat with 3 loses.
            const bool iBetter = gradeI < gradeJ;
            const uint8_t worseGrade = iBetter ? gradeJ : gradeI;
            const uint8_t worseSeat = iBetter ? seatJ : seatI;
            const int losing = FamilySide(worseSeat);
            if (worseGrade == 0 || losing < 0)
                return;
            CMotionLib* lib = CMotionLib::Get();
            for (uint8_t s = 0; s < kSeats && lib; ++s) {
                CDancerVZ* d = SeatDancer(s);
                // The random motion goes to the losing side's other members; the seat that made
                // the worse judgement is left out.
                if (!d || s == worseSeat || FamilySide(s) != losing || !d->GetAvatar())
                    continue;
                d->GetAvatar()->PlayMotion(lib->GetRandomMotion(0, d->m_bMale), 0, true, 0, 0, -1, -1);
            }
            return;
        }
    }
}
