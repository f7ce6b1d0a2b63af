// The song screen's mode panels, pet show and seat overlays: the ring panel by the room's two
// lane-layout values, the hunt's catch balls, the item battle's equipment, the pet cookie, the
// pet show's place and model, the gift overlays of the three gift themes, the angel life bar
// picture, the pet effect grade, and a panel the layout lacks.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenLayout.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/GameplayPictures.h"
#include "support/LoginFixture.h"
#include "state/StateServices.h"
#include "system/scene/CameraMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"

namespace gameplayscreenpanels {

// A room in state 10 with our layouts and gameplay pictures loaded, and the local player's
// record in the player manager.
class ScreenPanels : public ::testing::Test {
protected:
    ScreenPanels() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        GameplayRoomValues() = SGameplayRoomValues{};
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 1});
        testsupport::WriteGameplayPictures(m_fx.cwd.Path());
        m_pics = std::make_unique<CUIPicMgr>();
        SetCurrentPackage("Datas\\UI.bin");
        for (const std::string& folder : testsupport::GameplayPictureFolders())
            m_pics->LoadPics(folder.c_str(), 0);
        ResetCurrentPackage();
        CPlayerInfo me;
        std::snprintf(me.m_name, sizeof me.m_name, "%s", "P0");
        m_fx.players->AddOrUpdatePlayer(me, true, false);
    }
    ~ScreenPanels() override
    {
        delete m_state;
        if (CPlayerInfo* own = Own())
            own->m_pCurrentPet = nullptr;
        m_pics.reset();
        Ctl2D::SetCurPicFolder("");
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    CPlayerInfo* Own() { return m_fx.players->GetOwnInfo(); }
    CStateGameplay& Build()
    {
        delete m_state;
        m_state = new CStateGameplay;
        m_state->Load2DInterface();
        return *m_state;
    }
    const gameplay::SPanelRefs& Panels() { return m_state->Screen().panels; }
    Ctl2D::CCtlBase* Ctl(const std::string& name) { return m_fx.Ctl(name.c_str()); }
    bool Visible(const std::string& name)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        return c && c->IsVisible();
    }
    void Views(int view, int pad)
    {
        m_fx.options->SetNoteView(uint8_t(view));
        m_fx.options->SetNotePadPos(uint8_t(pad));
    }

    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    std::unique_ptr<CUIPicMgr> m_pics;
    CStateGameplay* m_state = nullptr;
};

TEST_F(ScreenPanels, RingPanelShowsTheRoomsLaneLayouts)
{
    struct SRow {
        uint32_t a, b;
        bool panel;
        std::vector<int> rings; // plm_ring_n shown
    } rows[] = {
        {0x10, 0x1000000, true, {2, 6}},
        {0x10000, 0x10, true, {}}, // A's low half is 0, B is not above 0xFFFF
        {0, 0, false, {}},
        {0x1, 0x100000, true, {1, 5}},
        {0x3, 0x20000000, true, {}}, // values no ring stands for
    };
    for (const SRow& row : rows) {
        m_fx.room->ringEffect1 = row.a;
        m_fx.room->ringEffect2 = row.b;
        Build();
        EXPECT_EQ(Visible("PLM_RING"), row.panel) << row.a << " " << row.b;
        for (int n = 1; n <= 6; ++n) {
            const bool shown = std::find(row.rings.begin(), row.rings.end(), n) != row.rings.end();
            EXPECT_EQ(Visible("plm_ring_" + std::to_string(n)), shown) << row.a << " " << row.b << " ring " << n;
        }
    }
    // Outside the plain normal game and the seven-lane style the panel stays hidden.
    m_fx.room->gameMode = 2;
    Build();
    EXPECT_FALSE(Visible("PLM_RING"));
    EXPECT_TRUE(Visible("plm_ring_2")); // as laid out: the rings are not touched
}

