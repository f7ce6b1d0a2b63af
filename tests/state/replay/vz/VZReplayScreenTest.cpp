// The replay's screen over our layouts: what each recorded mode shows at its start, a layout
// without the chat lists, the effects' chains run to their ends on the fake clock, an effect
// outside the chains, the free-style banner and the seats' windows in depth order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlTextList.h"
#include "state/vz/play/VZPlayScreenNames.h"
#include "state/vz/play/VZPlayScreenWords.h"
#include "state/vz/play/VZPlayTables.h"
#include "support/starter/VZGameplayLayouts.h"
#include "ui/QelUIMgr.h"
#include "VZReplayFixture.h"

namespace vzreplayscreentest {

using vzreplayfixture::CReplay;
using Ctl2D::CCtlBase;
using Ctl2D::CEftBase;

// False both for a hidden control and for a name the lookup does not find. A check that something
// is hidden therefore also passes on a layout that lacks it, and presence needs a check of its
// own.
bool Visible(const char* name)
{
    CCtlBase* c = GetCtlByName(name);
    return c && c->IsVisible();
}

// The same rule for a control already at hand: a null pointer counts as not shown. Checks can thus
// run over members that a mode leaves unset, such as the team labels outside the family mode.
bool Visible(const CCtlBase* c) { return c && c->IsVisible(); }

// Each test loads one replay and then moves only the interface's effects by hand, so a chain's
// order can be seen frame by frame.
class VZReplayScreen : public vzreplayfixture::CReplayFixture {
protected:
    // Frames of 20 ms of the interface's effects until `done` holds.
    bool Pump(const std::function<bool()>& done, int limit = 600)
    {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default limit is 600 frames of 20 ms, 12 seconds of the fake clock, after which a chain
        // that has stopped fails the test instead of hanging it.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            // Both values move together: the clock's time and the length of the frame. Only the
            // interface is updated here; the replay state gets no step of its own, so what changes
            // comes from the effects and from what their ends call.
            m_vz.m_fx.clock->now += 20;
            m_vz.m_fx.clock->frameTime = 20;
            m_vz.m_fx.ui->Update();
        }
        // One more look after the last frame, so that a change made by that frame still counts.
        return done();
    }
    // A replay of `mode` whose chained effects make their pass: our layouts' fades keep their
    // alpha, so they would never end.
    CReplay* LoadFinishing(uint8_t mode)
    {
        CReplay* st = LoadMode(mode);
        // Only the effects whose end the screen listens to are changed, and of these only the
        // alpha fades; scales and moves pass the cast as null and stay as the layout has them.
        for (CEftBase* e : st->Screen().endListened)
            if (auto* fade = dynamic_cast<Ctl2D::CEftAlphaBlend*>(e)) {
                // With a start alpha of 0 the fade has a way to go, so it can reach an end and
                // hand the chain on.
                fade->m_startAlpha = 0;
                // Gives the fade the interval it already has, so its duration stays the layout's;
                // the call comes after the new start alpha.
                fade->SetInterval(fade->GetInterval());
            }
        return st;
    }
    // The visibility of every control of the mode's screen.
    static std::map<std::string, bool> Shown(uint8_t mode)
    {
        std::map<std::string, bool> out;
        // Keyed by name so that two snapshots compare with one ==. A name without a control is
        // recorded as false.
        for (const std::string& n : vzplay::RequiredScreenNames(mode).controls)
            out[n] = Visible(n.c_str());
        return out;
    }
};

