// The hunted monster of a monster-hunt room in the song state: kept from the room's hunt link,
// its two dancers built, placed and freed, the hunters' portraits, the beat of its dance, and
// its part of a replay (events 7, 37, 38, the red blink and the dance loop of the replay's
// monster).
#include "GameplayKeysFixture.h"

#include <filesystem>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/CtlByName.h"
#include "avatar/AvatarModel.h"
#include "note/replay/ReplayRecorder.h"
#include "support/files/SceneFiles.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"

namespace gameplaymonstertest {

constexpr int32_t kSpecies = 1000150;
constexpr int32_t kLife = 5000;
constexpr uint32_t kDanceSegments = 52;

class CMonsterProbe : public CStateGameplay {
public:
    using CStateGameplay::ApplyReplayEvent;
    using CStateGameplay::ShowHuntMonster;
    using CStateGameplay::m_nHuntLife;
};

// Each monster clip has its own length, so the clip a model plays tells which motion it is.
struct SClip {
    const char* word;
    float length;
};
constexpr SClip kClips[] = {{"wait", 11}, {"beatk", 25}, {"atk", 26}, {"dance", 30}};

float ClipLength(const char* word)
{
    for (const SClip& c : kClips)
        if (std::string(c.word) == word)
            return c.length;
    return -1;
}

class GameplayMonster : public gameplaykeys::GameplayKeys {
protected:
    GameplayMonster()
    {
        m_fx.room->specialMode = 2;
        const std::string root = m_fx.cwd.Path();
        std::filesystem::create_directories(root + "/Datas/PetAvatar");
        std::filesystem::create_directories(root + "/Datas/PetDance");
        std::filesystem::create_directories(root + "/Datas/petmotion");
        gameplayfixture::WriteFile(root + "/Datas/PetAvatar/1000150_shitou_one_1.hrc",
                                   fixture::WriteHrc(fixture::ThreeBoneFrames()));
        // Two beats a measure; segment k lasts k + 1 beats.
        std::vector<fixture::DpsSegment> dance;
        for (uint32_t k = 0; k < kDanceSegments; ++k) {
            fixture::DpsStep step;
            step.name = "1000150_dance.mot";
            step.value2 = 30; // the whole clip
            step.duration = 1.0f + float(k);
            dance.push_back({0, k + 3, {step}});
        }
        gameplayfixture::WriteFile(root + "/Datas/PetDance/1000150_pdance.dps", fixture::WriteDps(3, 2, dance));
        for (const SClip& c : kClips) {
            fixture::MotTrack t;
            t.matrixKeys = {{fixture::Translation(0, 0, 0), 0.0f}, {fixture::Translation(0, 1, 0), c.length}};
            gameplayfixture::WriteFile(root + "/Datas/petmotion/1000150_" + c.word + ".mot",
                                       fixture::WriteMot({t}, c.length));
        }
        CPetInfo monster;
        monster.m_kind = kSpecies;
        monster.m_stage = 1;
        m_fx.room->huntLink.SetMonster(monster, kLife);
    }
    ~GameplayMonster() override
    {
        // The state goes first: its dancers stand in this test's scene.
        delete m_fx.current;
        m_fx.current = nullptr;
        m_fx.room->huntLink.ClearMonster();
    }