TEST_F(ScreenPanels, HuntCatchBalls)
{
    m_fx.room->specialMode = 2;
    struct SRow {
        int32_t count, type;
        bool window;
        const char* text;
        int frame;
    } rows[] = {
        {-1, 0, false, "", -1}, {-1, 1, true, "∞", 1}, {3, 0, true, "x3", 2}, {0, 2, false, "", -1},
        {2, 5, true, "x2", -1}, // a ball type without a frame shows no ball
    };
    for (const SRow& row : rows) {
        gameplay::ScreenHooks().huntValues = [&](CStateGameplay&, int32_t& life, int32_t& count, int32_t& type) {
            life = 500;
            count = row.count;
            type = row.type;
        };
        Build();
        const gameplay::SPanelRefs& p = Panels();
        EXPECT_EQ(Visible("win_catchball"), row.window) << row.count << " " << row.type;
        EXPECT_EQ(Visible("Key_Ctrl"), row.window);
        ASSERT_NE(p.catchBallAmount, nullptr);
        if (row.window)
            EXPECT_EQ(p.catchBallAmount->GetText(), row.text);
        if (row.frame >= 0) {
            ASSERT_EQ(p.ballFrames.size(), 3u);
            std::vector<STexRect> shown;
            p.catchBall->GetFrames(shown);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].left, 24 * row.frame);
        }
        ASSERT_NE(p.monsterBar[0], nullptr);
        EXPECT_EQ(p.monsterBar[0]->m_maximum, 500);
        EXPECT_EQ(p.monsterBar[1]->GetPos(), 500);
        EXPECT_EQ(p.monsterMyHp->GetPos(), 1000);
        EXPECT_TRUE(Visible("musicName_Monster"));
        EXPECT_EQ(m_state->Screen().endListened.size(), 12u); // Transwinplayer0%d, 1%d
    }
    gameplay::ScreenHooks().huntValues = nullptr;
}

TEST_F(ScreenPanels, ItemBattleEquipment)
{
    m_fx.room->gameMode = 5;
    struct SRow {
        uint8_t equipment;
        bool yaowan, shanbi, fantan;
    } rows[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                {3, false, false, true},  {9, false, false, false}};
    for (const SRow& row : rows) {
        Own()->m_stateBytes[1] = row.equipment;
        Build();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Visible("yaowan" + std::to_string(i)), row.yaowan) << int(row.equipment);
            EXPECT_TRUE(Ctl("yaowan" + std::to_string(i))->IsDisabled());
        }
        EXPECT_EQ(Visible("shanbi"), row.shanbi) << int(row.equipment);
        EXPECT_EQ(Visible("fantan"), row.fantan) << int(row.equipment);
        if (row.shanbi)
            EXPECT_TRUE(Ctl("shanbi")->IsDisabled()); // shown, but not to be clicked
    }
    const gameplay::SPanelRefs& p = Panels();
    EXPECT_EQ(p.winItem, Ctl("winitem"));
    EXPECT_EQ(p.itemPictures.size(), 16u);
    EXPECT_FALSE(Visible("TimeBack1")); // the upright view uses the item timers
    EXPECT_TRUE(Visible("ItemTimer1"));
    // Two battle effects, four scales, three turns, three per star.
    EXPECT_EQ(m_state->Screen().endListened.size(), 2u + 4 + 3 + 18);

    // The tilted view: the back timers, and the equipment 265 pixels to the right.
    const float x = Ctl("shanbi")->m_x;
    Views(1, 0);
    Build();
    EXPECT_EQ(Ctl("shanbi")->m_x, x + 265);
    EXPECT_TRUE(Visible("TimeBack1"));
    EXPECT_FALSE(Visible("ItemTimer1"));
}

TEST_F(ScreenPanels, PetCookieShowsToPlayersWithoutABaby)
{
    m_fx.room->gameMode = 6;
    Build();
    EXPECT_TRUE(Visible("PetCooky"));
    EXPECT_TRUE(Visible("PetCookyNum1"));
    ASSERT_NE(Panels().petCookyBar, nullptr);
    EXPECT_EQ(Panels().petCookyBar->GetPos(), 100);
    EXPECT_FALSE(Visible("PetShow")); // hidden at once in the pet game
    m_fx.room->localSeat = 7;
    Build();
    EXPECT_FALSE(Visible("PetCooky"));
    m_fx.room->localSeat = 0;
    Own()->m_pBaby = new CBabyInfo;
    Own()->m_pBaby->m_value1 = 1100000;
    Build();
    EXPECT_FALSE(Visible("PetCooky"));
}

