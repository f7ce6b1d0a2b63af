// The match stage, built when the server's round schedule (2506) arrives: life rule, effect
// pictures, the room's stage scene, one dancer per seated player (and the seat's second dancer
// the replay shows) in the formation of the room's team kind, the replay recorder with its room
// block, and the local player's dancer or the onlooker's view.
#include <cstring>
#include <ctime>

#include "2DControl/CtlByName.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/LocalTimeSource.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/ItemTargetPortrait.h"
#include "state/gameplay/replay/ReplayRoomBlock.h"
#include "state/matchplay/MatchLog.h"
#include "state/matchplay/MatchTables.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "system/base/RandomMT.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"

using plat::math::Vector3;

namespace matchstagecpp {

constexpr int kFaceSlot = 0;
constexpr int kSlot14 = 14;
constexpr int kHandSlot = 4;
// The record's item flags that mark a dancer: 0 the special state (the first mark), 8 the second
// mark, 1 the third.
constexpr int kSecondMarkFlag = 8;
constexpr int kThirdMarkFlag = 1;

// Cuts the name to 16 characters. strncpy adds no terminator when the source fills all 16, hence
// the explicit zero.
void CopyName(char (&out)[17], const char* name)
{
    std::strncpy(out, name, 16);
    out[16] = 0;
}

} // namespace matchstagecpp

// Changes the player record itself, so it must run before the avatars are built from it. Each
// banned item is replaced by the base part of the same slot.
void ApplyMatchDressRules(CPlayerInfo& p)
{
    using namespace matchstagecpp;
    if (p.m_wornItems[kFaceSlot] == 16569 || p.m_wornItems[kFaceSlot] == 16570)
        p.m_wornItems[kFaceSlot] = p.m_baseParts[kFaceSlot];
    // Slot 14 is reset for whatever item is worn there, unlike the other two slots, where only
    // certain items are replaced.
    if (p.m_wornItems[kSlot14] != 0 && p.m_wornItems[kSlot14] != kNoItem)
        p.m_wornItems[kSlot14] = p.m_baseParts[kSlot14];
    if (matchplay::IsMatchHandItem(p.m_wornItems[kHandSlot]))
        p.m_wornItems[kHandSlot] = p.m_baseParts[kHandSlot];
}

// Works out places only and creates nothing, one entry per seated player in seat order.
// BuildDancers numbers the dancers in this same order, so it also fixes the dancer indices.
std::vector<CStateGameplayMatch::SPlace> CStateGameplayMatch::PlanFormation(const CRoomSession& room, uint8_t teamKind)
{
    std::vector<SPlace> places;
    int seated = 0;
    // The count is needed before any place is given, because a solo position depends on how many
    // stand on the stage.
    for (int s = 0; s < kSeats; ++s)
        if (room.seatPlayers[s])
            ++seated;
    if (teamKind == 0) {
        // The lead seat stands in front; without a player there, the first seated player does.
        int lead = room.hostSeat < kSeats && room.seatPlayers[room.hostSeat] ? room.hostSeat : -1;
        for (int s = 0; s < kSeats && lead < 0; ++s)
            if (room.seatPlayers[s])
                lead = s;
        // Place 0 is kept for the lead and the others fill 1 and up in seat order. With seats 1, 3
        // and 5 taken and host 3, seat 3 gets place 0, seat 1 gets 1 and seat 5 gets 2.
        int next = 1;
        for (int s = 0; s < kSeats; ++s) {
            if (!room.seatPlayers[s])
                continue;
            SPlace p;
            p.seat = uint8_t(s);
            p.leader = s == lead;
            matchplay::SoloPosition(seated, s == lead ? 0 : next++, p.position);
            places.push_back(p);
        }
        return places;
    }
    // Areas are handed out in the order teams first appear by seat, not by team number. If seats
    // 0, 1 and 2 hold teams 2, 1 and 2 and areas 0 and 1 have room, team 2 takes area 0 and team 1
    // area 1.
    int areaOfTeam[4] = {-1, -1, -1, -1};
    bool areaTaken[3] = {};
    int members[4] = {};
    for (int s = 0; s < kSeats; ++s) {
        const CPlayerInfo* rec = room.seatPlayers[s];
        if (!rec)
            continue;
        // A team number above 3 is counted as team 0, which keeps it inside the four-entry arrays.
        const int team = rec->m_roomTeam <= 3 ? rec->m_roomTeam : 0;
        if (areaOfTeam[team] < 0)
            for (int a = 0; a < 3; ++a)
                if (!areaTaken[a] && matchplay::TeamAreaSize(teamKind, a) > 0) {
                    areaOfTeam[team] = a;
                    areaTaken[a] = true;
                    break;
                }
        SPlace p;
        p.seat = uint8_t(s);
        p.team = uint8_t(team);
        // A team that found no free area is placed in area 0.
        const int area = areaOfTeam[team] < 0 ? 0 : areaOfTeam[team];
        p.area = uint8_t(area);
        // The member number is taken before the count goes up, so the first member is 0 and
        // becomes the leader below. Members beyond the area's own positions get an overflow
        // position.
        const int n = members[team]++;
        if (!matchplay::TeamAreaPosition(teamKind, area, n, p.position))
            p.position = matchplay::OverflowPosition(teamKind, area, n);
        p.leader = n == 0;
        places.push_back(p);
    }
    return places;
}

