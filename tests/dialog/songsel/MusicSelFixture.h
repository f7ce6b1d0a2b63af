#pragma once
// The song selection dialog on its starter layout (loose files) over the room dialogs' fixture:
// 25 songs in each key style's list (normal songs for both input devices, move-up, drum,
// six-key and the beginner lanes), with marks and levels that the tests choose, the room's
// session as a host in an ordinary room, and a frame clock of 10 ms.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialog/lobby/LobbyDlgFixture.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "sound/MusicPlayer.h"
#include "system/base/QelException.h"
#include "support/starter/MusicSelLayout.h"

namespace MusicSelTest {

using namespace LobbyDlgTest;

// Song ids of the fixture: key style list k, entry i (0-based, in list order) has id
// 1000 * (k + 1) + i + 1; the normal list's songs are 1001..1025.
inline int32_t SongId(int list, int i) { return 1000 * (list + 1) + i + 1; }

class MusicSel : public LobbyDlg {
protected:
    enum EList { L_NORMAL, L_MOVEUP, L_DRUM, L_SIXKEY, L_NEWLEAN, L_MAT, L_COUNT };

    void SetUp() override
    {
        LobbyDlg::SetUp();
        testsupport::WriteMusicSelFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("roomdlg\\", 0));
        ResetCurrentPackage();
        for (bool& allowed : m_songs.m_switches)
            allowed = true;
        m_room.keyboardPlay = 1;
        m_room.localSeat = m_room.hostSeat = 0;
        m_room.gameMode = 0;
        m_room.keyStyle = 0;
        m_room.lineKind = 0;
        m_room.levelBand = 255;
        m_room.roomLimit = 0;
        m_room.sceneId = 3;
        m_room.sceneByte = 0;
        m_songs.SetSceneIds({0, 3, 5});
        for (int list = 0; list < L_COUNT; ++list)
            Fill(list, 25);
    }
    // Levels of entry i: (i % 15) + 1 at every difficulty unless a test changes them.
    void Fill(int list, int count)
    {
        const int modes[L_COUNT] = {CSongListMgr::MODE_NORMAL, CSongListMgr::MODE_MOVEUP, CSongListMgr::MODE_DRUM,
                                    CSongListMgr::MODE_SIXKEY, CSongListMgr::MODE_NEWLEAN, CSongListMgr::MODE_NORMAL};
        for (int i = 0; i < count; ++i) {
            const int32_t id = SongId(list, i);
            const std::string title = "Song " + std::to_string(id);
            auto* song = new SSongRecord(testsupport::MakeSongRecord("s.ogg", id, list == L_MAT ? 2 : 1, 100.0f + i, title.c_str()));
            const uint16_t level = uint16_t(i % 15 + 1);
            const uint16_t levels[3] = {level, level, level};
            std::memcpy(song->bytes + 476, levels, sizeof levels);
            const int32_t notes[3] = {100 + i, 200 + i, 300 + i};
            std::memcpy(song->bytes + 496, notes, sizeof notes);
            const uint32_t lengths[3] = {uint32_t(60 + i), uint32_t(120 + i), uint32_t(180 + i)};
            std::memcpy(song->bytes + 728, lengths, sizeof lengths);
            std::snprintf(reinterpret_cast<char*>(song->bytes + 64), 32, "icon%d.png", id);
            std::snprintf(reinterpret_cast<char*>(song->bytes + 160), 36, "song%d.ogg", id);
            std::snprintf(reinterpret_cast<char*>(song->bytes + 628), 100, "Maker %d", id);
            // Entry i carries mark i % 4 (new, hot, recommended, classical), but every fifth none.
            song->bytes[i % 4 == 3 ? 451 : 196 + i % 4] = uint8_t(i % 5 == 4 ? 0 : 1);
            m_songs.m_songs[modes[list]].push_back(song);
            Add(list, song);
        }
    }
    void Add(int list, SSongRecord* song)
    {
        switch (list) {
        case L_NORMAL: m_songs.m_available[CSongListMgr::MODE_NORMAL].push_back(song); m_songs.m_availableByKind[0].push_back(song); break;
        case L_MAT: m_songs.m_available[CSongListMgr::MODE_NORMAL].push_back(song); m_songs.m_availableByKind[1].push_back(song); break;
        case L_MOVEUP: m_songs.m_available[CSongListMgr::MODE_MOVEUP].push_back(song); break;
        case L_DRUM: m_songs.m_available[CSongListMgr::MODE_DRUM].push_back(song); break;
        case L_SIXKEY: m_songs.m_available[CSongListMgr::MODE_SIXKEY].push_back(song); m_songs.m_sixKeyByKind[0].push_back(song); break;
        case L_NEWLEAN: m_songs.m_available[CSongListMgr::MODE_NEWLEAN].push_back(song); break;
        }
        const int modes[L_COUNT] = {CSongListMgr::MODE_NORMAL, CSongListMgr::MODE_MOVEUP, CSongListMgr::MODE_DRUM,
                                    CSongListMgr::MODE_SIXKEY, CSongListMgr::MODE_NEWLEAN, CSongListMgr::MODE_NORMAL};
        CSongListMgr::SCategoryLists& c = m_songs.m_categories[modes[list]];
        for (int f = 0; f < 4; ++f)
            if (song->Flag(f)) {
                c.flag[f].push_back(song);
                c.flagByKind[f][song->Catalogue() == 1 ? 0 : 1].push_back(song);
            }
    }
    CMusicSelDlg* OpenSel()
    {
        try {
            return Open<CMusicSelDlg>();
        } catch (const CQelException& e) {
            ADD_FAILURE() << e.GetMessage();
            throw;
        }
    }
    CMusicSelDlg* Dlg() { return static_cast<CMusicSelDlg*>(m_roomDlg.get()); }
    void Row(int row) { Click(Name("musicSel_%d", row + 1).c_str()); }
    void Tab(int tab) { Click(Name("musictype_%d", tab).c_str()); }
    static std::string Name(const char* format, int n)
    {
        char name[32];
        std::snprintf(name, sizeof name, format, n);
        return name;
    }
    std::string RowText(int row) { return Text(Name("musicSel_%d", row + 1).c_str()); }
    bool RowEnabled(int row) { return Enabled(Name("musicSel_%d", row + 1).c_str()); }
    bool RowChecked(int row) { return Checked(Name("musicSel_%d", row + 1).c_str()); }
    void ClearSent() { m_net->m_sent.clear(); m_net->m_flags.clear(); }
    size_t SentCount(uint16_t id) const { return Sent(id).size(); }
    // The ids the network saw, in order.
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    using LobbyDlg::Type;
    // Types into the search box and presses Enter.
    void Type(const std::string& text)
    {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl("SearchBox"));
        ASSERT_NE(edit, nullptr);
        edit->SetText(text.c_str());
        edit->EnterHandlers().Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(edit)), 0);
    }
};

} // namespace MusicSelTest
