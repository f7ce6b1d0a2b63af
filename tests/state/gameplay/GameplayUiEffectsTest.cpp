// The song screen's presentation reactions to the note engine and to its own finished effects:
// the chains of finished screen effects over our layouts, the pet show's framing, the partner
// section's and the move-up judgement's 3D effects, the move-up report with its level change,
// the angel token's stage marks, the new-lean hints and the paused game song at play start.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "platform/clock/NormalTimer.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/StateGameplay.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "support/CloseQuestion.h"
#include "support/FakeNetHandler.h"
#include "support/HeadlessClientEnv.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "system/WindowWnd.h"
#include "support/LoginFixture.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "platform/audio/Mixer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "sound/SoundChannel.h"
#include "support/files/AudioFixtures.h"

namespace gameplayuieffects {

using Bytes = std::vector<uint8_t>;
using plat::math::Vector3;

class CProbe : public CStateGameplay {
public:
    using CStateGameplay::m_bAwardStage;
    using CStateGameplay::m_bOnlooker;
    using CStateGameplay::m_bPlayStarted;
    using CStateGameplay::m_nBonusScore;
    using CStateGameplay::m_nComboCount;
    using CStateGameplay::m_nGameMode;
    using CStateGameplay::m_nKeyStyle;
    using CStateGameplay::m_nLevelThreshold;
    using CStateGameplay::m_nMoveUpJudgeCount;
    using CStateGameplay::m_nReportCount;
    using CStateGameplay::m_nSpecialMode;
    using CStateGameplay::m_nStartValue;
    using CStateGameplay::m_pNoteTrack;
};

class UiEffects : public gameplayfixture::StateTest {
protected:
    UiEffects()
    {
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
        m_fx.options->SetPlayerEffect(true);
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 1});
        CPlayerInfo me;
        std::snprintf(me.m_name, sizeof me.m_name, "%s", "P0");
        m_fx.players->AddOrUpdatePlayer(me, true, false);
    }
    ~UiEffects() override
    {
        if (CPlayerInfo* own = Own()) {
            own->m_pCurrentPet = nullptr;
            delete own->m_pBaby;
            own->m_pBaby = nullptr;
        }
        GetStateServices().playEffect = nullptr;
    }
    CPlayerInfo* Own() { return m_fx.players->GetOwnInfo(); }

    // Loads the song and runs 50 ms frames until the state is ready: screen, note engine and
    // dancers in place.
    CProbe* EnterReady()
    {
        CProbe* st = StateTest::EnterReady<CProbe>();
        ClearSent();
        m_sounds.clear();
        return st;
    }
    // The screen alone, for the modes whose songs the fixture does not hold.
    CProbe* BuildScreen()
    {
        auto* st = new CProbe;
        m_fx.Enter(st);
        return st;
    }
    static uint32_t GameClock(uint32_t fallback)
    {
        CInstanceMgr* instance = CInstanceMgr::Get();
        INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
        return timer ? timer->GetTime() : fallback;
    }
    // Every listened effect stopped, so that a test sees only what the handler starts.
    static void StopListened(const CStateGameplay& st)
    {
        for (Ctl2D::CEftBase* e : st.Screen().endListened)
            e->m_running = 0;
    }
    // The effect's end list raised as the effect raises it when its passes are done.
    static void Finish(const char* name)
    {
        Ctl2D::CEftBase* e = gameplay::FindEffect(name);
        ASSERT_NE(e, nullptr) << name;
        Ctl2D::InvokeEffectDelegates(e->EndList(), e);
    }
    static void ExpectEffect(const CEffectInstance& e, int id, const Vector3& pos, const Vector3& rot,
                             const Vector3& size, const std::string& what)
    {
        EXPECT_EQ(e.GetEffectId(), id) << what;
        EXPECT_FLOAT_EQ(e.GetPosition().x, pos.x) << what;
        EXPECT_FLOAT_EQ(e.GetPosition().y, pos.y) << what;
        EXPECT_FLOAT_EQ(e.GetPosition().z, pos.z) << what;
        EXPECT_FLOAT_EQ(e.GetRotation().x, rot.x) << what;
        EXPECT_FLOAT_EQ(e.GetRotation().y, rot.y) << what;
        EXPECT_FLOAT_EQ(e.GetRotation().z, rot.z) << what;
        EXPECT_FLOAT_EQ(e.GetScale().x, size.x) << what;
        EXPECT_FLOAT_EQ(e.GetScale().y, size.y) << what;
        EXPECT_FLOAT_EQ(e.GetScale().z, size.z) << what;
    }

    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    std::vector<int> m_sounds;
};

