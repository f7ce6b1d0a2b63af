// The song screen: the layout file of every mode, the required-control check, the common
// controls' start states, the shifts of the key styles and note views, and the overlays made in
// code over the dancers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenLayout.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/starter/GameplayLayouts.h"
#include "support/files/LayoutNames.h"
#include "support/files/LayoutWriter.h"
#include "support/LoginFixture.h"
#include "support/TempCwd.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"

namespace gameplayscreen {

using gameplay::SScreenMode;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A layout written where the client reads it and loaded onto an 800 x 600 screen.
struct SLoadedLayout {
    SLoadedLayout(const CTempCwd& cwd, const std::string& member, const std::string& text)
    {
        std::string path = cwd.Path() + "/Datas/UI/" + member;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        Ctl2D::CXMLInterfacePharse parser(&names);
        const Ctl2D::SRectI screen{0, 0, 800, 600};
        root->Create(nullptr, &screen, nullptr, -1);
        SetCurrentPackage("Datas\\UI.bin");
        loaded = parser.LoadScreen(root.get(), member.c_str());
        ResetCurrentPackage();
    }
    testsupport::LayoutNames names;
    std::unique_ptr<Ctl2D::CCtlStatic> root = std::make_unique<Ctl2D::CCtlStatic>();
    bool loaded = false;
};

TEST(GameplayScreenLayouts, EveryLayoutParses)
{
    CTempCwd cwd;
    CLogMgr log;
    auto layouts = testsupport::GameplayScreenLayouts();
    ASSERT_EQ(layouts.size(), 18u); // the song's sixteen, the match's normal layout and the stage's
    for (const auto& [member, text] : layouts) {
        SLoadedLayout layout(cwd, member, text);
        EXPECT_TRUE(layout.loaded) << member << "\n" << layout.names.order;
        EXPECT_TRUE(layout.names.controls.count("ShortCutWin")) << member;
    }
}

// Every song layout but the stage match's is a game screen as the plain song's: what draws
// (labels, numbers, bars, shows) stands right of the note panel, nothing over anything else, the
// song's own life and score and the players' list in their places, and each mode's own panel on
// the screen; the other modes' controls stand below it.
TEST(GameplayScreenLayouts, EverySongLayoutIsAGameScreen)
{
    CTempCwd cwd;
    CLogMgr log;
    const std::map<std::string, std::vector<const char*>> ownPanels = {
        {"gameplay\\PlayPK\\GamePlayPK.xml", {"CurPlayer1Name", "CurPlayer2Name", "lefthp_progress", "PKscore2_team3"}},
        {"gameplay\\PlayFamily\\GamePlayFamily.xml", {"CurPlayer1Name", "righthp_progress", "PKscore1_team1"}},
        {"gameplay\\PlayLove\\GamePlayLove.xml", {"FriendPercent"}},
        {"gameplay\\PlayItem\\GamePlayItem.xml", {"AddPerScore", "itemtimer_progress", "avttarget0"}},
        {"gameplay\\PlayShowTime\\GamePlayShowTime.xml", {"EnergyProgress1", "EnergyScore"}},
        {"gameplay\\PlayMonsterHunter\\GamePlayMosterHunter.xml", {"monster_progress1", "myscore_Moster", "playeravt0"}},
        {"gameplay\\PlayPli\\GamePlayPli.xml", {"PLIhp_progress", "myPLIscore"}},
    };
    for (const auto& [member, text] : testsupport::GameplayScreenLayouts()) {
        if (member.find("PlayMatchStage") != std::string::npos)
            continue;
        SLoadedLayout layout(cwd, member, text);
        ASSERT_TRUE(layout.loaded) << member;
        std::vector<std::pair<std::string, Ctl2D::SRectI>> shown;
        for (const auto& [name, c] : layout.names.controls) {
            const bool draws = dynamic_cast<Ctl2D::CCtlLabel*>(c) || dynamic_cast<Ctl2D::CCtlNumLabel*>(c) ||
                               dynamic_cast<Ctl2D::CCtlProgressBar*>(c) || dynamic_cast<Ctl2D::CCtlAvtShow*>(c);
            // The life bar's end mark rides on the bar; it has no look of its own.
            if (!draws || name == "HpEft_Progress" || name == "LayoutMark")
                continue;
            Ctl2D::SRectI r = c->m_localRect;
            c->LocalToScreen(&r);
            if (r.left >= 800 || r.top >= 600 || r.right <= 0 || r.bottom <= 0)
                continue;
            EXPECT_GE(r.left, 316) << member << ": " << name << " lies over the note panel";
            EXPECT_LE(r.right, 800) << member << ": " << name;
            EXPECT_LE(r.bottom, 600) << member << ": " << name;
            shown.emplace_back(name, r);
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Ctl2D::SRectI& a = shown[i].second;
                const Ctl2D::SRectI& b = shown[j].second;
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
                    << member << ": " << shown[i].first << " lies over " << shown[j].first;
            }
        auto onScreen = [&shown](const std::string& n) {
            return std::any_of(shown.begin(), shown.end(), [&n](const auto& s) { return s.first == n; });
        };
        for (const char* n : {"myhp_progress", "myscore", "nick0", "score0", "hp0_progress", "musicname"})
            EXPECT_TRUE(onScreen(n)) << member << ": " << n;
        if (const auto own = ownPanels.find(member); own != ownPanels.end())
            for (const char* n : own->second)
                EXPECT_TRUE(onScreen(n)) << member << ": " << n;
        // The other modes' controls stay out of sight (the PK's duel is no part of the couple's).
        if (member != "gameplay\\PlayPK\\GamePlayPK.xml" && member != "gameplay\\PlayFamily\\GamePlayFamily.xml" &&
            member.find("FamilyBattle") == std::string::npos)
            EXPECT_FALSE(onScreen("CurPlayer1Name")) << member;
    }
}

} // namespace gameplayscreen