TEST_F(VZReplayScreen, EachModeShowsItsLayoutAndItsControls)
{
    // What a mode must have and what it must not: each flag is compared with "pointer is not
    // null", so a control found in the wrong mode fails just as a missing one does. A null logo
    // means the mode has none.
    struct SCase {
        uint8_t mode;
        const char* layout;
        const char* logo;
        bool freeStyle, crazy, family, pet;
    };
    const SCase cases[] = {
        {0, "GamePlay_VZ\\VZ_Normal\\GamePlay_VZ_Normal.xml", "WinLogoNormal", true, false, false, false},
        {4, "GamePlay_VZ\\VZ_Sync8\\GamePlay_VZ_Sync8.xml", nullptr, false, false, false, false},
        {5, "GamePlay_VZ\\VZ_Crazy4\\GamePlay_VZ_Crazy4.xml", "WinLogoCrazy4", false, true, false, false},
        {7, "GamePlay_VZ\\VZ_PET\\GamePlay_VZ_Pet.xml", "WinLogoPetNormal", false, false, false, true},
        {9, "GamePlay_VZ\\VZ_FAMILY\\GamePlay_VZ_Family.xml", "WinLogoVZFMWAR", false, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        CReplay* st = LoadMode(c.mode);
        const vzplay::SScreenRefs& r = st->Screen();
        const vzreplay::SReplayScreen& own = st->ReplayScreen();
        // The layout carries its own path as the text of this label, which proves which file was
        // loaded and not just that one was.
        auto* mark = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("LayoutMark"));
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->GetText(), c.layout);
        // The logo waits for the recorded song start; mode 4 has none.
        EXPECT_EQ(r.modeLogo != nullptr, c.logo != nullptr);
        // The guard keeps a null name away from the lookup.
        if (c.logo)
            EXPECT_FALSE(Visible(c.logo));
        EXPECT_FALSE(Visible("WinLogo"));
        // The exit button, no chat, no rank board, no audience sign.
        EXPECT_NE(own.replayExit, nullptr);
        for (const char* hidden : {"winchat", "ChatList", "FriendChatList", "FamilyChatList", "WinRank", "WinRank1",
                                   "AudiLabel", "WinEftFinish", "WinEftPerfect", "WinCombo", "NumCombo1"})
            EXPECT_FALSE(Visible(hidden)) << hidden;
        EXPECT_EQ(r.freeStyle.window != nullptr, c.freeStyle);
        EXPECT_EQ(own.freeStyleLabel[0] != nullptr, c.freeStyle);
        EXPECT_FALSE(Visible(r.freeStyle.window));
        EXPECT_EQ(r.gaugeLine != nullptr, c.crazy);
        EXPECT_EQ(own.teamScore[0][0] != nullptr, c.family);
        EXPECT_EQ(own.petMark != nullptr, c.pet);
        // Family: myscore and the six team labels hidden; pets: both finish labels, the companion's
        // score and mark visible from the start.
        EXPECT_EQ(Visible(r.myScore), !c.family);
        // Runs for all five modes. Where the family labels were not found the pointers are null
        // and count as hidden; in the family mode the labels exist and must wait for a judgement.
        for (auto& team : own.teamScore)
            for (Ctl2D::CCtlNumLabel* label : team)
                EXPECT_FALSE(Visible(label));
        EXPECT_EQ(Visible(r.myPetScore), c.pet);
        EXPECT_EQ(Visible(own.petMark), c.pet);
        EXPECT_EQ(Visible(own.finishLabel[1]), c.pet);
        if (c.pet)
            EXPECT_TRUE(Visible(own.finishLabel[0]));
        ASSERT_NE(own.finishLabel[0], nullptr);
        EXPECT_EQ(own.finishLabel[0]->m_blendSrc, 4u);
        EXPECT_EQ(own.finishLabel[0]->m_blendDst, 1u);
        // Sixteen holders; six seats' windows with their name plates and hidden arrows.
        for (int m = 0; m < 16; ++m)
            EXPECT_FALSE(Visible(r.anchor[m])) << m;
        // Sixteen holders, but only the first six have the windows, plates and arrows checked
        // here.
        for (int s = 0; s < 6; ++s) {
            EXPECT_NE(r.seat[s].words.word[4].scaleIn, nullptr) << s;
            ASSERT_NE(r.namePlate[s], nullptr);
            EXPECT_EQ(r.namePlate[s]->GetText(), "");
            EXPECT_FALSE(Visible(r.turnArrow[s]));
            EXPECT_FALSE(Visible(r.seat[s].words.word[0].window));
            EXPECT_FALSE(Visible(r.seat[s].combo));
        }
        if (c.crazy) {
            EXPECT_TRUE(Visible("WinEftCrazyMove"));
            EXPECT_TRUE(Visible("gauge_font_level_0"));
            EXPECT_FALSE(Visible("gauge_font_level_1"));
            EXPECT_FALSE(Visible("WinCrazyMoveMain"));
            EXPECT_TRUE(r.bonusSmall->m_rollEnabled);
            EXPECT_EQ(r.gaugeLine->m_blendSrc, 3u);
            EXPECT_EQ(r.gaugeLine->m_blendDst, 1u);
        }
        // The state leaves while it still exists and is then dropped from the fixture's list, so
        // the next mode starts with no earlier replay on the screen. Nothing may use st or its
        // references after this.
        st->Leave();
        m_states.pop_back();
    }
}