// Finished effects chain by the room's mode: the tilted show-time title, the item battle's
// opening (only in its first five seconds, never from its first move or first scale) and the
// award stage's crows.
TEST_F(UiEffects, FinishedEffectsChain)
{
    enum EMode { SHOW_TIME_TILTED, SHOW_TIME_FLAT, ITEM_BATTLE, ITEM_BATTLE_LATE, AWARD, NO_AWARD };
    struct SRow {
        EMode mode;
        const char* finished;
        std::vector<const char*> started;
        const char* hidden; // a control the end hides (null: none)
    } rows[] = {
        {SHOW_TIME_TILTED, "TransShowTimeLean1", {"TransShowTimeLean2"}, nullptr},
        {SHOW_TIME_TILTED, "TransShowTimeLean2", {"CirShowTimeLean1"}, nullptr},
        {SHOW_TIME_TILTED, "CirShowTimeLean1", {"CirShowTimeLean2"}, nullptr},
        {SHOW_TIME_TILTED, "CirShowTimeLean2", {"CirShowTimeLean3"}, nullptr},
        {SHOW_TIME_TILTED, "CirShowTimeLean3", {}, nullptr},
        {SHOW_TIME_FLAT, "TransShowTimeLean1", {}, nullptr},
        {ITEM_BATTLE, "ScaleItem2", {"ScaleItem3"}, nullptr},
        {ITEM_BATTLE, "ScaleItem3", {"ScaleItem4"}, nullptr},
        {ITEM_BATTLE, "TransItemBattle2", {}, "ItemBattle"},
        {ITEM_BATTLE, "ScaleItemStar3", {"ScaleItemStar13"}, nullptr},
        {ITEM_BATTLE, "ScaleItemStar13", {"ScaleItemStar23"}, nullptr},
        {ITEM_BATTLE, "ScaleItemStar23", {"ScaleItemStar13"}, nullptr},
        {ITEM_BATTLE, "ScaleItem1", {}, nullptr},
        {ITEM_BATTLE, "TransItemBattle1", {}, nullptr},
        {ITEM_BATTLE_LATE, "ScaleItem2", {}, nullptr},
        {AWARD, "WuyaStart2", {}, "WinWuya2"},
        {NO_AWARD, "WuyaStart2", {}, nullptr},
    };
    GameplayRoomValues().eventValue = 1; // the gift windows with their crows
    for (const SRow& row : rows) {
        const std::string what = std::string(row.finished) + " in mode " + std::to_string(int(row.mode));
        const bool showTime = row.mode == SHOW_TIME_TILTED || row.mode == SHOW_TIME_FLAT;
        const bool items = row.mode == ITEM_BATTLE || row.mode == ITEM_BATTLE_LATE;
        m_fx.room->showTime = showTime ? 1 : 0;
        m_fx.room->gameMode = items ? 5 : 0;
        m_fx.options->SetNoteView(row.mode == SHOW_TIME_FLAT ? 0 : 1);
        CProbe* st = EnterReady();
        ASSERT_FALSE(st->Screen().endListened.empty()) << what;
        st->m_nStartValue = GameClock(m_fx.clock->now) - (row.mode == ITEM_BATTLE_LATE ? 5001 : 1000);
        st->m_bAwardStage = row.mode == AWARD ? 1 : 0;
        StopListened(*st);
        if (row.mode == AWARD || row.mode == NO_AWARD)
            gameplay::Show("WinWuya2");
        if (row.hidden)
            gameplay::Show(row.hidden);
        CNewNote* note = st->GetNoteTrack()->GetNote();
        ASSERT_NE(note, nullptr);

        Finish(row.finished);

        std::vector<const char*> running;
        for (Ctl2D::CEftBase* e : st->Screen().endListened)
            if (e->IsRunning())
                running.push_back(e->GetName().c_str());
        ASSERT_EQ(running.size(), row.started.size()) << what;
        for (size_t i = 0; i < running.size(); ++i) {
            EXPECT_STREQ(running[i], row.started[i]) << what;
            EXPECT_EQ(gameplay::FindEffect(row.started[i])->GetStartTime(), 0u) << what;
        }
        if (row.hidden)
            EXPECT_FALSE(gameplay::Shown(row.hidden)) << what;
        if (row.mode == NO_AWARD)
            EXPECT_TRUE(gameplay::Shown("WinWuya2")) << what;
        // The item battle marks its three item slots ready at every finished effect; the lanes'
        // key-held flags are left to the keys.
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(note->IsItemSlotActive(slot), items) << what << " slot " << slot;
            EXPECT_FALSE(note->IsLaneHeld(slot)) << what << " slot " << slot;
        }
    }
}