namespace gameplayscreen {

struct SLayoutRow {
    SScreenMode mode;
    const char* file;
};

// Every row of the choice, then the edge cases: special mode over key style, item battle over
// show time, show time over the pet game, family battle over game mode 0, key styles 0 and 7.
const SLayoutRow kLayoutRows[] = {
    {{1, 0, 0, 0, 0}, "gameplay\\PlayAngle\\GamePlayAngle.xml"},
    {{3, 2, 1, 0, 0}, "gameplay\\PlayAngle\\GamePlayAngle.xml"},
    {{4, 7, 0, 0, 0}, "gameplay\\PlayNewLean\\GamePlayNewLean.xml"},
    {{2, 0, 0, 0, 0}, "gameplay\\PlayMonsterHunter\\GamePlayMosterHunter.xml"},
    {{2, 4, 0, 0, 0}, "gameplay\\PlayMonsterHunter\\GamePlayMosterHunter.xml"},
    {{0, 3, 5, 1, 0}, "gameplay\\PlayMoveUp\\GamePlayMoveUp.xml"},
    {{0, 4, 0, 0, 0}, "gameplay\\PlayDrum\\GamePlayDrum.xml"},
    {{0, 5, 0, 0, 0}, "gameplay\\PlaySixKey\\GamePlaySixKey.xml"},
    {{0, 6, 0, 0, 0}, "gameplay\\PlayPli\\GamePlayPli.xml"},
    {{0, 2, 1, 0, 1}, "gameplay\\PlayNormal\\GamePlayNormal.xml"},
    {{0, 0, 5, 0, 0}, "gameplay\\PlayItem\\GamePlayItem.xml"},
    {{0, 0, 5, 1, 0}, "gameplay\\PlayItem\\GamePlayItem.xml"},
    {{0, 0, 0, 1, 0}, "gameplay\\PlayShowTime\\GamePlayShowTime.xml"},
    {{0, 0, 6, 1, 0}, "gameplay\\PlayShowTime\\GamePlayShowTime.xml"},
    {{0, 0, 8, 0, 0}, "gameplay\\PlayBubble\\GamePlayBubble.xml"},
    {{0, 0, 6, 0, 0}, "gameplay\\PlayPet\\GamePlayPet.xml"},
    {{0, 0, 1, 0, 0}, "gameplay\\PlayPK\\GamePlayPK.xml"},
    {{0, 0, 7, 0, 0}, "gameplay\\PlayFamily\\GamePlayFamily.xml"},
    {{0, 0, 7, 0, 1}, "gameplay\\PlayFamilyBattle\\GamePlayFamilyBattle.xml"},
    {{0, 0, 0, 0, 1}, "gameplay\\PlayFamilyBattle\\GamePlayFamilyBattle.xml"},
    {{0, 0, 2, 0, 0}, "gameplay\\PlayLove\\GamePlayLove.xml"},
    {{0, 0, 0, 0, 0}, "gameplay\\PlayNormal\\GamePlayNormal.xml"},
    {{0, 7, 11, 0, 0}, "gameplay\\PlayNormal\\GamePlayNormal.xml"},
};

TEST(GameplayScreenLayouts, ChoiceTable)
{
    for (const SLayoutRow& row : kLayoutRows)
        EXPECT_STREQ(gameplay::ScreenLayoutFile(row.mode), row.file)
            << int(row.mode.special) << " " << int(row.mode.keyStyle) << " " << row.mode.gameMode << " "
            << int(row.mode.showTime) << " " << int(row.mode.familyBattle);
}

class GameplayScreen : public ::testing::Test {
protected:
    GameplayScreen() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        GameplayRoomValues() = SGameplayRoomValues{};
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::vector<int>{0, 1});
    }
    ~GameplayScreen() override
    {
        delete m_state;
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    // The state of the room as set, with its screen built (no loading).
    CStateGameplay& Build()
    {
        delete m_state;
        m_state = new CStateGameplay;
        m_state->Load2DInterface();
        return *m_state;
    }
    Ctl2D::CCtlBase* Ctl(const char* name) { return m_fx.Ctl(name); }
    std::string Text(const char* name)
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "<none>";
    }

    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    CStateGameplay* m_state = nullptr;
};

