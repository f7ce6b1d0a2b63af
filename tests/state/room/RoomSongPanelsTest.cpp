// Song, scene and mode in the room: the scene pictures, the note image steps per key style, the
// mode labels, the band texts of the song panel, the hunt's note view, the special-mode panel and
// the colourful room's requests on 3001 against bytes written out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "state/room/RoomRealFixture.h"
#include "system/options/GameOption.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "system/services/MonsterHuntMgr.h"
#include "system/services/MonsterInfo.h"
#include "system/services/MonsterSongValues.h"

namespace roomsongpanelstest {

using roomtest::Bytes;
using roomtest::PutI32;

class RoomPanels : public roomtest::RoomReal {
protected:
    bool Visible(const std::string& name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name.c_str());
        return c && c->IsVisible();
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? label->GetText() : "";
    }
    std::vector<int> ShownModeLabels() const
    {
        std::vector<int> shown;
        for (int n = 1; n <= 14; ++n)
            if (Visible("mode" + std::to_string(n)))
                shown.push_back(n);
        return shown;
    }
};

TEST_F(RoomPanels, ScenePictures)
{
    EnterRoom();
    real->SetScene(5, 1);
    EXPECT_TRUE(Visible("randomscene"));
    EXPECT_FALSE(Visible("scene5"));
    real->SetScene(256, 0);
    EXPECT_TRUE(Visible("sc_xingwu"));
    EXPECT_FALSE(Visible("randomscene"));
    // Scenes without a picture show none (logged) instead of ending the program.
    real->SetScene(40, 0);
    real->SetScene(-3, 0);
    EXPECT_FALSE(Visible("sc_xingwu"));
    // A colourful room shows its stage whatever it is asked.
    fx->room->specialMode = 4;
    real->SetScene(12, 0);
    EXPECT_TRUE(Visible("scene_Space"));
    EXPECT_EQ(fx->room->sceneId, 37);
}

TEST_F(RoomPanels, NoteImageStepsByKeyStyle)
{
    EnterRoom();
    struct SCase {
        uint8_t keyStyle, gameMode;
        int32_t from;
        int step;
        int32_t to;
        bool plimo;
    } cases[] = {
        {5, 0, 10, 1, 12, false}, // six keys skip 11
        {5, 0, 12, -1, 10, false},
        {5, 0, 12, 1, 0, false},
        {5, 0, 0, -1, 12, false},
        {0, 0, 11, 1, 0, false},  // normal rooms of game mode 0: 0..11
        {0, 0, 0, -1, 11, false},
        {0, 5, 0, -1, 10, false}, // battle: 0..10
        {0, 5, 10, 1, 0, false},
        {6, 0, 10, 1, 12, true},  // seven lanes: 0..24 skipping 11
        {6, 0, 0, -1, 24, true},
    };
    for (const SCase& c : cases) {
        fx->room->keyStyle = c.keyStyle;
        fx->room->gameMode = c.gameMode;
        (c.plimo ? fx->room->plimoNoteImageSet : fx->room->noteImageSet) = c.from;
        real->StepNoteImage(c.step);
        EXPECT_EQ(c.plimo ? fx->room->plimoNoteImageSet : fx->room->noteImageSet, c.to)
            << int(c.keyStyle) << "/" << int(c.gameMode) << " from " << c.from << " by " << c.step;
    }
    fx->room->keyStyle = 4;
    fx->room->keySoundIndex = 0;
    real->StepNoteImage(-1);
    EXPECT_EQ(fx->room->keySoundIndex, 4);
    EXPECT_TRUE(Visible("drumsound5"));
}

TEST(RoomModeLabels, IndexByKeyStyleGameModeAndShowTime)
{
    struct SCase {
        uint8_t g, k, s;
        int index;
    } cases[] = {{0, 0, 0, 0}, {0, 0, 1, 4}, {5, 0, 0, 5}, {0, 2, 0, 3}, {0, 3, 0, 7}, {0, 4, 0, 8},
                 {0, 5, 0, 9}, {7, 0, 0, 11}, {8, 5, 0, 12}, {11, 0, 0, 13}, {11, 3, 0, 13}};
    for (const SCase& c : cases)
        EXPECT_EQ(CStateRoom::ModeLabelIndex(c.g, c.k, c.s), c.index) << int(c.g) << "/" << int(c.k) << "/" << int(c.s);
}

TEST_F(RoomPanels, BandTextsByGameMode)
{
    EnterRoom();
    fx->room->levelBand = 1;
    fx->room->gameMode = GAME_SEX_PK;
    real->RefreshSongPanel(nullptr);
    EXPECT_EQ(Text("songname"), "随机难度 Normal");
    EXPECT_FALSE(Visible("songlevel"));
    fx->room->gameMode = GAME_NORMAL;
    fx->room->savedGameMode = GAME_NORMAL;
    real->RefreshSongPanel(nullptr);
    EXPECT_EQ(Text("songname"), "随机难度 1-9");
    EXPECT_EQ(Text("songbpm"), "");
    fx->room->levelBand = 255;
    real->RefreshSongPanel(nullptr);
    EXPECT_TRUE(Visible("songlevel"));
}

TEST_F(RoomPanels, AShowTimeModeShowsItsLabelAndTheHuntTurnsATiltedViewDown)
{
    EnterRoom();
    CMsg mode(4007);
    mode.Write(uint8_t(0)).Write(uint8_t(4)).Write(uint8_t(0)).Write(uint8_t(0));
    mode.Clear();
    real->OnNetMsg(&mode);
    EXPECT_EQ(ShownModeLabels(), (std::vector<int>{5})); // "SHOW TIME 模式", index 4
    EXPECT_TRUE(fx->Ctl("teamA")->IsDisabled());

    fx->options->SetNoteView(1);
    fx->room->specialMode = 2;
    real->RefreshModeDisplay(0, 0, 0);
    EXPECT_EQ(fx->options->GetNoteView(), 2);
    EXPECT_TRUE(fx->options->GetNoteViewWasTilted());
    EXPECT_EQ(Text("CurChose"), "向下");
    EXPECT_TRUE(ShownModeLabels().empty());
}