// The pet show's framing by species and growth stage: the frame's height and scale and the
// model's scale; the screen's pet show gets it when it shows a pet.
TEST_F(UiEffects, PetShowFraming)
{
    struct SRow {
        int32_t species;
        uint8_t stage;
        float y, frame, model;
    } rows[] = {
        {1000005, 0, 0, 2.0f, 2.5f},     {1000122, 1, 0, 2.0f, 2.5f},     {1000123, 2, 0, 2.0f, 1.5f},
        {1000122, 3, 0, 2.0f, 1.0f},     {1000123, 0, 0, 2.0f, 2.5f},     {1000125, 2, 0, 2.0f, 1.5f},
        {1000137, 0, -140, 2.0f, 2.0f},  {1000138, 0, -120, 2.0f, 2.0f},  {1000139, 1, -120, 2.0f, 2.0f},
        {1000140, 0, -160, 2.0f, 2.0f},  {1000145, 0, -20, 1.0f, 4.0f},   {1000157, 0, -20, 1.0f, 4.0f},
        {1000158, 0, -30, 1.0f, 2.4f},   {1000159, 0, -30, 1.0f, 2.4f},   {1000165, 0, -26, 1.0f, 3.6f},
        {1000166, 0, -26, 1.0f, 3.6f},   {1000167, 0, -20, 0.8f, 2.4f},   {1000168, 0, 0, 2.0f, 2.5f},
    };
    CPetInfo pet{};
    pet.m_kind = 1000137;
    Own()->m_pCurrentPet = &pet;
    CProbe* st = BuildScreen();
    Ctl2D::CCtlAvtShow* show = st->Screen().overlays.petShow;
    ASSERT_NE(show, nullptr);
    // Built with the pet: framed at once.
    EXPECT_FLOAT_EQ(show->m_vFramePos[1], -140.0f);
    EXPECT_FLOAT_EQ(show->m_fFrameScale, 2.0f);

    show->SetAvatarWithWings(new CAvatarModel(nullptr));
    ASSERT_NE(show->m_pMain, nullptr);
    for (const SRow& row : rows) {
        pet.m_kind = row.species;
        pet.m_stage = row.stage;
        show->m_vFramePos[0] = show->m_vFramePos[2] = 7.0f;
        st->SetupPetShow(show, &pet);
        const std::string what = std::to_string(row.species) + " stage " + std::to_string(row.stage);
        EXPECT_FLOAT_EQ(show->m_vFramePos[0], 0.0f) << what;
        EXPECT_FLOAT_EQ(show->m_vFramePos[1], row.y) << what;
        EXPECT_FLOAT_EQ(show->m_vFramePos[2], 0.0f) << what;
        EXPECT_FLOAT_EQ(show->m_fFrameScale, row.frame) << what;
        EXPECT_FLOAT_EQ(show->m_pMain->localScale.x, row.model) << what;
        EXPECT_FLOAT_EQ(show->m_pMain->localScale.z, row.model) << what;
    }
    // Without a show or a pet nothing changes.
    show->m_fFrameScale = 5.0f;
    st->SetupPetShow(show, nullptr);
    st->SetupPetShow(nullptr, &pet);
    EXPECT_FLOAT_EQ(show->m_fFrameScale, 5.0f);
}

