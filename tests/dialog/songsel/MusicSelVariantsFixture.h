#pragma once
// The song selection variants on the starter layout: the room dialogs' song fixture plus the
// second play style's records (1,664 bytes each, made here) in three tempo bands and a plimo
// song list of its own.
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/songsel/MusicSelDlgPli.h"
#include "dialog/songsel/MusicSelDlgVZ.h"
#include "dialog/songsel/MusicSelFixture.h"
#include "note/chart/SongRecord.h"

namespace MusicSelVariantsTest {

using namespace MusicSelTest;

// Record fields written by hand at their offsets: id 4, artist 8, title 408, file 808, tempo
// 1216, marks 1636/1648/1652, length 1660.
inline SMatchSongRecord MakeVZRecord(int32_t id, const std::string& title, float bpm, uint32_t seconds, int mark)
{
    SMatchSongRecord r;
    std::memcpy(r.bytes + 4, &id, 4);
    std::snprintf(reinterpret_cast<char*>(r.bytes + 8), 400, "Artist %d", id);
    std::snprintf(reinterpret_cast<char*>(r.bytes + 408), 400, "%s", title.c_str());
    std::snprintf(reinterpret_cast<char*>(r.bytes + 808), 400, "vz%d", id);
    std::memcpy(r.bytes + 1216, &bpm, 4);
    if (mark >= 0)
        r.bytes[mark == 0 ? 1636 : mark == 1 ? 1648 : 1652] = 1;
    std::memcpy(r.bytes + 1660, &seconds, 4);
    return r;
}

// VZ song ids: band b (0 slow, 1 middle, 2 fast), entry i: 5000 + 100 * b + i + 1.
inline int32_t VZId(int band, int i) { return 5000 + 100 * band + i + 1; }
// Plimo ids: 7001..
inline int32_t PliId(int i) { return 7000 + i + 1; }

class Variants : public MusicSel {
protected:
    static constexpr int kPerBand = 15; // two pages in every band
    static constexpr int kPlimo = 14;

    void SetUp() override
    {
        MusicSel::SetUp();
        // Tempos rise by one per entry: 95..109, 115..129, 150..164 (each random tempo list holds songs).
        const float tempos[3] = {95.0f, 115.0f, 150.0f};
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < kPerBand; ++i)
                AddVZ(MakeVZRecord(VZId(b, i), "Beat " + std::to_string(VZId(b, i)) + (i == 3 ? " Alpha" : ""),
                                   tempos[b] + float(i), uint32_t(120 + i), i % 4 == 3 ? -1 : i % 3));
        for (int i = 0; i < kPlimo; ++i)
            AddPlimo(i);
        m_room.vzTempoBand = 255;
        m_room.vzSongId = 0;
        m_room.vzMode = 0;
        m_room.plimoMode = 0;
    }
    void AddVZ(const SMatchSongRecord& record)
    {
        auto* r = new SMatchSongRecord(record);
        m_songs.m_matchSongs.push_back(r);
        m_songs.m_matchAvailable.push_back(r);
        const float bpm = r->Tempo();
        const int band = CMusicSelDlg_VZ::TempoBand(bpm);
        m_songs.m_matchByTempo[band].push_back(r);
        for (int f = 0; f < 3; ++f)
            if (r->Flag(f))
                m_songs.m_matchTempoFlag[band][f].push_back(r);
        const int random = bpm < 100.0f ? 0 : bpm < 120.0f ? 1 : bpm < 140.0f ? 2 : bpm < 160.0f ? 3 : 4;
        m_songs.m_matchBands[random].push_back(r);
    }
    void AddPlimo(int i)
    {
        const int32_t id = PliId(i);
        const std::string title = i == 5 ? "Ozmir Dream" : "Pli " + std::to_string(id);
        auto* song = new SSongRecord(testsupport::MakeSongRecord("p.ogg", id, 1, 120.0f, title.c_str()));
        const uint16_t levels[3] = {uint16_t(i % 12 + 1), uint16_t(i % 12 + 1), uint16_t(i % 12 + 1)};
        std::memcpy(song->bytes + 476, levels, sizeof levels);
        std::snprintf(reinterpret_cast<char*>(song->bytes + 64), 32, "%s", "demo01.png");
        std::snprintf(reinterpret_cast<char*>(song->bytes + 160), 36, "pli%d.ogg", id);
        m_songs.m_songs[CSongListMgr::MODE_PLIMO].push_back(song);
        m_songs.m_available[CSongListMgr::MODE_PLIMO].push_back(song);
    }
    CMusicSelDlg_VZ* OpenVZ()
    {
        m_room.playStyle = 1;
        m_room.keyStyle = 0;
        return Open<CMusicSelDlg_VZ>();
    }
    CMusicSelDlg_Pli* OpenPli()
    {
        m_room.playStyle = 2;
        m_room.keyStyle = 6;
        return Open<CMusicSelDlg_Pli>();
    }
    // The handle of the frame `lblTeamMode` shows (0 when none).
    uintptr_t ModeFrameHandle()
    {
        std::vector<STexRect> shown;
        if (auto* label = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("lblTeamMode")))
            label->GetFrames(shown);
        return shown.size() == 1 ? uintptr_t(shown[0].handle) : 0;
    }
    void RightClickRow(int row)
    {
        Ctl2D::CCtlBase* cell = Ctl(Name("musicSel_%d", row + 1).c_str());
        ASSERT_NE(cell, nullptr);
        cell->Raise(Ctl2D::kOnRightPress, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(cell)), 1);
    }
};

} // namespace MusicSelVariantsTest