// The cookie notes of the pet game: a fifth of the bar a note, a cookie every fifth note (the
// bar full and straight back to empty, sound 117 once), the count in tens and units, and the
// counter's wrap after 255 notes.
class CCookieProbe : public CStateGameplay {
public:
    using CStateGameplay::m_ui;
};

TEST_F(ScreenPanels, CookieNotesFillTheBarAndCountTheCookies)
{
    m_fx.room->gameMode = 6;
    CCameraMgr::couplePhoto = 0;
    delete m_state;
    auto* st = new CCookieProbe;
    m_state = st;
    st->Load2DInterface();
    EXPECT_EQ(st->PetGameStep(), -1);
    EXPECT_EQ(CCameraMgr::couplePhoto, 1) << "the pet game's lowered view";
    CCameraMgr::couplePhoto = 0;
    ASSERT_NE(Panels().petCookyBar, nullptr);
    // The count's two digits as number labels (the starter layout's are plain windows).
    Ctl2D::CCtlNumLabel tens, units;
    st->m_ui.panels.petCookyNum[0] = &tens;
    st->m_ui.panels.petCookyNum[1] = &units;
    std::vector<int> sounds;
    GetStateServices().playEffect = [&](int effect, int, int) { sounds.push_back(effect); };
    struct SStep {
        int notes;      // cookie notes so far
        int32_t bar;
        int digits[2];
        size_t sounds;  // effects 117 so far
    } steps[] = {{1, 20, {0, 0}, 0}, {4, 80, {0, 0}, 0}, {5, 0, {0, 1}, 1}, {6, 20, {0, 1}, 1},
                 {55, 0, {1, 1}, 11}, {56, 20, {1, 1}, 11}, {255, 0, {5, 1}, 51}, {256, 0, {0, 0}, 51}};
    int done = 0;
    for (const SStep& step : steps) {
        for (; done < step.notes; ++done) {
            int marker = 0;
            st->OnCookieNote(&marker);
        }
        EXPECT_EQ(Panels().petCookyBar->GetPos(), step.bar) << step.notes;
        EXPECT_EQ(tens.GetShownValue(), step.digits[0]) << step.notes;
        EXPECT_EQ(units.GetShownValue(), step.digits[1]) << step.notes;
        EXPECT_EQ(sounds.size(), step.sounds) << step.notes;
        for (int effect : sounds)
            EXPECT_EQ(effect, 117);
    }
    EXPECT_EQ(st->CouplePetCookies(), 0) << "the counter wraps after 255";
    GetStateServices().playEffect = nullptr;
    st->m_ui.panels.petCookyNum[0] = st->m_ui.panels.petCookyNum[1] = nullptr;
}

