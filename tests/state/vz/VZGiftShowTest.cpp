// The after-results gift show on the fake clock: the records sorted to the seats, the givers,
// the packets, the local player's rows one every 1500 ms, the others' totals or crows, the
// reactions and the way back to the room; the seat's own overlays whatever the dancer slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/songend/GiftSceneControls.h"
#include "ui/QelUIMgr.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/VZGameplayLayouts.h"
#include "ui/QelUIMgr.h"
#include "VZPlayFixture.h"
#include "ui/QelUIMgr.h"

using vzplayfixture::CVZPlayFixture;

namespace {

// Replaces the sound side of the state with a log: EndSound appends the number to sounds instead
// of playing it, so a test can count how often the show asked for a cue, and the background track
// is left out.
class CShow : public CStateGamePlay_VZ {
public:
    void EndSound(int number) override { sounds.push_back(number); }
    void BackgroundTrack() override {}
    // Counters where the screen made none (our test folder has no digit strips for a counter to
    // be created from): bare labels still keep the number they are given.
    void InstallCounters(std::vector<std::unique_ptr<Ctl2D::CCtlNumLabel>>& keep)
    {
        // The slot is taken by reference to the pointer, so that the screen's own field is
        // overwritten; a copied pointer would leave the screen with null.
        auto fill = [&](auto*& slot) {
            // A counter that the screen did manage to create is kept; only the gaps are filled.
            if (slot)
                return;
            // keep owns the label and the slot merely borrows it. When the vector grows it moves
            // the owning pointers, not the labels, so slots filled earlier stay valid.
            keep.push_back(std::make_unique<Ctl2D::CCtlNumLabel>());
            keep.back()->SetVisible(false); // as the screen makes them
            slot = keep.back().get();
        };
        for (gameplay::SGiftOverlay& g : m_ui.gifts.gift) {
            for (auto& row : g.arrivalCount)
                for (auto*& c : row)
                    fill(c);
            for (auto& row : g.senderCount)
                for (auto*& c : row)
                    fill(c);
            fill(g.bigCount);
            fill(g.smallCount);
        }
    }
    std::vector<int> sounds;
};

// The screen's pictures, the festive folder's envelopes, flowers and digit strips among them.
void WriteGiftPictures(const std::string& root)
{
    testsupport::WriteUIFiles(root, testsupport::VZGameplayPictureFiles());
}

struct SShow {
    // Brings the state up to the start of the show. The records go straight into m_vGifts and
    // through MatchGifts, without a server message.
    SShow(std::vector<int> seats, int eventKind, const std::vector<gameplay::SGiftRecord>& gifts)
        : fx(0, std::move(seats), 0)
    {
        // Has to follow the construction of fx, whose constructor resets the room values, and to
        // come before the state is entered.
        GameplayRoomValues().eventValue = uint8_t(eventKind);
        // Written before EnterReady, because the screen looks for its pictures while it is being
        // built.
        WriteGiftPictures(fx.m_fx.cwd.Path());
        st = fx.EnterReady<CShow>();
        st->InstallCounters(counters);
        st->m_vGifts = gifts;
        st->MatchGifts();
    }
    // Frames of 50 ms until the show reaches `step`.
    bool RunTo(int step, int limit = 1000)
    {
        // Returns false when the step is not met within the limit; 1000 frames are 50 seconds of
        // fake time. The step is compared once per frame and for equality.
        return fx.Frames(st, [&] { return st->GetShowStep() == step; }, limit);
    }
    // Picks the overlay by seat number, not by the dancer's slot.
    gameplay::SGiftScene Scene(int seat) const { return gameplay::GiftSceneOf(st->Screen().gifts.gift[seat]); }
    int Count(int sound) const { return int(std::count(st->sounds.begin(), st->sounds.end(), sound)); }
    // Declared ahead of fx because members are destroyed in reverse order: the other way round the
    // labels would be gone while the screen still points at them.
    std::vector<std::unique_ptr<Ctl2D::CCtlNumLabel>> counters; // outlive the state
    CVZPlayFixture fx;
    CShow* st = nullptr;
};

// A missing control counts as hidden, so an expectation of false also passes for null; tests that
// need the control to exist assert that separately.
bool Visible(const Ctl2D::CCtlBase* c) { return c && c->IsVisible(); }

// Null reads as 0, which is why the expected numbers in these tests are nonzero.
uint32_t Number(Ctl2D::CCtlNumLabel* c) { return c ? uint32_t(c->GetShownValue()) : 0; }

} // namespace