// Rebuilds everything from the room. The order is binding: old dancers go first, the camera and
// leader tables are reset before BuildDancers fills them, and the recorder comes after it because
// it reads the dancers' positions.
void CStateGameplayMatch::BuildStage()
{
    if (!m_room)
        return;
    CRoomSession& room = *m_room;
    ReleaseStageDancers();
    if (m_gameMode == 0 || m_gameMode == 1 || m_gameMode == 2 || m_gameMode == 5)
        SetLifeRule(room.difficulty);

    if (CTextureMgr* textures = CTextureMgr::Get()) {
        SetCurrentPackage("Datas\\3DEft.bin");
        // Pictures already loaded are kept, so a second build loads only what is missing.
        // SetCurrentPackage must precede each group, as the names are looked up in the package
        // chosen last.
        for (int i = 0; i < 7; ++i)
            if (!m_locus[i])
                m_locus[i] = textures->LoadTexture(gameplay::kLocusTextures[i], 1, false, false);
        if (m_gameOverTex.empty()) {
            SetCurrentPackage("Datas\\effect.bin");
            textures->LoadAnimTextures("GAMEOVERMATCH\\gameover.an", &m_gameOverTex, 1, false);
        }
    }
    SetCurrentPackage("Datas\\UI.bin");
    if (CUIPicMgr* pics = CUIPicMgr::Get(); pics && m_arrowFrames.empty())
        pics->GetPic("Arrow\\arrow.an", &m_arrowFrames);

    // The scene is replaced on each build; deleting a null pointer on the first one is harmless.
    delete m_stageScene;
    m_stageScene = new CStageScene(room.sceneId);
    for (int& t : m_cameraTargets)
        t = -1;
    for (int t = 0; t < 3; ++t) {
        m_leaderSeat[t] = kNone;
        m_leaderMoves[t] = SLeaderMove{};
    }
    m_stageKind = m_roomKind;
    // In a solo room the host's seat is the first camera target, or -1 without a valid host. Team
    // rooms get their targets from the leaders in BuildDancers.
    if (m_roomKind == 0)
        m_cameraTargets[0] = room.hostSeat < kSeats ? room.hostSeat : -1;
    m_dancerCount = uint32_t(room.CountSeatedPlayers());
    m_outPlaces.clear();
    // Filled downwards from the count minus 2: four players give 2, 1, 0, and a single player
    // gives an empty list.
    for (int p = int(m_dancerCount) - 2; p >= 0; --p)
        m_outPlaces.push_back(uint8_t(p));

    BuildDancers();
    if (StageBreakMoves())
        for (CDancer* d : m_dancers)
            if (d)
                d->LoadRandomBreakingSequences();

    // The replay recorder and its room block.
    m_replay = new CReplayRecorder;
    // Played back on the clock the events were recorded on (the frames' local clock).
    m_replay->SetTimeSource(&LocalTimeSource());
    // Reset and StartRecording come before the room block and the players are added, so these land
    // in the new recording.
    m_replay->Reset(nullptr);
    m_replay->StartRecording();
    gameplay::SRoomBlockInput in;
    in.random = CRandomMT::Get().Next();
    in.scene = room.sceneId;
    in.seated = room.CountSeatedPlayers();
    in.songId = m_roundMusicId[0];
    in.localSeat = room.localSeat;
    in.level = room.difficulty;
    in.keyboard = room.keyboardPlay;
    // The show-time match is written as mode 4 whatever m_gameMode holds.
    in.gameMode = m_showTime ? 4 : uint8_t(m_gameMode);
    in.teamLayout = m_roomKind;
    std::strncpy(in.roomName, room.roomName, sizeof in.roomName - 1);
    in.scrollSpeed = room.scrollSpeedIndex;
    // The date and time as numbers from the clock, not parsed from the locale's texts.
    std::time_t t = std::time(nullptr);
    std::tm local{};
    // The reentrant form fills the local struct instead of a shared static one.
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0: 2024 is stored as 124 and becomes 24, and March
    // is 2 and becomes 3.
    in.year = local.tm_year % 100, in.month = local.tm_mon + 1, in.day = local.tm_mday;
    in.hour = local.tm_hour, in.minute = local.tm_min, in.second = local.tm_sec;
    in.msPerBeat = m_msPerBeat;
    int32_t block[gameplay::kRoomBlockWords] = {};
    gameplay::BuildRoomBlock(in, block);
    m_replay->SetRoomInfo(block);
    for (int s = 0; s < kSeats; ++s) {
        const CPlayerInfo* p = room.seatPlayers[s];
        if (!p)
            continue;
        m_replay->AddPlayer(replayplayer::FromRecord(*p), s, nullptr);
        // The stage position is taken from the seat's second dancer, which BuildDancers gave the
        // same base position as the visible one.
        if (const CDancer* d = m_seatDancers[s])
            m_replay->SetSeatValues(s, d->m_vBasePos.x, d->m_vBasePos.y, d->m_vBasePos.z);
    }

    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (root && m_stageScene->GetSceneRoot())
        root->AddChild(m_stageScene->GetSceneRoot());
    // Only the dancers in m_dancers enter the scene here; the seats' second dancers are not
    // attached.
    for (uint32_t i = 0; i < m_dancerCount && i < uint32_t(kSeats); ++i)
        if (CDancer* d = m_dancers[i]) {
            if (root && d->GetAvatar())
                root->AddChild(d->GetAvatar());
            d->StartStageEffect();
        }
    // Moves the valid targets to the front and keeps their order: -1, 4, 2 becomes 4, 2, -1. A
    // team number without players thus leaves no gap.
    int n = 0;
    int compact[3] = {-1, -1, -1};
    for (int t : m_cameraTargets)
        if (t != -1)
            compact[n++] = t;
    std::memcpy(m_cameraTargets, compact, sizeof compact);

    // A local seat outside the seat range means the player only watches. This must follow
    // BuildDancers, which fills the seat map.
    const uint8_t own = room.localSeat;
    if (own < kSeats) {
        m_isOnlooker = 0;
        m_ownDancerIndex = m_seatToDancer[own];
        // A seat without a dancer maps to kNone, which fails the range check and leaves the own
        // dancer null.
        m_ownDancer = m_ownDancerIndex < kSeats ? m_dancers[m_ownDancerIndex] : nullptr;
        if (m_ownDancer && StageBreakMoves())
            for (int i = 0; i < 3; ++i)
                m_ownDancer->m_nLevelThreshold[i] = m_showTimeThresholds[0][i];
    } else {
        m_isOnlooker = 1;
        m_ownDancer = nullptr;
        m_ownDancerIndex = kNone;
        ShowCtl("normalgame", false);
        ShowCtl("PKgame", false);
    }
    RefreshOnlookers();
}