TEST_F(VZReplayScreen, ALayoutWithoutTheChatListsBuilds)
{
    const std::string layout = testsupport::VZGameplayScreenLayoutWithout(vzplay::ScreenLayout(0),
                                                                          {"FriendChatList", "FamilyChatList"});
    // The shorter layout takes the place of the normal one under the fixture's root. It must be
    // written and closed before LoadMode, which reads it.
    const std::string path = Root() + "/Datas/UI/GamePlay_VZ/VZ_Normal/GamePlay_VZ_Normal.xml";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f) << path;
    std::fwrite(layout.data(), 1, layout.size(), f);
    std::fclose(f);
    CReplay* st = LoadMode(0);
    const vzplay::SScreenRefs& r = st->Screen();
    EXPECT_EQ(r.friendChatList, nullptr);
    EXPECT_EQ(r.familyChatList, nullptr);
    ASSERT_NE(r.chatList, nullptr);
    EXPECT_FALSE(r.chatList->IsVisible());
    // The last seat's first word and the free-style banner's fade are still found, so the two
    // missing lists do not cut the search for controls short.
    EXPECT_NE(r.seat[5].words.word[0].scaleIn, nullptr);
    EXPECT_NE(r.freeStyle.alphaOut, nullptr);
}

// The own perfect: its word comes in, its three stars come and go, the word goes out and hides.
TEST_F(VZReplayScreen, ThePerfectChainRunsToItsEnd)
{
    CReplay* st = LoadFinishing(0);
    // Screen() gives a const view, while StartWord changes the word it starts.
    vzplay::SJudgeWord& w = const_cast<vzplay::SJudgeWord&>(st->Screen().words.word[0]);
    vzplay::StartWord(w);
    EXPECT_TRUE(Visible(w.window));
    // Each wait goes on from the frame where the one before it stopped, so the order of these
    // waits is itself the order of the chain that is being tested.
    ASSERT_TRUE(Pump([&] { return Visible(w.starWindow[0]); }));
    // The wait watched the first star only; all three must have started in that same frame.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Visible(w.starWindow[k])) << k;
        EXPECT_TRUE(Visible(w.starPicture[k])) << k;
        EXPECT_TRUE(w.starIn[k]->IsRunning()) << k;
    }
    ASSERT_TRUE(Pump([&] { return w.starOut[2]->IsRunning(); }));
    ASSERT_TRUE(Pump([&] { return !Visible(w.starWindow[0]); }));
    EXPECT_FALSE(Visible(w.starPicture[2]));
    // The word's own fade is already running when the stars hide, with no frame between the two
    // steps.
    EXPECT_TRUE(w.alphaOut->IsRunning());
    ASSERT_TRUE(Pump([&] { return !Visible(w.window); }));
}

// A seat's great over its window runs the same four steps with the seat's names.
TEST_F(VZReplayScreen, ASeatsChainRunsToItsEnd)
{
    CReplay* st = LoadFinishing(0);
    const vzplay::SScreenRefs& r = st->Screen();
    // The holders are hidden after loading and no dancer is put here, so the test shows the seat's
    // holder itself.
    r.anchor[3]->SetVisible(true);
    vzplay::SJudgeWord& w = const_cast<vzplay::SJudgeWord&>(r.seat[3].words.word[1]);
    ASSERT_TRUE(w.scaleIn && w.starIn[0] && w.starOut[0] && w.scaleOut);
    // The seat's index ends the effect's name: seat 3 gives ScaleGreatIn3.
    EXPECT_EQ(w.scaleIn->GetName(), "ScaleGreatIn3");
    vzplay::StartWord(w);
    ASSERT_TRUE(Pump([&] { return Visible(w.starWindow[0]); }));
    ASSERT_TRUE(Pump([&] { return w.starOut[0]->IsRunning(); }));
    ASSERT_TRUE(Pump([&] { return !Visible(w.starWindow[0]); }));
    EXPECT_TRUE(w.alphaOut->IsRunning());
    ASSERT_TRUE(Pump([&] { return !Visible(w.window); }));
}