// The partner section plays two pairs of effects beside the note panel by note view and panel
// position, and stops them when it ends.
TEST_F(UiEffects, PartnerSectionEffects)
{
    struct SEffect {
        int id;
        Vector3 pos, rot;
    };
    struct SRow {
        uint8_t view, pad;
        Vector3 size;
        std::vector<SEffect> effects;
    } rows[] = {
        {1, 0, {100, 210, 150},
         {{226, {275, -500, 0}, {90, 0, 0}}, {226, {-305, -500, 0}, {90, 0, -1.2f}},
          {228, {275, -500, 0}, {90, 0, 180}}, {228, {-305, -500, 0}, {90, 0, -1.2f}}}},
        {0, 0, {70, 70, 70},
         {{226, {-520, -400, 0}, {0, 0, 0}}, {226, {-100, -400, 0}, {0, 0, 0}}, {228, {-520, -400, 0}, {0, 0, 180}},
          {228, {-100, -400, 0}, {0, 0, 0}}}},
        {2, 1, {70, 70, 70},
         {{226, {-225, -400, 0}, {0, 0, 0}}, {226, {205, -400, 0}, {0, 0, 0}}, {228, {-225, -400, 0}, {0, 0, 180}},
          {228, {205, -400, 0}, {0, 0, 0}}}},
        {3, 0, {}, {}},
    };
    CProbe* st = EnterReady();
    for (const SRow& row : rows) {
        m_fx.options->SetNoteView(row.view);
        m_fx.options->SetNotePadPos(row.pad);
        const uint8_t on = 1, off = 0;
        st->OnPartnerSection(&on);
        for (int i = 0; i < 4; ++i) {
            const std::string what = "view " + std::to_string(row.view) + " effect " + std::to_string(i);
            if (row.effects.empty())
                EXPECT_EQ(st->PartnerEffect(i).GetEffectId(), -1) << what;
            else
                ExpectEffect(st->PartnerEffect(i), row.effects[i].id, row.effects[i].pos, row.effects[i].rot,
                             row.size, what);
        }
        st->OnPartnerSection(&off);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(st->PartnerEffect(i).IsStopped());
    }
}