    CMonsterProbe* Hunt(std::vector<int> seats)
    {
        const int local = seats.empty() ? -1 : seats[0];
        return Enter<CMonsterProbe>(std::move(seats), local);
    }
    // The length of the clip a model plays (-1 none).
    static float Playing(CAvatarModel* model)
    {
        CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr;
        CAnimController* c = skeleton ? skeleton->GetAnimController() : nullptr;
        return c && c->GetMotion() ? c->GetMotion()->GetLength() : -1.0f;
    }
    // On the stage: in the scene root's own list (a removed node keeps its parent field).
    static bool OnRoot(CAvatarModel* model)
    {
        CSceneMgr* scene = CSceneMgr::Get();
        for (CSceneNode* c = scene ? scene->GetRoot()->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
            if (c == model)
                return true;
        return false;
    }

    CMotionLib m_motions;
    CSceneMgr m_scene;
    CCameraMgr m_cameras;
    CMonsterHuntMgr m_hunt;
};

TEST_F(GameplayMonster, BuiltAndPlacedForOneTwoAndFourHunters)
{
    for (const std::vector<int>& seats : {std::vector<int>{0}, {0, 1}, {0, 1, 2, 3}}) {
        CMonsterProbe* st = Hunt(seats);
        // The state keeps its own copy of the room's monster.
        ASSERT_NE(st->HuntPetRecord(), nullptr);
        EXPECT_NE(st->HuntPetRecord(), m_fx.room->huntLink.GetMonster());
        EXPECT_EQ(st->HuntPetRecord()->m_kind, kSpecies);
        EXPECT_EQ(st->m_nHuntLife, kLife);
        for (CDancer* d : {st->GetHuntDancer(), st->GetHuntDancer2()}) {
            ASSERT_NE(d, nullptr) << seats.size();
            EXPECT_EQ(d->m_vBasePos, plat::math::Vector3(30, 0, 100));
            EXPECT_NE(d->GetAvatar(), nullptr);
            EXPECT_NE(d->GetCompanion(), nullptr);
            // Growth stage 1: the stage's standing clip, looped.
            EXPECT_FLOAT_EQ(Playing(d->GetCompanion()), ClipLength("wait"));
        }
        EXPECT_EQ(st->GetHuntDancer()->m_nLife, kLife);
        EXPECT_EQ(st->GetHuntDancer()->m_nLifeMax, kLife);
        EXPECT_NE(st->GetHuntDancer()->GetHunterPanel(), nullptr);
        EXPECT_NE(st->GetHuntDancer()->GetHunterBadge(2), nullptr);
        // The replay keeps the monster beside the hunters.
        EXPECT_EQ(st->GetReplayRecorder()->GetSharedPet().petId, uint32_t(kSpecies));
        EXPECT_EQ(st->GetReplayRecorder()->GetSharedPet().petByte, 1);
        EXPECT_EQ(st->GetReplayRecorder()->GetPlayerCount(), int(seats.size()));
        // Each hunter's portrait: the seat's avatar, framed close, playing show motion 3.
        for (int seat = 0; seat < 6; ++seat) {
            auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("playeravt%d", seat));
            ASSERT_NE(panel, nullptr);
            const bool seated = seat < int(seats.size());
            EXPECT_EQ(panel->m_pMain != nullptr, seated) << seat;
            if (!seated)
                continue;
            EXPECT_EQ(panel->m_bMale, seat & 1);
            EXPECT_FLOAT_EQ(panel->m_fFrameScale, 3.8f);
            EXPECT_FLOAT_EQ(panel->m_vFramePos[1], -40.0f);
            EXPECT_FLOAT_EQ(panel->m_vFramePos[2], 60.0f);
            EXPECT_EQ(panel->m_nViewMode, 2);
            EXPECT_EQ(panel->m_nMotion, 3);
        }
        // A hunter holding a catch ball: the portrait dresses a copy, the seat's record keeps its
        // hand prop.
        CPlayerInfo& hunter = *m_fx.room->seatPlayers[0];
        hunter.m_hunterItem = 101033;
        const int32_t prop = hunter.m_wornItems[4];
        auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(GetCtlByNumber("playeravt%d", 0));
        const CAvatarModel* before = panel->m_pMain;
        st->BuildHunterPortrait(0, hunter);
        EXPECT_NE(panel->m_pMain, before);
        EXPECT_EQ(hunter.m_wornItems[4], prop);
    }
}

TEST_F(GameplayMonster, LeavingFreesTheMonsterAndItsCameraListener)
{
    CMonsterProbe* st = Hunt({0, 1});
    int others = 0;
    m_cameras.listeners.push_back([&others](uint32_t) { ++others; });
    st->RegisterHuntCameraListener();
    ASSERT_EQ(m_cameras.listeners.size(), 2u);
    st->ShowHuntMonster();
    ASSERT_TRUE(OnRoot(st->GetHuntDancer()->GetCompanion()));
    CSceneNode* root = m_scene.GetRoot();
    st->Leave();
    EXPECT_EQ(st->GetHuntDancer(), nullptr);
    EXPECT_EQ(st->GetHuntDancer2(), nullptr);
    EXPECT_EQ(st->HuntPetRecord(), nullptr);
    EXPECT_EQ(st->HuntDanceSeq(), nullptr);
    for (CSceneNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
        EXPECT_EQ(dynamic_cast<CAvatarModel*>(c), nullptr);
    // Only the hunt's own listener went; the others still hear the tracks.
    ASSERT_EQ(m_cameras.listeners.size(), 1u);
    m_cameras.listeners[0](0);
    EXPECT_EQ(others, 1);
    // The room keeps its monster for the next song.
    EXPECT_NE(m_fx.room->huntLink.GetMonster(), nullptr);
}

TEST_F(GameplayMonster, WithoutAMonsterTheHuntHasNone)
{
    m_fx.room->huntLink.ClearMonster();
    CMonsterProbe* st = Hunt({0});
    EXPECT_EQ(st->HuntPetRecord(), nullptr);
    EXPECT_EQ(st->GetHuntDancer(), nullptr);
    EXPECT_EQ(st->GetHuntDancer2(), nullptr);
    EXPECT_EQ(st->HuntDanceSeq(), nullptr);
    EXPECT_EQ(st->HuntMsPerBeat(), 0);
    EXPECT_EQ(st->GetReplayRecorder()->GetSharedPet().petId, 0u);
    // The monster's steps find nothing to move.
    st->SetupReplayMonster();
    st->StepReplayMonster();
    st->ApplyReplayMonsterEvent(37);
    EXPECT_FALSE(st->ReplayMonsterBlinks());
}

TEST_F(GameplayMonster, DancePacedByItsOwnBeat)
{
    CMonsterProbe* st = Hunt({0, 1});
    ASSERT_NE(st->HuntDanceSeq(), nullptr);
    EXPECT_EQ(st->HuntDanceSeq()->GetSegmentCount(), kDanceSegments);
    // 8 s over 4 measures: the song's four-beat measures give 500 ms a beat, the monster's two-beat
    // measures 1000 ms; its first segment is 3 beats long.
    EXPECT_EQ(st->MsPerBeat(), 500);
    EXPECT_EQ(st->HuntMsPerBeat(), 1000);
    EXPECT_EQ(st->HuntSegmentMs(), 3000);
    // Play begins with the monster's segment 4.
    st->StartMonsterLoop();
    EXPECT_EQ(st->GetHuntDancer()->m_pPetDanceSeq, st->HuntDanceSeq()->GetSegment(4));
}

TEST_F(GameplayMonster, ReplayMonsterTakesTheStage)
{
    CMonsterProbe* st = Hunt({0, 1});
    st->ShowHuntMonster();
    CDancer* replay = st->GetHuntDancer2();
    st->SetupReplayMonster();
    EXPECT_FALSE(OnRoot(st->GetHuntDancer()->GetCompanion()));
    EXPECT_TRUE(OnRoot(replay->GetCompanion()));
    EXPECT_EQ(replay->m_pPetDanceSeq, st->HuntDanceSeq()->GetSegment(4));
    EXPECT_FALSE(st->ReplayMonsterBlinks());
    EXPECT_FALSE(st->ReplayMonsterTinted());
    // A second set-up links it once.
    st->SetupReplayMonster();
    int linked = 0;
    for (CSceneNode* c = m_scene.GetRoot()->GetFirstChild(); c; c = c->GetNextSibling())
        linked += c == replay->GetCompanion();
    EXPECT_EQ(linked, 1);
}

TEST_F(GameplayMonster, ReplayEventsAndTheRedBlink)
{
    CMonsterProbe* st = Hunt({0});
    st->SetupReplayMonster();
    CAvatarModel* monster = st->GetHuntDancer2()->GetCompanion();
    auto event = [&](int kind) {
        SReplayEvent e;
        e.seat = 255;
        e.kind = kind;
        st->ApplyReplayEvent(e);
    };
    // 37: the monster lives: motion 25 and the blink starts on red.
    event(37);
    EXPECT_FLOAT_EQ(Playing(monster), ClipLength("beatk"));
    EXPECT_TRUE(st->ReplayMonsterBlinks());
    EXPECT_TRUE(st->ReplayMonsterTinted());
    // While the motion plays the red toggles every 100 ms.
    const bool expected[] = {false, true, false, true};
    for (bool tinted : expected) {
        m_fx.clock->now += 99;
        st->StepReplayMonster();
        EXPECT_NE(st->ReplayMonsterTinted(), tinted);
        m_fx.clock->now += 1;
        st->StepReplayMonster();
        EXPECT_EQ(st->ReplayMonsterTinted(), tinted);
    }
    // 38: the counter-attack, motion 26.
    event(38);
    EXPECT_FLOAT_EQ(Playing(monster), ClipLength("atk"));
    // 7: the song's end: motion 0, no red any more, and the replay is over.
    event(7);
    EXPECT_FLOAT_EQ(Playing(monster), ClipLength("wait"));
    EXPECT_FALSE(st->ReplayMonsterBlinks());
    EXPECT_FALSE(st->ReplayMonsterTinted());
    EXPECT_EQ(st->ReplayStep(), 4);
}

TEST_F(GameplayMonster, ReplayDanceLoopsFromFiftyBackToFive)
{
    CMonsterProbe* st = Hunt({0});
    st->SetupReplayMonster();
    CDancer* replay = st->GetHuntDancer2();
    CAvatarModel* monster = replay->GetCompanion();
    CAnimController* controller = monster->GetSkeleton()->GetAnimController();
    // A clip's first frame, then past its end.
    auto finish = [controller] {
        controller->Advance(0.0f);
        controller->Advance(1e6f);
    };
    ASSERT_FLOAT_EQ(Playing(monster), ClipLength("dance"));
    st->StepReplayMonster();
    EXPECT_EQ(st->ReplayMonsterSegment(), 4); // still dancing
    uint32_t expected = 4;
    for (int step = 0; step < 60; ++step) {
        expected = expected + 1 > 50 ? 5 : expected + 1;
        finish();
        st->StepReplayMonster();
        ASSERT_EQ(st->ReplayMonsterSegment(), int32_t(expected)) << step;
        EXPECT_EQ(replay->m_pPetDanceSeq, st->HuntDanceSeq()->GetSegment(expected));
    }
    // A reaction ends with the dance that follows it: the blink stops and the red goes.
    st->ApplyReplayMonsterEvent(37);
    ASSERT_TRUE(st->ReplayMonsterBlinks());
    st->StepReplayMonster();
    EXPECT_TRUE(st->ReplayMonsterBlinks()); // motion 25 still plays
    finish();
    st->StepReplayMonster();
    EXPECT_FALSE(st->ReplayMonsterBlinks());
    EXPECT_FALSE(st->ReplayMonsterTinted());
}

TEST(HuntLink, KeepsACopyOfTheMonster)
{
    CHuntLink link;
    EXPECT_EQ(link.GetMonster(), nullptr);
    EXPECT_EQ(link.GetMonsterLife(), 0);
    CPetInfo pet;
    pet.m_kind = kSpecies;
    link.SetMonster(pet, 700);
    pet.m_kind = 1;
    ASSERT_NE(link.GetMonster(), nullptr);
    EXPECT_EQ(link.GetMonster()->m_kind, kSpecies);
    EXPECT_EQ(link.GetMonsterLife(), 700);
    link.ClearMonster();
    EXPECT_EQ(link.GetMonster(), nullptr);
    EXPECT_EQ(link.GetMonsterLife(), 0);
}

} // namespace gameplaymonstertest
