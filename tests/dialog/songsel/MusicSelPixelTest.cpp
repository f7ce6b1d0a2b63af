// The song selection from the starter set, drawn by the UI manager on OpenGL and read back: the
// starter song in row 0 with its new mark, its icon on the record, the play mode's picture and
// the page text; the second play style's page with its record, mark and mode.
#include <gtest/gtest.h>

#include <cstring>

#include "data/room/RoomSession.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/MusicSelDlgVZ.h"
#include "dialog/songsel/RoomNameEditDlg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "support/files/SongListWriter.h"
#include "support/render/NearColour.h"
#include "support/starter/MusicSelLayout.h"

namespace music_sel_pixel_test {

TEST(MusicSelPixels, APageShowsTheMarkTheIconThePlayModeAndThePageText)
{
    using namespace testsupport;
    CRoomSession room;
    room.keyboardPlay = 1;
    room.gameMode = 0;
    room.songId = 101;
    CSongListMgr songs;
    for (bool& allowed : songs.m_switches)
        allowed = true;
    auto* song = new SSongRecord(MakeSongRecord("demo01.ogg", 101, 1, 120.0f, "Demo"));
    std::strcpy(reinterpret_cast<char*>(song->bytes + 64), "demo01.png");
    std::strcpy(reinterpret_cast<char*>(song->bytes + 96), "demo01.png");
    song->FlagA() = 1;
    songs.m_songs[CSongListMgr::MODE_NORMAL].push_back(song);
    songs.m_available[CSongListMgr::MODE_NORMAL].push_back(song);
    songs.m_availableByKind[0].push_back(song);
    DrawStarterDialog(
        "roomdlg\\", [](CPlayerInfoMgr&) {}, [] { return new CMusicSelDlg; }, [](CDlgBase&) {},
        [](const ScreenPixels& px) {
            const int x = kMusicSelX, y = kMusicSelY;
            // The new mark at the end of row 0.
            const uint32_t mark = PixelAt(px, x + kMusicSelRowX + kMusicSelRowW - 11, y + kMusicSelRowY + 10);
            EXPECT_TRUE(NearColour(mark, MusicSelMarkColour(0), 8)) << std::hex << mark;
            // The second row holds no song: no mark.
            const uint32_t none = PixelAt(px, x + kMusicSelRowX + kMusicSelRowW - 11, y + kMusicSelRowY + 32);
            EXPECT_FALSE(NearColour(none, MusicSelMarkColour(0), 8)) << std::hex << none;
            // The song's icon on the record.
            const uint32_t icon = PixelAt(px, x + 380 + 48, y + 50 + 48);
            EXPECT_TRUE(NearColour(icon, kMusicSelIconColour, 8)) << std::hex << icon;
            // The normal mode's picture: frame 1 of the play modes.
            const uint32_t mode = PixelAt(px, x + 350 + 55, y + 290 + 11);
            EXPECT_TRUE(NearColour(mode, MusicSelPlayModeColour(1), 8)) << std::hex << mode;
            // "1/1" in white over the panel.
            int bright = 0;
            for (int yy = y + 354; yy < y + 372; ++yy)
                for (int xx = x + 60; xx < x + 120; ++xx)
                    if ((PixelAt(px, xx, yy) & 0xFF) > 0xC0 && (PixelAt(px, xx, yy) >> 8 & 0xFF) > 0xC0)
                        ++bright;
            EXPECT_GT(bright, 5);
        },
        "/tmp/music_sel_dialog.png");
}

TEST(MusicSelPixels, TheSecondPlayStylesPageShowsItsRecordItsMarkAndItsMode)
{
    using namespace testsupport;
    CRoomSession room;
    room.keyboardPlay = 1;
    room.playStyle = 1;
    room.vzSongId = 5101;
    room.vzTempoBand = 255;
    room.vzMode = 0;
    CSongListMgr songs;
    for (bool& allowed : songs.m_switches)
        allowed = true;
    auto* song = new SMatchSongRecord;
    const int32_t id = 5101;
    const float bpm = 120.0f;
    const uint32_t seconds = 150;
    std::memcpy(song->bytes + 4, &id, 4);
    std::strcpy(reinterpret_cast<char*>(song->bytes + 408), "Beat");
    std::strcpy(reinterpret_cast<char*>(song->bytes + 808), kMusicSelVZFile);
    std::memcpy(song->bytes + 1216, &bpm, 4);
    std::memcpy(song->bytes + 1660, &seconds, 4);
    song->Flag(0) = 1;
    songs.m_matchSongs.push_back(song);
    songs.m_matchAvailable.push_back(song);
    songs.m_matchByTempo[1].push_back(song);
    songs.m_matchBands[2].push_back(song);
    DrawStarterDialog(
        "roomdlg\\", [](CPlayerInfoMgr&) {}, [] { return new CMusicSelDlg_VZ; }, [](CDlgBase&) {},
        [](const ScreenPixels& px) {
            const int x = kMusicSelX, y = kMusicSelY;
            const uint32_t mark = PixelAt(px, x + kMusicSelRowX + kMusicSelRowW - 11, y + kMusicSelRowY + 10);
            EXPECT_TRUE(NearColour(mark, MusicSelMarkColour(0), 8)) << std::hex << mark;
            // The record's icon from the second play style's folder.
            const uint32_t icon = PixelAt(px, x + 380 + 48, y + 50 + 48);
            EXPECT_TRUE(NearColour(icon, kMusicSelVZIconColour, 8)) << std::hex << icon;
            // Mode 0: frame 0 of the nine, the list raised out of the way.
            const uint32_t mode = PixelAt(px, x + 350 + 55, y + 290 + 11);
            EXPECT_TRUE(NearColour(mode, MusicSelVZModeColour(0), 8)) << std::hex << mode;
        },
        "/tmp/music_sel_vz_dialog.png");
}

// The room name dialog with its mode list open: the four rows over the panel below the mode
// button, each with its mode's name, and the three new-mode signs beside them.
TEST(MusicSelPixels, TheRoomNameDialogWithItsModeListOpen)
{
    using namespace testsupport;
    CRoomSession room;
    std::strcpy(room.roomName, "Room");
    DrawStarterDialog(
        "roomdlg\\", [](CPlayerInfoMgr&) {}, [] { return new CRoomNameEditDlg; },
        [](CDlgBase& dlg) { static_cast<CRoomNameEditDlg&>(dlg).OnModeButton(1, nullptr, 0); },
        [](const ScreenPixels& px) {
            // The list stands at (150, 122) in the window: rows of 110 x 18, one below the other.
            const int listX = kRoomNameX + 150, listY = kRoomNameY + 122;
            const uint32_t list = 0xFF503070u;
            for (int row = 0; row < 4; ++row) {
                const uint32_t edge = PixelAt(px, listX + 104, listY + 18 * row + 9);
                EXPECT_TRUE(NearColour(edge, list, 8)) << row << " " << std::hex << edge;
                // The mode's name: pixels of another colour inside the row's frame.
                int text = 0;
                for (int y = listY + 18 * row + 2; y < listY + 18 * row + 16; ++y)
                    for (int x = listX + 2; x < listX + 108; ++x)
                        if (!NearColour(PixelAt(px, x, y), list, 24))
                            ++text;
                EXPECT_GT(text, 20) << "the name of mode " << row;
            }
            // Below the list the panel again.
            const uint32_t below = PixelAt(px, listX + 104, listY + 18 * 4 + 6);
            EXPECT_TRUE(NearColour(below, kMusicSelPanelColour, 8)) << std::hex << below;
            // The signs of the new modes show while the list is open.
            for (int i = 0; i < 3; ++i) {
                const uint32_t sign = PixelAt(px, kRoomNameX + 266 + 7, kRoomNameY + 144 + 18 * i + 7);
                EXPECT_TRUE(NearColour(sign, MusicSelMarkColour(0), 8)) << i << " " << std::hex << sign;
            }
        },
        "/tmp/room_name_dialog.png");
}

} // namespace music_sel_pixel_test