TEST(VZGiftShow, ItemsAndMatching)
{
    // The kind is the last index of the sent, row and total pictures: 100966 lights sentPicture[0]
    // and 100965 sentPicture[1].
    EXPECT_EQ(vzplay::GiftKind(100966), 0);
    EXPECT_EQ(vzplay::GiftKind(100972), 0);
    EXPECT_EQ(vzplay::GiftKind(100965), 1);
    EXPECT_EQ(vzplay::GiftKind(100971), 1);
    EXPECT_EQ(vzplay::GiftKind(5), -1);
    // A record whose giver and receiver both sit counts for both seats.
    SShow show({0, 1}, 1, {gameplay::MakeGiftRecord(100966, "P1", "P0", 3), gameplay::MakeGiftRecord(100965, "P0", "P1", 1),
                           gameplay::MakeGiftRecord(100965, "X", "Y", 1)});
    EXPECT_EQ(show.st->GivenGifts(1).size(), 1u);
    EXPECT_EQ(show.st->ReceivedGifts(0).size(), 1u);
    EXPECT_EQ(show.st->GivenGifts(0).size(), 1u);
    EXPECT_EQ(show.st->ReceivedGifts(1).size(), 1u);
    // Matching empties the list, including the record from X to Y, whose names belong to no seat.
    EXPECT_TRUE(show.st->m_vGifts.empty());
    EXPECT_TRUE(show.st->IsStageShow());
    EXPECT_EQ(show.st->GetShowStep(), 0);
}

TEST(VZGiftShow, NobodyReceivedTakesOneTickAndACrow)
{
    SShow show({0, 1}, 1, {});
    const uint32_t start = show.fx.m_fx.clock->now;
    ASSERT_TRUE(show.RunTo(2));
    // Even with no gift to hand over, more than 4300 ms pass before step 2.
    EXPECT_GT(show.fx.m_fx.clock->now - start, 3000u + 1300u);
    ASSERT_TRUE(show.RunTo(3));
    // The row still advances once although both received lists are empty.
    EXPECT_EQ(show.st->GetGiftRow(), 1u);
    EXPECT_EQ(show.Count(263), 1);
    EXPECT_TRUE(Visible(show.Scene(0).noGift));
    EXPECT_FALSE(Visible(show.Scene(1).noGift)) << "no totals when no row reached the longest list";
    // These cues accompany gifts given and rows opened, so none may be heard here.
    EXPECT_EQ(show.Count(258) + show.Count(262) + show.Count(260), 0);
}