// The finish banner: the scale-in, the ten moves in order, the three ways out, hidden.
TEST_F(VZReplayScreen, TheFinishChainRunsItsTenMoves)
{
    CReplay* st = LoadFinishing(3);
    const vzplay::SBanner& b = st->Screen().finish;
    st->StartFinishEffect();
    EXPECT_TRUE(Visible(b.window));
    EXPECT_TRUE(b.scaleIn->IsRunning());
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(Pump([&] { return b.trans[k]->IsRunning(); })) << k;
        // Move k runs while move k + 1 does not, so the moves follow one another and do not
        // overlap. The last move has no next one, and trans[10] would be past the end.
        if (k < 9)
            EXPECT_FALSE(b.trans[k + 1]->IsRunning()) << k;
    }
    ASSERT_TRUE(Pump([&] { return b.alphaOut->IsRunning(); }));
    EXPECT_TRUE(b.transOut->IsRunning());
    EXPECT_TRUE(b.scaleOut->IsRunning());
    ASSERT_TRUE(Pump([&] { return !Visible(b.window); }));
    // Started again, the banner starts from its beginning.
    st->StartFinishEffect();
    // The first run left every effect used. After the restart the moves must wait for the scale-in
    // again, so the first move does not run yet.
    EXPECT_FALSE(b.trans[0]->IsRunning());
    EXPECT_TRUE(Visible(b.window));
}

// The crazy banners' move: "crazy" and "move" give way to "crazy1" and "move1", which go after
// the tenth move.
TEST_F(VZReplayScreen, TheCrazyMovesRunToTheirEnd)
{
    CReplay* st = LoadFinishing(6);
    const vzplay::SCrazyRefs& c = st->Screen().crazy;
    // The chain is entered in the middle, at the second moveIn, so the two windows that the
    // earlier steps would have shown are shown by hand. Otherwise their hiding below would prove
    // nothing.
    for (CCtlBase* w : {c.crazy, c.move})
        w->SetVisible(true);
    c.moveIn[1]->Reset();
    c.moveIn[1]->Start();
    ASSERT_TRUE(Pump([&] { return c.crazyMove[0]->IsRunning(); }));
    EXPECT_FALSE(Visible(c.crazy));
    EXPECT_FALSE(Visible(c.move));
    EXPECT_TRUE(Visible(c.crazy1));
    EXPECT_TRUE(Visible(c.move1));
    // Starts at 1 because the wait above already saw move 0 run.
    for (int k = 1; k < 10; ++k)
        ASSERT_TRUE(Pump([&] { return c.crazyMove[k]->IsRunning(); })) << k;
    ASSERT_TRUE(Pump([&] { return !Visible(c.crazy1); }));
    EXPECT_FALSE(Visible(c.move1));
}