TEST_F(ScreenPanels, PetShowPlace)
{
    // The state turns a plimo room's own key style into 6: such a room is never a plain one, so
    // its ring panel keeps the layout's place. The pet show's height is its layout's, moved by dy:
    // the plain song's layout (plain) gives it a place of its own, the other modes' layouts all
    // lay their controls out in one grid.
    struct SRow {
        uint8_t gameMode, keyStyle, showTime, plimo;
        uint32_t ringA;
        int view, pad;
        float x, dy;
        float ringX, ringY; // -1: as laid out
        bool plain;
    } rows[] = {
        {0, 0, 0, 0, 0, 0, 0, 285, 0, 285, 450, true},  {0, 0, 0, 0, 0, 0, 1, 0, 0, 536, 556, true},
        {0, 0, 0, 0, 0, 1, 0, 0, 0, 606, 570, true},    {0, 3, 0, 0, 0, 0, 0, 0, -30, -1, -1, false},
        {0, 0, 1, 0, 0, 0, 0, 270, 0, -1, -1, false},   {0, 0, 1, 0, 0, 1, 0, 0, 0, -1, -1, false},
        {0, 4, 0, 0, 0, 0, 0, 670, 10, -1, -1, false},  {0, 0, 0, 2, 0x10, 0, 0, 330, 0, -1, -1, false},
        {0, 0, 0, 2, 0, 1, 0, 0, 0, -1, -1, false},     {5, 0, 0, 0, 0, 2, 0, 300, 0, -1, -1, false},
        {5, 0, 0, 0, 0, 0, 0, 270, 0, -1, -1, false},   {8, 0, 0, 0, 0, 2, 0, 365, 0, -1, -1, false},
        {1, 0, 0, 0, 0, 0, 0, 285, 0, -1, -1, false},
    };
    m_fx.room->gameMode = 2; // the ring panel as laid out, the pet show at its place in the grid
    Build();
    const float gridY = Ctl("PetShow")->m_y;
    m_fx.room->gameMode = 0; // the plain song's own place (the first view and pad move no height)
    Views(0, 0);
    Build();
    // The starter's song layouts now lay the pet show out where the plain song puts it, so the two
    // heights may agree; the rows' x and ring places still tell the rules apart.
    const float plainY = Ctl("PetShow")->m_y;
    for (const SRow& row : rows) {
        m_fx.room->gameMode = row.gameMode;
        m_fx.room->keyStyle = row.keyStyle;
        m_fx.room->showTime = row.showTime;
        m_fx.room->ringEffect1 = row.ringA;
        GameplayRoomValues().plimoFlag = row.plimo;
        Views(row.view, row.pad);
        Build();
        const int line = int(&row - rows);
        EXPECT_EQ(Ctl("PetShow")->m_x, row.x) << "row " << line;
        EXPECT_EQ(Ctl("PetShow")->m_y, (row.plain ? plainY : gridY) + row.dy) << "row " << line;
        // Where the ring panel is moved, it stands at the rule's place; elsewhere each mode's layout
        // places it (the starter's layouts put it where that mode's screen has room).
        if (row.ringX >= 0) {
            EXPECT_EQ(Ctl("PLM_RING")->m_x, row.ringX) << "row " << line;
            EXPECT_EQ(Ctl("PLM_RING")->m_y, row.ringY) << "row " << line;
        }
        EXPECT_FALSE(Visible("PetShow"));
    }
}

TEST_F(ScreenPanels, PetShowModelAndEffectGrade)
{
    CPetInfo pet;
    pet.m_kind = 1000005;
    pet.m_level = 37;
    pet.m_stage = 0;
    Own()->m_pCurrentPet = &pet;
    CStateGameplay& st = Build();
    EXPECT_EQ(st.Screen().petEffectGrade, 19);
    Ctl2D::CCtlAvtShow* show = st.Screen().overlays.petShow;
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->m_nViewMode, 5);
    EXPECT_EQ(show->m_nPetKind, 1000005);
    EXPECT_EQ(show->m_nPetSituation, 6); // no growth stage: the plain pet clip

    // The effect pets' grade stops at level 54; other species have none.
    struct SGrade {
        int32_t kind;
        uint8_t level;
        int32_t grade;
    } grades[] = {{1000004, 0, 5}, {1000004, 54, 25}, {1000005, 55, -1}, {1000006, 10, -1}};
    for (const SGrade& g : grades) {
        pet.m_kind = g.kind;
        pet.m_level = g.level;
        EXPECT_EQ(Build().Screen().petEffectGrade, g.grade) << g.kind << " " << int(g.level);
    }

    // A baby wins over the pet.
    Own()->m_pBaby = new CBabyInfo;
    Own()->m_pBaby->m_value1 = 1100001;
    show = Build().Screen().overlays.petShow;
    EXPECT_EQ(show->m_nBabyItem, 1100001);
    EXPECT_EQ(show->m_nBabySituation, 1);
    EXPECT_EQ(show->m_fFrameScale, 2.0f);
    EXPECT_FALSE(show->IsVisible());
}