TEST(VZGiftShow, GiverAndReceiverBothSeated)
{
    SShow show({0, 1}, 1, {gameplay::MakeGiftRecord(100966, "P1", "P0", 3), gameplay::MakeGiftRecord(100965, "P0", "P1", 1)});
    ASSERT_TRUE(show.RunTo(2));
    // Two gifts from two seats: each of the two cues is heard twice.
    EXPECT_EQ(show.Count(258), 2);
    EXPECT_EQ(show.Count(262), 2);
    EXPECT_TRUE(Visible(show.Scene(1).sentPicture[0])) << "P1 gave the big one";
    EXPECT_TRUE(Visible(show.Scene(0).sentPicture[1])) << "P0 the small one";
    ASSERT_TRUE(show.RunTo(3));
    gameplay::SGiftScene own = show.Scene(0);
    ASSERT_NE(own.rowCounter[0][0], nullptr);
    EXPECT_TRUE(Visible(own.rowPicture[0][0]));
    ASSERT_NE(own.rowText[0], nullptr);
    EXPECT_EQ(own.rowText[0]->GetText(), "P1");
    EXPECT_TRUE(Visible(own.rowCounter[0][0]));
    EXPECT_EQ(Number(own.rowCounter[0][0]), 3u) << "the record's kind byte";
    EXPECT_EQ(show.Count(260), 1);
    gameplay::SGiftScene other = show.Scene(1);
    EXPECT_TRUE(Visible(other.totalPicture[1][1]));
    EXPECT_EQ(Number(other.totalCounter[1][1]), 1u);
    EXPECT_FALSE(Visible(other.noGift));
    // Reactions 5001 ms later, the fade another 5001 ms later, towards the room.
    uint32_t at = show.fx.m_fx.clock->now;
    ASSERT_TRUE(show.RunTo(4));
    // The clock moves 50 ms a frame, so a wait of 5001 ms is first seen as over at 5050; hence a
    // lower bound and not an exact time.
    EXPECT_GE(show.fx.m_fx.clock->now - at, 5001u);
    at = show.fx.m_fx.clock->now;
    ASSERT_TRUE(show.RunTo(5));
    EXPECT_GE(show.fx.m_fx.clock->now - at, 5001u);
    EXPECT_EQ(show.st->GetNextState(), CStateGamePlay_VZ::kStateRoom);
    EXPECT_TRUE(show.fx.m_fx.ui->IsFading());
}

TEST(VZGiftShow, LoversEventShowsNoNumbers)
{
    SShow show({0, 1}, 2, {gameplay::MakeGiftRecord(100971, "P1", "P0", 4)});
    ASSERT_TRUE(show.RunTo(3));
    gameplay::SGiftScene own = show.Scene(0);
    EXPECT_TRUE(Visible(own.rowPicture[0][1]));
    // InstallCounters left this counter hidden, so the check fails only if the show turns it on.
    EXPECT_FALSE(Visible(own.rowCounter[0][1]));
}

TEST(VZGiftShow, SevenGiftsOpenFiveRowsAndCountSeven)
{
    // Seven records for seat 0 make the longest list; the eighth goes to seat 1, whose total must
    // appear all the same. At 1500 ms a row, seven rows take about 210 frames, well within RunTo's
    // limit.
    std::vector<gameplay::SGiftRecord> gifts(7, gameplay::MakeGiftRecord(100965, "P1", "P0", 1));
    gifts.push_back(gameplay::MakeGiftRecord(100966, "P0", "P1", 1));
    SShow show({0, 1}, 1, gifts);
    ASSERT_TRUE(show.RunTo(3));
    EXPECT_EQ(show.st->GetGiftRow(), 7u);
    EXPECT_EQ(show.Count(260), 5) << "rows past the five own rows are counted, not shown";
    gameplay::SGiftScene own = show.Scene(0);
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(Visible(own.rowPicture[r][1])) << r;
    EXPECT_EQ(Number(show.Scene(1).totalCounter[1][0]), 1u);
}

TEST(VZGiftShow, SeatsZeroAndThreeUseTheirSeatsControls)
{
    // Seats 0 and 3 hold dancer slots 0 and 1. A show that confused slot with seat would light the
    // overlay of seat 1, which is empty here.
    SShow show({0, 3}, 1, {gameplay::MakeGiftRecord(100966, "P3", "P0", 1)});
    ASSERT_TRUE(show.RunTo(2));
    EXPECT_TRUE(Visible(show.Scene(3).sentPicture[0]));
    EXPECT_FALSE(Visible(show.Scene(1).sentPicture[0]));
    ASSERT_TRUE(show.RunTo(3));
    EXPECT_TRUE(Visible(show.Scene(3).noGift)) << "seat 3 received nothing";
    EXPECT_FALSE(Visible(show.Scene(1).noGift));
}