// The small bonus: ScaleSmall1 .. ScaleSmall6 with the two moves between, the main fade, and the
// gauge's reset at its end.
TEST_F(VZReplayScreen, TheSmallBonusChainEndsInTheGaugesReset)
{
    CReplay* st = LoadFinishing(5);
    const vzplay::SScreenRefs& r = st->Screen();
    const vzplay::SCrazyRefs& c = r.crazy;
    // The gauge and the controls below are put in the opposite of their state after the reset: a
    // gauge that is not 0, level picture 1 shown and picture 0 hidden. Each later check then needs
    // the reset to have worked.
    st->m_nSkillGauge = 9000;
    for (CCtlBase* w : {r.crazyMain, static_cast<CCtlBase*>(r.bonusLarge), r.bonusLargeAdd, r.barLight, r.fontCrazy,
                        r.lightningYellow[0], c.letters[0], r.levelPicture[1]})
        w->SetVisible(true);
    r.levelPicture[0]->SetVisible(false);
    r.scaleSmall1->Start();
    // The first scale was started by hand, so the list begins with the second. The last entry is
    // the main fade, whose turn and end do the rest.
    CEftBase* const order[] = {c.scaleSmall[1], c.transSmall[0], c.scaleSmall[2], c.scaleSmall[3],
                               c.transSmall[1], c.scaleSmall[4], c.scaleSmall[5], r.crazyMoveMain};
    for (CEftBase* e : order)
        ASSERT_TRUE(Pump([&] { return e->IsRunning(); })) << e->GetName();
    // The main fade's turn starts the level's blink.
    ASSERT_TRUE(Pump([&] { return !Visible(r.crazyMain); }));
    // The blink's start time is taken at the fade's turn, and 0 would mean that no blink was
    // started.
    EXPECT_NE(st->m_gaugeBlinkTime, 0u);
    EXPECT_EQ(st->m_nSkillGauge, 0);
    for (CEftBase* e : {c.scaleSmall[0], c.scaleSmall[5], c.transSmall[0], c.transSmall[1], r.largeMove})
        EXPECT_FALSE(e->IsRunning()) << e->GetName();
    for (CCtlBase* w : {static_cast<CCtlBase*>(r.bonusLarge), r.bonusLargeAdd, r.barLight, r.fontCrazy,
                        r.lightningYellow[0], c.letters[0], r.levelPicture[1]})
        EXPECT_FALSE(Visible(w));
    EXPECT_TRUE(Visible(r.levelPicture[0]));
    EXPECT_TRUE(Visible(r.fontLevel));
    EXPECT_EQ(r.bonusSmall->GetShownValue(), 0);
}

TEST_F(VZReplayScreen, AnEffectOutsideTheChainsChangesNothing)
{
    for (uint8_t mode : {0, 5}) {
        CReplay* st = LoadMode(mode);
        const std::map<std::string, bool> before = Shown(mode);
        // An effect is reported by its address as an integer. These belong to the logo, the start
        // and a word's circles, which no chain follows.
        for (CEftBase* e : {st->Screen().logoIn, st->Screen().start[0], st->Screen().words.word[0].circ[0]})
            st->OnUIEffectEnd(reinterpret_cast<uintptr_t>(e));
        // Zero stands for no effect at all and must be ignored too.
        st->OnUIEffectEnd(0);
        st->OnUIEffectTurn(reinterpret_cast<uintptr_t>(st->Screen().scaleSmall1));
        EXPECT_EQ(Shown(mode), before) << int(mode);
        st->Leave();
        m_states.pop_back();
    }
}

TEST_F(VZReplayScreen, TheFreeStyleBannerShowsKindsOneAndTwoOnly)
{
    CReplay* st = LoadFinishing(1);
    const vzreplay::SReplayScreen& own = st->ReplayScreen();
    const vzplay::SBanner& b = st->Screen().freeStyle;
    const uint8_t three = 3, two = 2, one = 1;
    // Kind 3 is tried first, while nothing has run, so the banner cannot be left over from an
    // earlier call.
    st->ShowFreeStyle(three);
    EXPECT_FALSE(Visible(b.window));
    EXPECT_FALSE(b.scaleIn->IsRunning());
    st->ShowFreeStyle(two);
    EXPECT_TRUE(Visible(b.window));
    EXPECT_FALSE(Visible(own.freeStyleLabel[0]));
    EXPECT_TRUE(Visible(own.freeStyleLabel[1]));
    EXPECT_TRUE(b.scaleIn->IsRunning());
    // Called while kind 2 is still running: the labels must change over, not add up. Kind 1 has
    // label 0 and kind 2 has label 1.
    st->ShowFreeStyle(one);
    EXPECT_TRUE(Visible(own.freeStyleLabel[0]));
    EXPECT_FALSE(Visible(own.freeStyleLabel[1]));
    ASSERT_TRUE(Pump([&] { return b.trans[9]->IsRunning(); }));
    ASSERT_TRUE(Pump([&] { return !Visible(b.window); }));
    // Tried again after a full run, when the banner has been used and is hidden.
    st->ShowFreeStyle(three);
    EXPECT_FALSE(Visible(b.window));
}