TEST_F(ScreenPanels, GiftThemes)
{
    struct SRow {
        uint8_t theme;
        const char* window; // the window file's marker, null: none
        float senderY;      // the first sender picture's top
    } rows[] = {{0, nullptr, 0}, {1, "WinHonbbao", -168 + 28}, {2, "WinLover", -168 - 17}, {3, "WinLover", -185},
                {4, nullptr, 0}};
    for (const SRow& row : rows) {
        GameplayRoomValues().eventValue = row.theme;
        CStateGameplay& st = Build();
        const gameplay::SSeatOverlays& o = st.Screen().overlays;
        for (int k = 0; k < 6; ++k) {
            ASSERT_NE(st.Screen().giftHolder[k], nullptr);
            const gameplay::SGiftOverlay& g = o.gift[k];
            auto* mark = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("GiftWindowMark" + std::to_string(k)));
            if (!row.window) {
                EXPECT_EQ(o.giftTheme, 0);
                EXPECT_EQ(g.burst, nullptr);
                EXPECT_EQ(g.winCrow, nullptr);
                EXPECT_EQ(mark, nullptr) << int(row.theme);
                continue;
            }
            EXPECT_EQ(o.giftTheme, row.theme);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->m_tag, row.window + std::to_string(k));
            // The window sits in the slot's gift holder, its controls start hidden.
            ASSERT_NE(g.winCrow, nullptr);
            EXPECT_FALSE(g.winCrow->IsVisible());
            EXPECT_EQ(g.winCrow->m_parent, st.Screen().giftHolder[k]);
            ASSERT_NE(g.crowStart, nullptr);
            for (int i = 0; i < 7; ++i) {
                ASSERT_NE(g.picture[i], nullptr);
                EXPECT_EQ(g.picture[i]->m_blendDst, 1u);
                EXPECT_FALSE(g.picture[i]->IsVisible());
            }
            EXPECT_EQ(g.picture[5]->m_x, -65);
            EXPECT_EQ(g.picture[5]->m_y, -185);
            ASSERT_NE(g.senderPicture[0][0], nullptr);
            EXPECT_EQ(g.senderPicture[0][0]->m_y, row.senderY);
            ASSERT_NE(g.senderCount[1][1], nullptr);
            EXPECT_EQ(g.senderCount[1][1]->GetShownValue(), 3);
            ASSERT_NE(g.arrivalText[4], nullptr);
            EXPECT_EQ(g.arrivalText[4]->GetTextColor(), 0xFFE6FF3Fu);
            EXPECT_NE(g.arrivalPicture[4][1], nullptr);
        }
        // Three effects of each slot's window are listened to.
        EXPECT_EQ(st.Screen().endListened.size(), row.window ? 18u : 0u) << int(row.theme);
    }
}

TEST_F(ScreenPanels, AngelLifeBarTakesItsPicture)
{
    m_fx.room->specialMode = 1;
    CStateGameplay& st = Build();
    ASSERT_NE(st.Screen().myHp, nullptr);
    std::vector<STexRect> frames;
    st.Screen().myHp->GetForeground()->GetFrames(frames);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].right - frames[0].left, 90);
    EXPECT_TRUE(Visible("musicName_degree"));
    ASSERT_NE(Panels().myScoreDegree, nullptr);
    EXPECT_TRUE(Panels().myScoreDegree->IsVisible()); // shown again at the end
    EXPECT_FALSE(Visible("DAContent15"));
}

TEST_F(ScreenPanels, ShowTimeEnergyPictures)
{
    m_fx.room->showTime = 1;
    Build();
    const gameplay::SPanelRefs& p = Panels();
    EXPECT_EQ(p.energyLeanPictures.size(), 16u);
    ASSERT_NE(p.alphaShowTimeLean, nullptr);
    EXPECT_TRUE(p.alphaShowTimeLean->IsRunning());
    EXPECT_FALSE(Visible("EnergyLevel3lean"));
    EXPECT_EQ(p.energyProgress[2]->GetPos(), 0);
    EXPECT_EQ(m_state->Screen().endListened.size(), 5u);
}

TEST_F(ScreenPanels, PkBars)
{
    m_fx.room->gameMode = 1;
    Build();
    const gameplay::SPanelRefs& p = Panels();
    EXPECT_EQ(p.teamBarFrames[0].size(), 2u);
    EXPECT_EQ(p.teamBarFrames[1].size(), 2u);
    ASSERT_NE(p.leftHp->GetLabel(), nullptr);
    EXPECT_EQ(p.leftHp->GetLabel()->GetText(), " ");
    EXPECT_FALSE(Visible("PKFlag4"));
    EXPECT_FALSE(Visible("PKscore2_team3"));
    ASSERT_NE(p.transPunish[1], nullptr);
}