TEST_F(GameplayScreen, LoadsTheLayoutOfTheRoomsMode)
{
    struct SRoomRow {
        uint8_t special, keyStyle, gameMode, showTime;
        const char* file;
    } rows[] = {
        {2, 4, 0, 0, "gameplay\\PlayMonsterHunter\\GamePlayMosterHunter.xml"},
        {0, 1, 0, 0, "gameplay\\PlayNormal\\GamePlayNormal.xml"}, // key style 1 becomes 0
        {0, 3, 0, 0, "gameplay\\PlayMoveUp\\GamePlayMoveUp.xml"},
        {0, 0, 5, 1, "gameplay\\PlayItem\\GamePlayItem.xml"},
        {0, 0, 6, 1, "gameplay\\PlayShowTime\\GamePlayShowTime.xml"},
        {0, 0, 1, 0, "gameplay\\PlayPK\\GamePlayPK.xml"},
    };
    for (const SRoomRow& row : rows) {
        m_fx.room->specialMode = row.special;
        m_fx.room->keyStyle = row.keyStyle;
        m_fx.room->gameMode = row.gameMode;
        m_fx.room->showTime = row.showTime;
        Build();
        EXPECT_EQ(Text("LayoutMark"), row.file);
    }
}

TEST_F(GameplayScreen, MissingRequiredControlStopsTheScreen)
{
    const std::string path = m_fx.cwd.Path() + "/Datas/UI/gameplay/PlayNormal/GamePlayNormal.xml";
    std::ofstream(path, std::ios::binary)
        << testsupport::GameplayScreenLayout("gameplay\\PlayNormal\\GamePlayNormal.xml", "ChatEdit");
    try {
        Build();
        FAIL() << "no exception";
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "Can't find control: Name=ChatEdit");
    }
    // The optional lists may be left out.
    std::ofstream(path, std::ios::binary)
        << testsupport::GameplayScreenLayout("gameplay\\PlayNormal\\GamePlayNormal.xml", "FriendChatList");
    EXPECT_NO_THROW(Build());
}

TEST_F(GameplayScreen, StartStatesOfANormalRoom)
{
    CStateGameplay& st = Build();
    const gameplay::SScreenRefs& ui = st.Screen();
    EXPECT_EQ(Text("s_musicname"), "Song");
    EXPECT_EQ(Text("s_musiclevel"), "200");
    EXPECT_EQ(Text("s_musicbpm"), "120");
    EXPECT_FALSE(Ctl("s_musicname")->IsVisible());
    EXPECT_FALSE(Ctl("AudiLabel")->IsVisible()); // seat 0 plays
    EXPECT_FALSE(Ctl("win2")->IsVisible());
    EXPECT_FALSE(Ctl("PKgame")->IsVisible());
    EXPECT_TRUE(Ctl("normalgame")->IsVisible());
    ASSERT_NE(ui.myHp, nullptr);
    EXPECT_FALSE(ui.myHp->IsVisible());
    EXPECT_EQ(ui.myHp->GetPos(), 1000);
    EXPECT_FALSE(Ctl("FriendChatList")->IsVisible());
    EXPECT_TRUE(Ctl("FriendChatList")->IsDisabled());
    for (int k = 0; k < 6; ++k) {
        ASSERT_NE(st.Screen().giftHolder[k], nullptr);
        ASSERT_NE(st.Screen().nick[k], nullptr);
    }
}

TEST_F(GameplayScreen, OnlookerSeesTheAudienceLabel)
{
    m_fx.room->localSeat = 7;
    Build();
    EXPECT_TRUE(Ctl("AudiLabel")->IsVisible());
}

TEST_F(GameplayScreen, MoveUpBarStartsEmpty)
{
    m_fx.room->keyStyle = 3;
    CStateGameplay& st = Build();
    ASSERT_NE(st.Screen().myHp, nullptr);
    EXPECT_EQ(st.Screen().myHp->m_maximum, 3);
    EXPECT_EQ(st.Screen().myHp->GetPos(), 0);
    EXPECT_FALSE(Ctl("MoveUpSpace")->IsVisible());
}