uint32_t CStateGameplayMatch::DancerIdleCategory(const CPlayerInfo& p) const
{
    return p.m_itemFlags[0] == 1 ? 45 : 21;
}

int32_t CStateGameplayMatch::DancerTrailItem(const CPlayerInfo& p) const
{
    return p.m_handTrailItem;
}

// Creates two dancers for each place: one kept by dancer index for the stage, one kept by seat for
// the replay. m_seatToDancer links the two numberings. With seats 1 and 4 taken, the dancers are 0
// and 1, and the map sends 1 to 0 and 4 to 1.
void CStateGameplayMatch::BuildDancers()
{
    if (!m_room)
        return;
    CRoomSession& room = *m_room;
    const std::vector<SPlace> places = PlanFormation(room, m_roomKind);
    uint8_t index = 0;
    for (const SPlace& place : places) {
        CPlayerInfo* rec = room.seatPlayers[place.seat];
        // A skipped place does not use up an index, so the dancers stay without gaps.
        if (!rec || index >= kSeats)
            continue;
        CPlayerInfo& p = *rec;
        SetCurrentPackage("Datas\\Avatar.bin");
        // Comes before both avatars and the portrait, so that all of them show the adjusted
        // clothes.
        ApplyMatchDressRules(p);
        const bool special = p.m_itemFlags[0] == 1;
        CAvatarModel* a1 = CreatePlayerAvatar(p, special, true, false);
        CAvatarModel* a2 = CreatePlayerAvatar(p, special, false, false);
        if (m_gameMode == 5)
            if (auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("avttarget%d", place.seat)))
                gameplay::BuildItemTargetPortrait(*panel, p, true);
        if (CMotionLib* motions = CMotionLib::Get(); motions && a1)
            a1->PlayMotion(motions->GetRandomMotion(DancerIdleCategory(p), p.m_gender), 1, true, 0, 0, -1, -1);
        auto* d = new CDancer(p.m_gender, a1);
        auto* second = new CDancer(p.m_gender, a2);
        m_dancers[index] = d;
        m_seatDancers[place.seat] = second;
        // Both dancers get the same name, life, marks, trail and place, so the replay's dancer
        // matches the one on stage.
        for (CDancer* x : {d, second}) {
            matchstagecpp::CopyName(x->m_szName, p.m_name);
            x->m_nLifeMax = 1000;
            x->m_nLife = 1000;
            x->m_nGaugeMax = 400;
            x->m_nRecordValue[1] = 5;
            // The record's marks: the special state flies, else the second mark dances in its
            // own style; the third mark lets the companion hover.
            if (special)
                x->m_bFlying = 1;
            else if (p.m_itemFlags[matchstagecpp::kSecondMarkFlag] == 1)
                x->m_bStyleB = 1;
            if (p.m_itemFlags[matchstagecpp::kThirdMarkFlag] != 0)
                x->m_bPetHover = 1;
            gameplay::SetDancerTrail(*x, DancerTrailItem(p));
            x->BindBodyBones();
            x->m_nTeam = p.m_roomTeam;
            // When PlacesDancers says no, the base position is left as the dancer was created.
            if (PlacesDancers())
                x->m_vBasePos = place.position;
        }
        ShowDancerOverlay(index, d, place.seat == room.localSeat);
        OnDancerBuilt(place.seat, p);
        CreateExpressionBoard(place.seat, *d);
        m_groupOf[index] = p.m_playSide == 1 ? 1 : 0;
        m_areaOf[index] = place.area;
        // Team leaders are filed under the team number minus 1, so team 0 gets neither a camera
        // target nor a leader entry. In solo rooms only entry 0 is set; its camera target was
        // already chosen in BuildStage.
        if (m_roomKind != 0 && place.leader && place.team >= 1 && place.team <= 3) {
            m_cameraTargets[place.team - 1] = place.seat;
            m_leaderSeat[place.team - 1] = place.seat;
        } else if (m_roomKind == 0 && place.leader) {
            m_leaderSeat[0] = place.seat;
        }
        // Written before the index goes up, so the seat points at the dancer just built.
        m_seatToDancer[place.seat] = index;
        ++index;
    }
}

// Deletes both dancers of each seat and nulls the pointers, so a repeated call does nothing more.
// All seats are unmapped, because stale indices would otherwise point at deleted dancers.
void CStateGameplayMatch::ReleaseStageDancers()
{
    for (int i = 0; i < kSeats; ++i) {
        delete m_dancers[i];
        m_dancers[i] = nullptr;
        delete m_seatDancers[i];
        m_seatDancers[i] = nullptr;
        m_seatToDancer[i] = kNone;
    }
    // m_ownDancer only points into m_dancers, so it is cleared and not deleted a second time.
    m_ownDancer = nullptr;
    m_ownDancerIndex = kNone;
    if (m_replay) {
        m_replay->Clear();
        delete m_replay;
        m_replay = nullptr;
    }
}