// The recorded events write to the controls the screen found: its own judgement, its team
// labels, and its finish and free-style banners (sub-codes 3 and 4).
TEST_F(VZReplayScreen, TheEventsWriteToTheScreensControls)
{
    testsupport::CReplayWriter w = Song(9, 0);
    const uint8_t teams[6] = {0, 1, 2, 3, 4, 5};
    std::memcpy(w.block + 180, teams, 6);
    Save("f.rec", w.VZFileBytes(12, 0));
    CReplay* family = Load();
    const vzreplay::SReplayScreen& own = family->ReplayScreen();
    family->PutDancer(4);
    // The recorded byte for seat 4 is 4, but its dancer is given 3, so the label shows which of
    // the two the judgement goes by.
    family->Dancer(4)->m_nTeam = 3;
    family->ApplyEvent(vzreplayfixture::SeatJudgement(4, 1, 40));
    for (int team = 0; team < 2; ++team)
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(own.teamScore[team][i], nullptr) << team << " " << i;
    // One label of the same team and one at the same place in the other team stay hidden, so a
    // mistake in either index would be seen.
    EXPECT_TRUE(Visible(own.teamScore[1][2])) << "seat 4's colour is 3";
    EXPECT_EQ(own.teamScore[1][2]->m_target, 40);
    EXPECT_FALSE(Visible(own.teamScore[1][0]));
    EXPECT_FALSE(Visible(own.teamScore[0][2]));
    family->ApplyEvent(vzreplayfixture::OwnJudgement(34, 0, 2, 1, 0));
    EXPECT_TRUE(Visible(family->Screen().words.word[0].window));
    EXPECT_TRUE(Visible(family->Screen().words.combo));

    CReplay* st = LoadFinishing(1);
    SReplayEvent freeStyle = vzreplayfixture::Event(0, 28);
    // Byte 32 holds the sub-code and byte 33 its value: 4 with 2 is the free-style banner of kind
    // 2, which shows label 1. Below, 3 with 1 starts the finish banner.
    freeStyle.SetByte(32, 4);
    freeStyle.SetByte(33, 2);
    st->ApplyEvent(freeStyle);
    EXPECT_TRUE(Visible(st->Screen().freeStyle.window));
    EXPECT_TRUE(Visible(st->ReplayScreen().freeStyleLabel[1]));
    EXPECT_FALSE(Visible(st->ReplayScreen().freeStyleLabel[0]));
    SReplayEvent finish = vzreplayfixture::Event(0, 28);
    finish.SetByte(32, 3);
    finish.SetByte(33, 1);
    st->ApplyEvent(finish);
    EXPECT_TRUE(st->Screen().finish.scaleIn->IsRunning());
}

// Seats without a dancer come first; a deeper dancer moves ahead; equal depths keep their order.
TEST_F(VZReplayScreen, TheSeatsWindowsFollowTheDancersDepth)
{
    CReplay* st = LoadMode(0);
    st->PutDancer(0, 9);
    st->PutDancer(1, 5);
    st->PutDancer(2, 5);
    st->SortPlayerPanels();
    // A reference to the state's own array, so the later sorts show through it without fetching it
    // again.
    const int32_t(&order)[16] = st->GetOverlayOrder();
    // The six seats take the places 10 to 15. Seats 5, 4 and 3 have no dancer and come first, then
    // seat 0 at depth 9, then seats 2 and 1, both at 5, in the falling order they began with.
    EXPECT_EQ(std::vector<int32_t>(order + 10, order + 16), (std::vector<int32_t>{5, 4, 3, 0, 2, 1}));
    // The order is kept from one sort to the next, so a second sort with nothing changed must not
    // swap the equal seats 2 and 1.
    st->SortPlayerPanels();
    EXPECT_EQ(std::vector<int32_t>(order + 10, order + 16), (std::vector<int32_t>{5, 4, 3, 0, 2, 1}));
    // Depth 6 against 5 puts seat 1 ahead of seat 2, still behind seat 0 at 9.
    st->Dancer(1)->m_fScreenDepth = 6;
    st->SortPlayerPanels();
    EXPECT_EQ(std::vector<int32_t>(order + 10, order + 16), (std::vector<int32_t>{5, 4, 3, 0, 1, 2}));
    // The other ten entries take no part in the sort: places 0 to 9 keep 15 down to 6.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(order[i], 15 - i);
}

} // namespace vzreplayscreentest
