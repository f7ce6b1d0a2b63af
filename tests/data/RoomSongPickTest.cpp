// Random song picks of the room owner: the song request each sends, by seeded draws.
#include <array>
#include <cstring>
#include <memory>

#include "data/RoomSessionFixture.h"
#include "note/chart/SongListMgr.h"
#include "support/files/ByteWriter.h"
#include "system/base/RuntimeRand.h"

namespace {
class RoomSongPickTest : public RoomSessionTest {
protected:
    void SetUp() override
    {
        RoomSessionTest::SetUp();
        m_songs = std::make_unique<CSongListMgr>();
    }
    void TearDown() override
    {
        m_songs.reset();
        RoomSessionTest::TearDown();
    }
    // Songs with ids 1.. and the given levels of their three difficulties.
    std::vector<SSongRecord*>& Fill(std::vector<SSongRecord*>& list, const std::vector<std::array<uint16_t, 3>>& levels)
    {
        for (const auto& l : levels) {
            auto song = std::make_unique<SSongRecord>();
            song->SetId(static_cast<int32_t>(m_store.size() + 1));
            std::memcpy(song->bytes + 476, l.data(), 6);
            list.push_back(song.get());
            m_store.push_back(std::move(song));
        }
        return list;
    }
    std::vector<uint8_t> Sent() const
    {
        if (m_net->m_sent.empty())
            return {};
        const CMsg& m = m_net->m_sent.back();
        EXPECT_EQ(m.GetID(), 4000);
        return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    // The draws of seed 1: 41, 18467, 6334, 26500, 19169, ...
    std::unique_ptr<CSongListMgr> m_songs;
    std::vector<std::unique_ptr<SSongRecord>> m_store;
};

TEST_F(RoomSongPickTest, BandNoneSendsTheFirstDraw)
{
    Fill(m_songs->m_availableByKind[0], {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    RuntimeSrand(1);
    const SSongRecord* song = m_room->PickRandomSongForStyle(0, 2);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->Id(), 3); // 41 % 3 = 2
    // kind 0, song 3 + 0xFFFFFF, difficulty 2, band 255
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0, 0x02, 0, 0, 0x01, 2, 255}));
}

TEST_F(RoomSongPickTest, DrumSongsSendDifficultyZero)
{
    Fill(m_songs->m_available[CSongListMgr::MODE_DRUM], {{1, 9, 9}, {7, 1, 1}});
    m_room->levelBand = 2; // levels 5..9 on the first difficulty
    m_room->specialMode = 4;
    RuntimeSrand(1);
    const SSongRecord* song = m_room->PickRandomSongForStyle(4, 2);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->Id(), 2); // 41 % 2 = 1 fits at once
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{3, 0x01, 0, 0, 0x01, 0, 2}));
}

// A plimo room's random song is announced as a plimo song (kind 2), as a hand-chosen one is;
// the colorful mode's kind 3 still wins.
TEST_F(RoomSongPickTest, PlimoRoomsSendSongKindTwo)
{
    Fill(m_songs->m_available[CSongListMgr::MODE_PLIMO], {{1, 1, 1}});
    m_room->playStyle = 2;
    m_room->keyboardPlay = 1;
    RuntimeSrand(1);
    ASSERT_NE(m_room->PickRandomSongForStyle(6, 1), nullptr);
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{2, 0x00, 0, 0, 0x01, 1, 255}));
    m_room->specialMode = 4;
    ASSERT_NE(m_room->PickRandomSongForStyle(6, 1), nullptr);
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{3, 0x00, 0, 0, 0x01, 1, 255}));
}

TEST_F(RoomSongPickTest, NormalSongsDrawSongAndDifficultyUntilTheyFit)
{
    // Only song 2 at difficulty 1 fits band 6 (13 or more).
    Fill(m_songs->m_availableByKind[1], {{1, 1, 1}, {1, 13, 1}});
    m_room->keyboardPlay = 0;
    m_room->levelBand = 6;
    RuntimeSrand(1);
    const SSongRecord* song = m_room->PickRandomSongForStyle(0, 0);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->Id(), 2);
    const std::vector<uint8_t> sent = Sent();
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[5], 1);
    // The same draws by hand: first 41 (song 2, level 1 at difficulty 0), then pairs.
    CRuntimeRand r(1);
    int s = r.Next() % 2, d = 0;
    int draws = 1;
    while (!(s == 1 && d == 1)) {
        s = r.Next() % 2;
        d = r.Next() % 3;
        ++draws;
    }
    EXPECT_GT(draws, 1);
}

TEST_F(RoomSongPickTest, NoFitAndEmptyListSendNothing)
{
    RuntimeSrand(1);
    EXPECT_EQ(m_room->PickRandomSongForStyle(3, 0), nullptr); // empty move-up list
    Fill(m_songs->m_available[CSongListMgr::MODE_MOVEUP], {{1, 1, 1}, {2, 2, 2}});
    m_room->levelBand = 5; // 9 or more: none
    EXPECT_EQ(m_room->PickRandomSongForStyle(3, 0), nullptr);
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(RoomSongPickTest, SkyDanceSongOfATempoBand)
{
    SMatchSongRecord a, b;
    a.SetId(-1);
    b.SetId(12);
    m_songs->m_matchBands[2] = {&b};
    m_songs->m_matchAvailable = {&a};
    const SMatchSongRecord* song = m_room->PickRandomSong(2);
    ASSERT_EQ(song, &b);
    EXPECT_EQ(m_room->vzTempoBand, 2);
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{1, 12, 0, 0, 0, 0, 2}));
    m_net->m_sent.clear();
    EXPECT_EQ(m_room->PickRandomSong(5), &a); // number -1: nothing sent
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_room->PickRandomSong(3), nullptr);
}
} // namespace
