// The angel-rank challenges and the badge manager: every id's conditions and texts (ids past the
// table get none), the checks against a song's values (challenge 7 met by 10 COOL and any BAD,
// challenge 8 only by 0 MISS, 999 meeting every combo), the rank-up points (rank 0 needs 80; no
// rank past the table), a new challenge replacing the former, and the badge files of exactly 16
// frames (a 15-frame file refused) with the small badge of a rank.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/AngelChallenge.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "support/TempCwd.h"
#include "support/starter/GameplayPictures.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace angelchallengetest {

struct SIdCase {
    uint8_t id;
    const char* name;
    std::vector<uint8_t> kinds;
    std::vector<std::string> texts;
};

TEST(AngelChallenge, ConditionsAndTextsOfEveryId)
{
    const SIdCase cases[] = {
        {0, "见习天使", {}, {}},
        {1, "见习天使", {9}, {"RANDOM6级歌曲，游戏中需100 COMBO"}},
        {2, "天使", {9}, {"RANDOM6级歌曲，游戏中需150 COMBO"}},
        {3, "大天使", {9, 1}, {"RANDOM7级歌曲，游戏中需200 COMBO", "游戏得分不少于18500"}},
        {4, "律天使", {9, 1}, {"RANDOM8级歌曲，游戏中需300 COMBO", "游戏得分不少于25000"}},
        {5, "节天使", {9, 1}, {"RANDOM8级歌曲，游戏中需400 COMBO", "游戏得分不少于25000"}},
        {6, "德天使", {9, 1}, {"RANDOM9级歌曲，游戏中需300 COMBO", "游戏得分不少于25000"}},
        {7, "御天使", {9, 1, 5}, {"RANDOM9级歌曲，游戏中需ALL COMBO", "游戏得分不少于25000", "游戏中至少10 COOL和-1 BAD"}},
        {8, "皇天使", {9, 1, 7}, {"RANDOM10级歌曲，游戏中需200 COMBO", "游戏得分不少于27000", "游戏中需0 MISS"}},
        {9, "灵天使", {9, 1, 5}, {"RANDOM10级歌曲，游戏中需300 COMBO", "游戏得分不少于27000", "游戏中至少2 COOL和2 BAD"}},
        {10, "光天使", {9, 1}, {"RANDOM10级歌曲，游戏中需ALL COMBO", "游戏得分不少于27000"}},
        {11, "", {}, {}},
        {12, "", {}, {}}, // condition sets without a row: none made (logged)
        {13, "", {}, {}},
        {14, "", {}, {}},
        {15, "", {}, {}},
        {16, "", {}, {}},
    };
    for (const SIdCase& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        CAngelChallenge ch;
        ch.SetId(c.id);
        EXPECT_EQ(ch.GetId(), c.id);
        EXPECT_EQ(ch.GetName(), c.name);
        std::vector<uint8_t> kinds;
        std::vector<std::string> texts;
        for (const auto& cond : ch.GetConditions()) {
            kinds.push_back(cond->GetKind());
            texts.push_back(cond->GetText());
            EXPECT_LT(cond->GetText().size(), CAngelCondition::kTextBytes);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(texts, c.texts);
    }
}

// The kinds the sets never ask for, made on request: BAD and hit rate are marked; the hit rate's
// text ends in a plain per-cent sign; kind 0 and unknown kinds make nothing.
TEST(AngelChallenge, OtherKindsOnRequest)
{
    CAngelChallenge ch;
    ch.SetId(9);
    auto bad = ch.CreateCondition(angel::kBad);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetText(), "游戏中至少2 BAD");
    EXPECT_EQ(bad->GetMarked(), 1);
    auto rate = ch.CreateCondition(angel::kHitRate);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->GetText(), "命中率不可低于-1%");
    EXPECT_EQ(rate->GetMarked(), 1);
    EXPECT_EQ(ch.CreateCondition(0), nullptr);
    EXPECT_EQ(ch.CreateCondition(2), nullptr);
    EXPECT_EQ(ch.CreateCondition(200), nullptr);
    CAngelChallenge ten;
    ten.SetId(10);
    EXPECT_EQ(ten.GetConditions()[0]->GetMarked(), 1) << "ALL COMBO is marked";
    EXPECT_EQ(ten.GetLevel(), 10);
}