TEST_F(GameplayScreen, TiltedViewMovesThePkChat)
{
    m_fx.room->gameMode = 1;
    Build();
    const float editX = Ctl("ChatEdit")->m_x, editY = Ctl("ChatEdit")->m_y;
    const float listY = Ctl("ChatList")->m_y;
    m_fx.options->SetNoteView(1);
    Build();
    EXPECT_EQ(Ctl("ChatEdit")->m_x, editX - 491);
    EXPECT_EQ(Ctl("ChatEdit")->m_y, editY - 560);
    EXPECT_EQ(Ctl("ChatList")->m_x, 40);
    EXPECT_EQ(Ctl("ChatList")->m_y, listY - 320 + 40);
    EXPECT_EQ(Ctl("FamilyChatList")->m_x, 40);
    EXPECT_FALSE(Ctl("normalgame")->IsVisible());
}

} // namespace gameplayscreen

namespace gameplayscreen {

TEST_F(GameplayScreen, HoldersNameLabelsAndPointersOverTheDancers)
{
    CStateGameplay& st = Build();
    for (int m = 0; m < 16; ++m) {
        Ctl2D::CCtlBase* tag = st.PlayerTag(m);
        ASSERT_NE(tag, nullptr) << m;
        EXPECT_FALSE(tag->IsVisible());
        // Each holder sits in the sub-layer of its own index.
        EXPECT_EQ(tag->m_parent, m_fx.ui->GetSubLayer(m));
    }
    for (int k = 0; k < 6; ++k) {
        Ctl2D::CCtlLabel* name = st.NameLabel(k);
        ASSERT_NE(name, nullptr) << k;
        EXPECT_EQ(static_cast<Ctl2D::CCtlBase*>(name->m_parent), st.PlayerTag(k));
        EXPECT_EQ(name->GetText(), "");
        ASSERT_NE(st.SelfArrow(k), nullptr) << k;
        EXPECT_EQ(st.SelfArrow(k)->m_parent, st.PlayerTag(k));
        EXPECT_FALSE(st.SelfArrow(k)->IsVisible());
        EXPECT_EQ(st.Screen().giftHolder[k]->m_parent, m_fx.ui->GetSubLayer(k));
    }
}

} // namespace gameplayscreen

namespace gameplayscreen {

// A PK screen with its duel set by hand, as the rounds set it.
class CDuelGameplay : public CStateGameplay {
public:
    void Duel(CDancer* left, CDancer* right)
    {
        m_pk.duel[0] = left;
        m_pk.duel[1] = right;
        ShowPkDuellists();
        StepPkLifeBars();
    }
};

// The two side life bars are the PK layout's own: their range comes from the layout, the
// screen sets how each fills, and each shows its duellist's life (the team pictures on them are
// the pixel test's).
TEST_F(GameplayScreen, PkLifeBarsTakeTheirRangeFromThePkLayout)
{
    m_fx.room->gameMode = 1;
    auto* st = new CDuelGameplay;
    m_state = st;
    st->Load2DInterface();
    const gameplay::SPanelRefs& p = st->Screen().panels;
    ASSERT_NE(p.leftHp, nullptr);
    ASSERT_NE(p.rightHp, nullptr);
    EXPECT_EQ(p.leftHp, Ctl("lefthp_progress"));
    EXPECT_EQ(p.rightHp, Ctl("righthp_progress"));
    for (const Ctl2D::CCtlProgressBar* bar : {p.leftHp, p.rightHp}) {
        EXPECT_EQ(bar->m_minimum, 0);
        EXPECT_EQ(bar->m_maximum, 1000);
    }
    EXPECT_EQ(p.leftHp->m_fillMode, Ctl2D::CCtlProgressBar::kSliding);
    EXPECT_EQ(p.rightHp->m_fillMode, Ctl2D::CCtlProgressBar::kFromRight);

    CDancer first(1, nullptr, nullptr), second(0, nullptr, nullptr);
    first.m_nTeam = 2;
    first.m_nLife = 1000;
    second.m_nTeam = 1;
    second.m_nLife = 420;
    st->Duel(&first, &second);
    EXPECT_EQ(p.leftHp->GetPos(), 1000);
    EXPECT_EQ(p.rightHp->GetPos(), 420);
    // An eliminated duellist's life is below the bar's range: the bar stops at its empty end.
    second.m_nLife = CDancer::kLifeFloor;
    st->Duel(&first, &second);
    EXPECT_EQ(p.rightHp->GetPos(), 0);
}

} // namespace gameplayscreen