TEST_F(ScreenPanels, BuiltOnTheInterfaceThreadWhileTheMainThreadPolls)
{
    GameplayRoomValues().eventValue = 1;
    m_fx.room->gameMode = 5;
    SetCurrentPackage("Datas\\Avatar.bin");
    delete m_state;
    m_state = new CStateGameplay;
    std::atomic<bool> done{false};
    std::thread screen([&] {
        m_state->Load2DInterface();
        done = true;
    });
    int polls = 0;
    while (!done) {
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    screen.join();
    // The thread's package was its own.
    std::string package;
    ASSERT_TRUE(GetCurrentPackage(package));
    EXPECT_EQ(package, "Datas\\Avatar.bin");
    ResetCurrentPackage();
    EXPECT_GT(polls, 0);
    EXPECT_NE(m_state->Screen().overlays.gift[5].winCrow, nullptr);
    EXPECT_EQ(m_state->Screen().panels.itemPictures.size(), 16u);
}

TEST_F(ScreenPanels, CoupleWindowsAndGiftEffects)
{
    GameplayRoomValues().eventValue = 2;
    Build();
    const gameplay::SPanelRefs& p = Panels();
    EXPECT_FALSE(Visible("winFriendStart"));
    EXPECT_FALSE(Visible("winFriendEnd"));
    ASSERT_NE(p.alphaFriendEnd, nullptr);
    EXPECT_FALSE(p.alphaFriendEnd->IsRunning());
    ASSERT_NE(p.friendPercent, nullptr);
    EXPECT_EQ(p.friendPercent->GetShownValue(), 0);
    EXPECT_NE(p.transHongbao[0], nullptr);
    EXPECT_NE(p.transLove[1], nullptr); // flowers in a plain normal room
    m_fx.room->familyFlag = 1;
    Build();
    EXPECT_EQ(Panels().transLove[1], nullptr);
    EXPECT_NE(Panels().transFamilyBattle[0], nullptr);
}

TEST_F(ScreenPanels, MissingPanelControlStopsTheScreen)
{
    m_fx.room->specialMode = 2;
    const std::string member = "gameplay\\PlayMonsterHunter\\GamePlayMosterHunter.xml";
    std::ofstream(m_fx.cwd.Path() + "/Datas/UI/gameplay/PlayMonsterHunter/GamePlayMosterHunter.xml", std::ios::binary)
        << testsupport::GameplayScreenLayout(member, "catchball");
    try {
        Build();
        FAIL() << "no exception";
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "Can't find control: Name=catchball");
    }
}

// The pictures registered for a mode are those of the layout the screen chooses for it: the
// new-lean mode over every key style, and the partner game on top of its layout's folders.
TEST(ScreenPanelFolders, FirstFolderIsTheChosenLayoutsFolder)
{
    int checked = 0;
    for (uint8_t special = 0; special <= 4; ++special)
        for (uint8_t key : {0, 2, 3, 4, 5, 6, 7})
            for (int game : {0, 1, 2, 5, 6, 7, 8, 11})
                for (uint8_t show = 0; show <= 1; ++show)
                    for (uint8_t family = 0; family <= 1; ++family)
                        for (bool partner : {false, true}) {
                            gameplay::SModeKey k;
                            k.specialMode = special;
                            k.keyStyle = key;
                            k.gameMode = uint8_t(game);
                            k.showTime = show;
                            k.familyBattle = family;
                            k.partnerGame = partner;
                            const std::string layout =
                                Ctl2D::PicFolderOf(gameplay::ScreenLayoutFile({special, key, game, show, family}));
                            const std::vector<std::string> folders = gameplay::ModeFolders(k);
                            ASSERT_FALSE(folders.empty());
                            EXPECT_EQ(folders[0], layout) << int(special) << " " << int(key) << " " << game << " "
                                                          << int(show) << " " << int(family) << " " << partner;
                            ++checked;
                        }
    EXPECT_EQ(checked, 5 * 7 * 8 * 2 * 2 * 2);
    gameplay::SModeKey partner;
    partner.partnerGame = true;
    EXPECT_EQ(gameplay::ModeFolders(partner),
              (std::vector<std::string>{"gameplay\\PlayNormal\\", "gameplay\\ChatSysMgr\\", "statis\\Statistic\\",
                                        "gameplay\\PlayWinPartner\\", "PartnerGameDLG\\"}));
}

} // namespace gameplayscreenpanels