TEST(AngelBadgeMgr, ChecksAgainstTheCurrentChallenge)
{
    CAngelBadgeMgr mgr;
    struct SCase {
        uint8_t id, kind;
        int32_t a, b;
        bool met;
    };
    const SCase cases[] = {
        {7, 5, 10, -1, true},  {7, 5, 10, 500, true}, {7, 5, 9, 500, false}, // 10 COOL, any BAD
        {8, 7, 0, 0, true},    {8, 7, 1, 0, false},                           // exactly 0 MISS
        {7, 9, 999, 0, true},  {7, 9, 998, 0, false}, {1, 9, 999, 0, true}, {1, 9, 100, 0, true},
        {1, 9, 99, 0, false},  {3, 1, 18500, 0, true}, {3, 1, 18499, 0, false},
        {9, 5, 2, 2, true},    {9, 5, 2, 1, false},   {9, 6, 99, 99, false}, // BAD alone: never
        {0, 8, 0, 0, true},    {3, 3, 100, 100, false},                      // hit rate -1; kind 3
        {11, 9, 999, 0, false},                                              // no row
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.id) << " kind " << int(c.kind) << " " << c.a << " " << c.b);
        mgr.CreateChallenge(c.id);
        EXPECT_EQ(mgr.GetChallengeId(), c.id);
        EXPECT_EQ(mgr.CheckCondition(c.kind, c.a, c.b), c.met);
    }
    CAngelChallenge* former = &mgr.CreateChallenge(3);
    EXPECT_EQ(mgr.GetChallenge(), former);
    mgr.CreateChallenge(4); // the former is freed (the leak checker would see it)
    EXPECT_EQ(mgr.GetChallenge()->GetId(), 4);
    mgr.DeleteChallenge();
    EXPECT_EQ(mgr.GetChallenge(), nullptr);
}

TEST(AngelBadgeMgr, RankUpPoints)
{
    CPlayerInfoMgr players;
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof own.m_name, "%s", "me");
    players.AddOrUpdatePlayer(own, true, true);
    CAngelBadgeMgr mgr;
    struct SCase {
        uint8_t rank;
        int32_t points;
        bool up;
    };
    const SCase cases[] = {{0, 80, true}, {0, 79, false}, {3, 4800, true}, {8, 28800, true},
                           {8, 28799, false}, {9, 99999, false}, {10, 99999, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.rank) << " " << c.points);
        players.GetOwnInfo()->m_angelLevel = c.rank;
        players.GetOwnInfo()->m_angelPoints = c.points;
        EXPECT_EQ(mgr.CanRankUp(), c.up);
    }
}

// The badge files must hold 16 frames each; the small badge of rank r is frame r - 1.
TEST(AngelBadgeMgr, BadgesOfSixteenFrames)
{
    for (int frames : {15, 16}) {
        SCOPED_TRACE(frames);
        CTempCwd cwd;
        testsupport::WriteUIFiles(cwd.Path(), testsupport::PictureFolderFiles({
                                                  {"AngelBadge\\", "Angel_Badge_Small.an", 24, 24, uint32_t(frames), 0xFFF0C040u},
                                                  {"AngelBadge\\", "Angel_Badge_Big.an", 48, 48, 16, 0xFFF0C040u},
                                              }));
        CUIPicMgr pics;
        SetCurrentPackage(CUIPicMgr::kPackage);
        ASSERT_TRUE(pics.LoadPics("AngelBadge\\", 0));
        ResetCurrentPackage();
        CAngelBadgeMgr mgr;
        EXPECT_FALSE(mgr.BadgesLoaded());
        EXPECT_EQ(mgr.LoadBadges(), frames == 16);
        EXPECT_EQ(mgr.BadgesLoaded(), frames == 16);
        Ctl2D::CCtlStatic picture;
        EXPECT_EQ(mgr.ShowSmallBadge(3, &picture), frames == 16);
        if (frames == 16) {
            std::vector<STexRect> shown;
            picture.GetFrames(shown);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].handle, mgr.GetSmallBadges()[2].handle);
            EXPECT_FALSE(mgr.ShowSmallBadge(0, &picture));
            EXPECT_FALSE(mgr.ShowSmallBadge(11, &picture));
            EXPECT_TRUE(mgr.ShowSmallBadge(10, &picture));
        }
        ResetCurrentPackage();
    }
}

} // namespace angelchallengetest