// A move-up judgement: a good code plays the hit effect, every judgement is counted and
// reported; the report's bytes, the level change with its effect and sound, and the panel's
// level band.
TEST_F(UiEffects, MoveUpJudgementReportsAndLevels)
{
    CProbe* st = EnterReady();
    CDancer* me = st->GetMyDancer();
    ASSERT_NE(me, nullptr);
    const int32_t thresholds[3] = {50, 100, 150};
    std::memcpy(st->m_nLevelThreshold, thresholds, sizeof thresholds);
    std::memcpy(me->m_nLevelThreshold, thresholds, sizeof thresholds);

    // The bytes: value, good share flag (4 of 5 is 80 %), the four counts, combo, level, bonus,
    // code.
    me->m_nLevel = 40;
    me->m_nCombo = 12;
    st->m_nBonusScore = 9;
    const uint16_t counts[4] = {3, 1, 1, 0};
    std::memcpy(st->m_nReportCount, counts, sizeof counts);
    st->SendMoveUpReport(7, 4);
    EXPECT_EQ(Sent(CStateGameplay::kMsgMoveUpReport),
              (std::vector<Bytes>{{0x07, 0, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0x01, 0, 0x01, 0, 0x00, 0, 0x0C, 0, 0, 0,
                                   0x28, 0, 0, 0, 0x09, 0, 0, 0, 0x04}}));
    // 4 - 1 x 15: the level value falls to 29; the counts are cleared.
    EXPECT_EQ(me->m_nLevel, 29);
    EXPECT_EQ(st->m_nReportCount[0] + st->m_nReportCount[1] + st->m_nReportCount[2] + st->m_nReportCount[3], 0);

    // Rows: level before, counts, level after, level effect (-1 none), sound 199.
    struct SRow {
        int32_t level;
        uint16_t counts[4];
        int32_t after;
        int effect;
        uint8_t flag;
    } rows[] = {
        {45, {5, 0, 0, 0}, 50, 54, 1},     {95, {3, 2, 0, 0}, 100, 56, 1}, {149, {1, 0, 0, 0}, 150, 57, 1},
        {150, {0, 0, 0, 1}, 50, -1, 0},    {150, {9, 0, 0, 0}, 150, -1, 1}, {60, {0, 0, 0, 0}, 60, -1, 1},
        {60, {3, 0, 1, 0}, 48, -1, 0},
    };
    for (const SRow& row : rows) {
        const std::string what = "level " + std::to_string(row.level);
        m_net->m_sent.clear();
        m_sounds.clear();
        me->m_nLevel = row.level;
        std::memcpy(st->m_nReportCount, row.counts, sizeof row.counts);
        st->SendMoveUpReport(0, 3);
        EXPECT_EQ(me->m_nLevel, row.after) << what;
        const std::vector<Bytes> sent = Sent(CStateGameplay::kMsgMoveUpReport);
        ASSERT_EQ(sent.size(), 1u) << what;
        EXPECT_EQ(sent[0][4], row.flag) << what;
        if (row.effect >= 0) {
            ExpectEffect(st->LevelUpEffect(), row.effect, {-25, -250, 0}, {0, 0, 0}, {200, 200, 200}, what);
            EXPECT_EQ(m_sounds, std::vector<int>{199}) << what;
        } else {
            EXPECT_TRUE(m_sounds.empty()) << what;
        }
    }

    // The seven-lane room reports on 4106; the key style 3 panel shows the level band.
    GameplayRoomValues().plimoFlag = 2;
    st->m_nKeyStyle = 3;
    struct SBand {
        int32_t level;
        int band;
    } bands[] = {{150, 3}, {149, 2}, {100, 2}, {99, 1}, {50, 1}, {49, 0}};
    CNewNote* note = st->GetNoteTrack()->GetNote();
    for (const SBand& b : bands) {
        m_net->m_sent.clear();
        me->m_nLevel = b.level;
        st->SendMoveUpReport(0, 4);
        EXPECT_EQ(note->GetMoveUpLevel(), b.band) << b.level;
        EXPECT_EQ(Sent(CStateGameplay::kMsgMoveUpReportPlimo).size(), 1u);
    }
    GameplayRoomValues().plimoFlag = 0;

    // The judgement itself: code 3 marks the hit and plays effect 53, counts and reports.
    m_net->m_sent.clear();
    const int32_t judged = st->m_nMoveUpJudgeCount;
    st->OnMoveUpJudge(11, 3);
    ExpectEffect(st->MoveUpEffect(), 53, {-25, -90, 0}, {0, 0, 0}, {25, 25, 25}, "move-up hit");
    EXPECT_EQ(st->m_nMoveUpJudgeCount, judged + 1);
    ASSERT_EQ(Sent(CStateGameplay::kMsgMoveUpReport).size(), 1u);
    EXPECT_EQ(Sent(CStateGameplay::kMsgMoveUpReport)[0][0], 11);

    // No report while the results dialog is missing the dancer's life, for onlookers, or without
    // a connection; the judgement is still counted.
    m_net->m_sent.clear();
    me->m_bLifeLocked = 1;
    st->OnMoveUpJudge(1, 4);
    me->m_bLifeLocked = 0;
    st->m_bOnlooker = 1;
    st->SendMoveUpReport(1, 4);
    st->m_bOnlooker = 0;
    m_net->SetConnected(false);
    st->SendMoveUpReport(1, 4);
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(st->m_nMoveUpJudgeCount, judged + 2);
}

// The pet's reaction to a move-up judgement names its motion package while the show records it;
// the package current before stays current.
TEST_F(UiEffects, MoveUpPetReactionKeepsThePackage)
{
    CPetInfo pet{};
    pet.m_kind = 1000122;
    pet.m_stage = 2;
    Own()->m_pCurrentPet = &pet;
    CProbe* st = EnterReady();
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_fx.Ctl("PetShow"));
    ASSERT_NE(show, nullptr);
    SetCurrentPackage("Datas\\UI.bin");
    st->m_nComboCount = 4;
    st->GetMyDancer()->m_nCombo = 0;
    st->OnMoveUpJudge(0, 5);
    EXPECT_EQ(show->m_nPetSituation, 0);
    EXPECT_EQ(show->m_nPetStage, 2);
    std::string package;
    ASSERT_TRUE(GetCurrentPackage(package));
    EXPECT_EQ(package, "Datas\\UI.bin");
    st->OnMoveUpJudge(0, 1);
    EXPECT_EQ(show->m_nPetSituation, 7);
}

