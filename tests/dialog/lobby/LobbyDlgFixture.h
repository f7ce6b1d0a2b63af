#pragma once
// The lobby's room dialogs on their starter layouts written as loose files, over the player
// card's fixture (fake network, the own player renamed "ab", the card a room's player opens, the notice
// box, a 10 ms frame clock), with the options, the room and house sessions and a song list
// holding song 101 ("Demo", levels 3, 5, 7; "Star" in the move-up list, "Lean" in the beginner
// lanes' list): the fixture of the room dialogs' tests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgBase.h"
#include "dialog/playerinfo/PlayerInfoFixture.h"
#include "note/chart/SongListMgr.h"
#include "support/files/SongListWriter.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "system/options/GameOption.h"

namespace LobbyDlgTest {

// Wire pieces written by hand: little-endian integers, a string as u16 length and its bytes.
using PlayerInfoTest::Str;
inline void U8(std::vector<uint8_t>& out, int v) { out.push_back(uint8_t(v)); }
inline void U16(std::vector<uint8_t>& out, int v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void I32(std::vector<uint8_t>& out, int64_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}

class LobbyDlg : public PlayerInfoTest::PlayerInfo {
protected:
    void SetUp() override
    {
        PlayerInfo::SetUp();
        std::snprintf(m_players.GetOwnInfo()->m_name, sizeof m_players.GetOwnInfo()->m_name, "%s", "ab");
        testsupport::WriteLobbyDialogFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const char* folder : {"lobbydlg\\", "StateCommunityHall\\", "levelEmblem\\"})
            ASSERT_TRUE(m_pics.LoadPics(folder, 0)) << folder;
        ResetCurrentPackage();
        m_options = std::make_unique<CGameOption>((m_cwd.Path() + "/config.dat").c_str());
        const uint16_t levels[3] = {3, 5, 7};
        const char* titles[] = {"Demo", "Star", "Lean"};
        const int modes[] = {CSongListMgr::MODE_NORMAL, CSongListMgr::MODE_MOVEUP, CSongListMgr::MODE_NEWLEAN};
        for (int i = 0; i < 3; ++i) {
            auto* song = new SSongRecord(testsupport::MakeSongRecord("demo01.ogg", 101, 1, 120.0f, titles[i]));
            std::memcpy(song->bytes + 476, levels, sizeof levels);
            m_songs.m_songs[modes[i]].push_back(song);
        }
    }
    void TearDown() override
    {
        m_roomDlg.reset();
        PlayerInfo::TearDown();
    }
    template <class Dialog, class... Args>
    Dialog* Open(Args&&... args)
    {
        auto* dlg = new Dialog(std::forward<Args>(args)...);
        m_roomDlg.reset(dlg);
        dlg->Run();
        Frames(400);
        return dlg;
    }
    void Frames(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (m_roomDlg && !m_roomDlg->IsClosed())
                m_roomDlg->Run();
        }
    }
    void Close() { m_roomDlg.reset(); }
    void Answer(uint16_t id, const std::vector<uint8_t>& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_roomDlg->OnNetMsg(&msg);
    }
    // A label's or an edit box's text.
    std::string Text(const char* name)
    {
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
            return edit->GetText();
        return PlayerInfo::Text(name);
    }
    void Type(const char* name, const std::string& text)
    {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->SetText(text.c_str());
    }
    // Item `index` of a button group, as the group raises it.
    void Choose(const char* group, int index)
    {
        Ctl2D::CCtlBase* control = Ctl(group);
        ASSERT_NE(control, nullptr) << group;
        control->Raise(Ctl2D::kOnChildClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)),
                       uintptr_t(index));
    }

    CRoomSession m_room;
    CCohabitRoomSession m_house;
    CSongListMgr m_songs;
    std::unique_ptr<CGameOption> m_options;
    std::unique_ptr<CDlgBase> m_roomDlg;
};

} // namespace LobbyDlgTest