TEST_F(RoomPanels, AHuntSceneOutsideTheHuntBecomesTheRandomThirty)
{
    EnterRoom();
    fx->room->specialMode = 0;
    fx->room->sceneId = 38;
    real->RefreshSpecialModePanel(nullptr);
    EXPECT_EQ(fx->room->sceneId, 30);
    EXPECT_EQ(fx->room->sceneByte, 1);
    EXPECT_TRUE(Visible("NormalPanel"));
    EXPECT_FALSE(Visible("HunterPanel"));
}

// The hunt panel's three hunt cards (levels 3..5) show open while a card of the level is
// equipped, closed otherwise.
TEST_F(RoomPanels, HuntCardsOpenByTheEquippedCards)
{
    CMonsterHuntMgr hunt;
    EnterRoom();
    hunt.GetEquippedCards()[1] = 101029; // level 4
    fx->room->specialMode = 2;
    real->RefreshSpecialModePanel(nullptr);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Visible("lbl_huntcard_open" + std::to_string(n)), n == 1) << n;
        EXPECT_EQ(Visible("lbl_huntcard_close" + std::to_string(n)), n != 1) << n;
    }
    hunt.ClearEquippedCards();
    real->RefreshSpecialModePanel(nullptr);
    EXPECT_FALSE(Visible("lbl_huntcard_open1"));
    EXPECT_TRUE(Visible("lbl_huntcard_close1"));
}

// A monster-hunt room's settings select the room's current hunt again: the gauge of that monster
// for the room's last song and its seated players (90 x 1.3 x players / 30 for monster 6);
// before a hunt was chosen, and outside a hunt room, nothing is selected.
TEST_F(RoomPanels, AHuntRoomsSettingsSelectTheCurrentHuntAgain)
{
    CMonsterHuntMgr hunt;
    CSongListMgr songs;
    auto* record = new SSongRecord;
    record->SetId(77);
    const uint32_t tiers[3] = {500, 90, 0};
    std::memcpy(record->bytes + monsterhunt::MonsterValuesOffset(), tiers, sizeof tiers);
    songs.m_songs[CSongListMgr::MODE_NORMAL].push_back(record);
    EnterRoom();
    hunt.BuildCatalog();
    CRoomSession& room = *fx->room;
    int32_t players = 0;
    for (int seat = 0; seat < 6; ++seat)
        players += room.seatPlayers[seat] ? 1 : 0;
    ASSERT_GE(players, 1);
    room.lastSongId = 77;
    room.specialMode = 2;
    real->OnRoomSettingsAck(nullptr);
    EXPECT_EQ(room.huntLink.GetHeld(), nullptr);
    room.huntLink.Select(6, 400); // the start answer's hunt values
    EXPECT_EQ(room.huntLink.GetMax(), 400);
    room.specialMode = 0;
    real->OnRoomSettingsAck(nullptr);
    EXPECT_EQ(room.huntLink.GetMax(), 400);
    room.specialMode = 2;
    ASSERT_EQ(CMonsterHuntMgr::Get(), &hunt);
    ASSERT_EQ(CRoomSession::Get(), &room);
    ASSERT_EQ(room.huntLink.GetSource(), &hunt.GetCatalog());
    ASSERT_EQ(CSongListMgr::Get(), &songs);
    real->OnRoomSettingsAck(nullptr);
    const int32_t expected = CMonsterInfo::SongGaugeValue(90, 1.3f, players);
    EXPECT_EQ(room.huntLink.GetMax(), expected);
    EXPECT_EQ(room.huntLink.GetCurrentIndex(), 6);
    ASSERT_NE(room.huntLink.GetMonster(), nullptr);
    EXPECT_EQ(room.huntLink.GetMonsterLife(), expected);
}

// A colourful room's settings to its host: the song request in the colourful form, the team 0 and
// the mode request, byte for byte.
TEST_F(RoomPanels, AColourfulRoomsSettingsSendTheHostsRequests)
{
    EnterRoom();
    fx->room->specialMode = 4;
    fx->room->colorfulSongId = 101;
    afterEntry = net->m_sent.size();
    real->OnRoomSettingsAck(nullptr);
    Bytes song{3};
    PutI32(song, 101 + 0xFFFFFF);
    song.push_back(0);
    PutI32(song, 255);
    const std::vector<std::pair<uint16_t, Bytes>> expected = {
        {4000, song}, {4004, {0, 0, 0, 0}}, {4006, {3, 0, 0, 0}}};
    std::vector<std::pair<uint16_t, Bytes>> sent;
    for (const auto& m : Sent())
        if (m.first == 4000 || m.first == 4004 || m.first == 4006)
            sent.push_back(m);
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(fx->room->sceneId, 37);
    EXPECT_TRUE(Visible("scene_Space"));
}

TEST_F(RoomPanels, ADanceMatCannotChooseAColourfulSong)
{
    EnterRoom();
    fx->room->specialMode = 4;
    fx->room->keyboardPlay = 0;
    real->OnSongSelectClick(0, nullptr, 0);
    EXPECT_EQ(fx->NoticeText(), "跳舞毯无法选择炫彩歌曲");
    EXPECT_EQ(real->GetDialog(RDLG_MUSIC_SELECT), nullptr);
}

} // namespace roomsongpanelstest