// The angel token marks the room's angel stage only with the server's mode 3, in a plain room
// or game mode 2, with the angel switch on.
TEST_F(UiEffects, AngelTokenMarksTheStage)
{
    struct SRow {
        int32_t serverMode;
        uint8_t gameMode, angelSwitch, stage;
        uint8_t start, end;
    } rows[] = {
        {3, 0, 1, 1, 1, 0}, {3, 0, 1, 2, 0, 1}, {3, 0, 1, 3, 0, 1}, {3, 2, 1, 1, 1, 0}, {3, 0, 1, 4, 0, 0},
        {2, 0, 1, 1, 0, 0}, {3, 0, 0, 1, 0, 0}, {3, 1, 1, 1, 0, 0},
    };
    CProbe* st = EnterReady();
    for (const SRow& row : rows) {
        m_net->m_sent.clear();
        st->m_nGameMode = row.gameMode;
        m_fx.options->SetServerMode(row.serverMode);
        m_fx.room->angelSwitch = row.angelSwitch;
        m_fx.room->angelStage = row.stage;
        m_fx.room->angelStart = m_fx.room->angelEnd = 0;
        st->OnAngelToken();
        const std::string what = "mode " + std::to_string(row.serverMode) + " game " + std::to_string(row.gameMode) +
                                 " stage " + std::to_string(row.stage);
        EXPECT_EQ(m_fx.room->angelStart, row.start) << what;
        EXPECT_EQ(m_fx.room->angelEnd, row.end) << what;
        EXPECT_EQ(Sent(57023).size(), 1u) << what;
    }
    m_fx.options->SetServerMode(0);
}

// The new-lean hints: the engine's lists reach the reactions only in the new-lean mode; the hint
// kind picks the two effects an arrival plays; the key hints place the shift key.
TEST_F(UiEffects, NewLeanHints)
{
    m_fx.room->specialMode = 4;
    m_fx.room->keyStyle = 7;
    CProbe* st = BuildScreen();
    Ctl2D::CCtlBase* key = st->Screen().panels.keyShift;
    ASSERT_NE(key, nullptr);
    auto track = std::make_unique<CNoteTrack>();
    track->CreateNote();
    CNewNote& note = *track->GetNote();
    st->RegisterLeanHints(note);
    ASSERT_EQ(note.panelListeners.size(), 1u);

    struct SShow {
        uint8_t view;
        int kind;
        int first, second;
    } shows[] = {{0, 1, 172, 167}, {2, 3, 171, 166}, {1, 2, 170, 165}, {1, 4, 170, 165}, {0, 8, -1, -1}};
    for (const SShow& s : shows) {
        m_fx.options->SetNoteView(s.view);
        note.panelListeners[0](s.kind);
        EXPECT_EQ(st->LeanHintKind(), s.kind);
        note.arrivalListeners[0](1);
        EXPECT_EQ(st->LeanHintKind(), 0);
        const std::string what = "kind " + std::to_string(s.kind) + " view " + std::to_string(s.view);
        if (s.first < 0) {
            EXPECT_EQ(st->LeanHintEffect(0).GetEffectId(), -1) << what;
            continue;
        }
        const bool flat = s.view != 1;
        const Vector3 size = flat ? Vector3(80, 400, 70) : Vector3(100, 1700, 150);
        const Vector3 rot = flat ? Vector3(0, 0, 0) : Vector3(91, 0, 0);
        ExpectEffect(st->LeanHintEffect(0), s.first, flat ? Vector3(-213, -380, 0) : Vector3(-260, -420, 0), rot,
                     size, what);
        ExpectEffect(st->LeanHintEffect(1), s.second, flat ? Vector3(185, -380, 0) : Vector3(190, -420, 0), rot,
                     size, what);
        note.panelListeners[0](8); // the next move's start stops them
        EXPECT_EQ(st->LeanHintEffect(0).GetEffectId(), -1) << what;
    }

    struct SKey {
        uint8_t view;
        int kind;
        bool shown;
        float x, y;
    } keys[] = {
        {1, 0, true, 10, 370},   {0, 0, true, -190, 90},  {2, 1, true, -85, 370},  {1, 3, true, 540, 370},
        {0, 4, true, 380, 90},   {2, 5, true, -110, 370}, {0, 5, true, -100, 90},  {1, 5, true, 117, 370},
        {2, 6, true, 285, 370},  {1, 6, true, 545, 370},  {0, 7, false, 0, 0},     {0, -1, false, 0, 0},
    };
    for (const SKey& k : keys) {
        m_fx.options->SetNoteView(k.view);
        key->SetVisible(false);
        note.hintListeners[0](k.kind);
        const std::string what = "key hint " + std::to_string(k.kind) + " view " + std::to_string(k.view);
        EXPECT_EQ(key->IsVisible(), k.shown) << what;
        if (k.shown) {
            EXPECT_FLOAT_EQ(key->m_x, k.x) << what;
            EXPECT_FLOAT_EQ(key->m_y, k.y) << what;
        }
    }
    // Kind 2 keeps the height.
    key->m_y = 123;
    note.hintListeners[0](2);
    EXPECT_FLOAT_EQ(key->m_x, 0);
    EXPECT_FLOAT_EQ(key->m_y, 123);
    // The end marker clears the key and stops the focus effect; every commit sounds.
    gameplay::PlayScreenEffect(st->LeanFocusEffect(), 170, false, {0, 0, 0}, {0, 0, 0}, {80, 400, 70});
    ASSERT_EQ(st->LeanFocusEffect().GetEffectId(), 170);
    note.endMarkerListeners[0](1);
    EXPECT_FALSE(key->IsVisible());
    EXPECT_EQ(st->LeanFocusEffect().GetEffectId(), -1);
    m_sounds.clear();
    note.commitListeners[0](1);
    EXPECT_EQ(m_sounds, std::vector<int>{327});

    // The key hint of key style 7: x by kind, y 270 in the tilted view (not for kind 2).
    struct SKey7 {
        uint8_t view;
        int kind;
        bool shown;
        float x, y;
    } keys7[] = {{1, 0, true, 100, 270}, {1, 1, true, 190, 270}, {1, 2, true, 0, 55}, {0, 3, true, 490, 55},
                 {1, 4, true, 580, 270}, {1, 5, false, 0, 0}};
    for (const SKey7& k : keys7) {
        m_fx.options->SetNoteView(k.view);
        key->SetVisible(false);
        key->m_y = 55;
        st->OnLeanKeyHint7(k.kind);
        const std::string what = "key style 7 hint " + std::to_string(k.kind);
        EXPECT_EQ(key->IsVisible(), k.shown) << what;
        if (k.shown) {
            EXPECT_FLOAT_EQ(key->m_x, k.x) << what;
            EXPECT_FLOAT_EQ(key->m_y, k.y) << what;
        }
    }
    m_fx.room->keyStyle = 0;
    key->SetVisible(false);
    st->OnLeanKeyHint7(0);
    EXPECT_FALSE(key->IsVisible());

    // A game over ends the hints: both effects stop and the key hides.
    m_fx.options->SetNoteView(0);
    note.panelListeners[0](1);
    note.arrivalListeners[0](1);
    ASSERT_FALSE(st->LeanHintEffect(0).IsStopped());
    key->SetVisible(true);
    st->StartGameOverAnimation();
    EXPECT_TRUE(st->LeanHintEffect(0).IsStopped());
    EXPECT_TRUE(st->LeanHintEffect(1).IsStopped());
    EXPECT_FALSE(key->IsVisible());

    // Outside the new-lean mode the engine's lists stay the engine's.
    st->m_nSpecialMode = 0;
    CNoteTrack other;
    other.CreateNote();
    st->RegisterLeanHints(*other.GetNote());
    EXPECT_TRUE(other.GetNote()->panelListeners.empty());
    EXPECT_TRUE(other.GetNote()->hintListeners.empty());
    m_fx.room->specialMode = 0;
}

// Play start pauses the game song on the sound module (not in the seven-lane style), once.
TEST_F(UiEffects, PlayStartPausesTheGameSong)
{
    auto mixer = std::make_shared<plat::audio::Mixer>();
    mixer->SetManualOutput(true);
    CSysMusic music(mixer);
    ASSERT_TRUE(music.Init());
    CDirectSoundDevice::UseMixer(mixer);
    {
        CSoundMgr sound;
        sound.CreateChannels();
        const std::string path = m_fx.cwd.Path() + "/paused.ogg";
        ASSERT_TRUE(fixture::WriteFile(path, fixture::OggImage(fixture::Sine16(4410, 44100, 2, 200.0, 5000.0), 44100, 2, 0.1f)));
        ASSERT_TRUE(sound.LoadGameMusic(path.c_str()));
        struct SRow {
            uint8_t keyStyle;
            bool paused;
        } rows[] = {{0, true}, {6, false}};
        for (const SRow& row : rows) {
            m_fx.room->keyStyle = row.keyStyle;
            CProbe* st = BuildScreen();
            sound.StartGameMusic();
            st->OnPlayStart();
            EXPECT_EQ(sound.GetGameMusicChannel()->IsPausedFlag(), row.paused) << int(row.keyStyle);
            sound.StartGameMusic();
            st->OnPlayStart(); // once only
            EXPECT_FALSE(sound.GetGameMusicChannel()->IsPausedFlag());
            EXPECT_EQ(st->m_bPlayStarted, 1);
        }
        m_fx.room->keyStyle = 0;
    }
    CDirectSoundDevice::UseMixer(nullptr);
}

// Over the whole client on the starter set: the song screen built by the running client binds
// its finished effects to the state, so that the end of the tilted show-time title's first move
// starts the second.
struct SRootSeen {
    bool built = false;
    bool chained = false;
    std::vector<std::string> boxes;
};
SRootSeen g_rootSeen;

void KeepRootBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_rootSeen.boxes.push_back(text);
}

// The run's one step: the song screen built by the running client, its effects chained.
void BuildAndChain()
{
    if (CRoomSession* room = CRoomSession::Get())
        room->showTime = 1;
    if (CGameOption* options = CGameOption::Get())
        options->SetNoteView(1);
    std::unique_ptr<CStateGameplay> song(new CStateGameplay);
    // The screen's pictures (its score digits among them) come from the mode's folders, which
    // the song state loads before its screen.
    song->LoadPicFolders();
    song->Load2DInterface();
    g_rootSeen.built = !song->Screen().endListened.empty();
    Ctl2D::CEftBase* first = gameplay::FindEffect("TransShowTimeLean1");
    Ctl2D::CEftBase* second = gameplay::FindEffect("TransShowTimeLean2");
    if (first && second) {
        second->m_running = 0;
        Ctl2D::InvokeEffectDelegates(first->EndList(), first);
        g_rootSeen.chained = second->IsRunning();
    }
    // The screen outlives this probe: its listeners go with it.
    for (Ctl2D::CEftBase* e : song->Screen().endListened)
        e->EndList().Remove(Ctl2D::MakeDelegate(song.get(), &CStateGameplay::OnUiEffectDone));
}

class UiEffectsRoot : public testsupport::CStarterRootTest {
protected:
    UiEffectsRoot() : CStarterRootTest(&KeepRootBox) {}
    void SetUp() override
    {
        g_rootSeen = SRootSeen{};
        CStarterRootTest::SetUp();
        CStateFactory::Register(
            1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(&BuildAndChain)); });
        CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    }
};

TEST_F(UiEffectsRoot, TheRunningClientChainsFinishedScreenEffects)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_EQ(g_rootSeen.boxes, std::vector<std::string>{});
    EXPECT_TRUE(g_rootSeen.built);
    EXPECT_TRUE(g_rootSeen.chained);
}

} // namespace gameplayuieffects
