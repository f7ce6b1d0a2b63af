// The song selection in the running client on the starter set with its song, against a
// scripted peer over TLS: the room's host opens it through the room's dialog maker; it asks for
// the favourites (3019) and shows the peer's list (3020); adding the shown song (3015) is
// granted (3016 0) and brings exactly one more request; OK sends the settings and the song; a
// second opening is closed by Escape without leaving the room; the room's other maker makes the
// room name dialog, whose OK sends 3000; by the room's play style the same maker makes the second
// play style's and the plimo dialogs, and refuses the plimo one to a dance-mat player.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/room/RoomSession.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/MusicSelDlgPli.h"
#include "dialog/songsel/MusicSelDlgVZ.h"
#include "dialog/songsel/RoomNameEditDlg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/room/StateRoom.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "support/files/SongListWriter.h"
#include "support/starter/StarterSong.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace musicselroottest {

using testsupport::kStarterSongId;
constexpr int32_t kVZSongId = 6001;   // 0x1771
constexpr int32_t kPlimoSongId = 7001; // 0x1B59

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    bool roomNameMade = false;
    bool vzMade = false, pliMade = false, plimoRefused = false;
    bool madeByTheRoom = false, favouriteShown = false, closedByOk = false, closedByEscape = false;
    int stage = 0;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    CloseWindow();
}

bool Guard()
{
    if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
        return false;
    if (SDL_GetTicks64() > g_deadline) {
        Fail("no progress");
        return false;
    }
    return true;
}

// One song of the second play style (record fields at their offsets: id 4, title 408, file 808,
// tempo 1216, length 1660; 100 BPM is the slow band) and one plimo song, in the running
// client's song lists.
void AddVariantSongs()
{
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs)
        return Fail("no song lists");
    auto* vz = new SMatchSongRecord;
    const int32_t id = kVZSongId;
    const float bpm = 100.0f;
    const uint32_t seconds = 125;
    std::memcpy(vz->bytes + 4, &id, 4);
    std::snprintf(reinterpret_cast<char*>(vz->bytes + 408), 400, "Root Beat");
    std::snprintf(reinterpret_cast<char*>(vz->bytes + 808), 400, "vzroot");
    std::memcpy(vz->bytes + 1216, &bpm, 4);
    std::memcpy(vz->bytes + 1660, &seconds, 4);
    songs->m_matchSongs.push_back(vz);
    songs->m_matchAvailable.push_back(vz);
    songs->m_matchByTempo[0].push_back(vz);
    songs->m_matchBands[1].push_back(vz);
    auto* plimo = new SSongRecord(testsupport::MakeSongRecord("p.ogg", kPlimoSongId, 1, 120.0f, "Ozmir Root"));
    const uint16_t levels[3] = {3, 5, 7};
    std::memcpy(plimo->bytes + 476, levels, sizeof levels);
    songs->m_songs[CSongListMgr::MODE_PLIMO].push_back(plimo);
    songs->m_available[CSongListMgr::MODE_PLIMO].push_back(plimo);
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!Guard())
            return;
        ++m_frames;
        CRoomSession* room = CRoomSession::Get();
        auto* dlg = dynamic_cast<CMusicSelDlg*>(GetDialog(RDLG_MUSIC_SELECT));
        switch (g_seen.stage) {
        case 2: // the room is up: its host opens the song selection
            if (m_frames < 2)
                return;
            room->localSeat = room->hostSeat = 0;
            OnSongSelectClick(1, nullptr, 0);
            g_seen.madeByTheRoom = GetDialog(RDLG_MUSIC_SELECT) != nullptr && dlg == nullptr &&
                                   dynamic_cast<CMusicSelDlg*>(GetDialog(RDLG_MUSIC_SELECT)) != nullptr;
            g_seen.stage = 3;
            return;
        case 3: // the peer's favourites: song 101
            if (!dlg || dlg->GetFavourites(CMusicSelDlg::FAV_NORMAL).size() != 1)
                return;
            g_seen.favouriteShown = dlg->GetCurrentSong() == kStarterSongId;
            dlg->OnAddFavourite(1, nullptr, 0);
            m_mark = m_frames;
            g_seen.stage = 4;
            return;
        case 4: // time for 3016 and the second 3019 to pass
            if (m_frames - m_mark < 60)
                return;
            if (!dlg)
                return Fail("the dialog went before OK");
            dlg->OnOk(1, nullptr, 0);
            g_seen.stage = 5;
            return;
        case 5:
            if (dlg)
                return;
            g_seen.closedByOk = true;
            OnSongSelectClick(1, nullptr, 0);
            m_mark = m_frames;
            g_seen.stage = 6;
            return;
        case 6: { // Escape on the open dialog closes it, not the room
            if (m_frames - m_mark < 30)
                return;
            SInputEvent escape;
            escape.nType = INPUT_KEY_UP;
            escape.nParam = CQelUIMgr::kKeyEscape;
            escape.nData = SInputEvent::PackPos(10, 10);
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->OnInput(escape);
            g_seen.stage = 7;
            return;
        }
        case 7:
            if (dlg)
                return;
            g_seen.closedByEscape = true;
            m_mark = m_frames;
            g_seen.stage = 8;
            return;
        case 8: // a little longer: nothing asks to leave; then the room name dialog
            if (m_frames - m_mark < 30)
                return;
            OnChangeRoomNameClick(1, nullptr, 0);
            g_seen.roomNameMade = dynamic_cast<CRoomNameEditDlg*>(GetDialog(RDLG_ROOM_NAME)) != nullptr;
            m_mark = m_frames;
            g_seen.stage = 9;
            return;
        case 9:
            if (m_frames - m_mark < 30)
                return;
            if (auto* name = dynamic_cast<CRoomNameEditDlg*>(GetDialog(RDLG_ROOM_NAME)))
                name->OnOk(1, nullptr, 0);
            m_mark = m_frames;
            g_seen.stage = 10;
            return;
        case 10:
            if (m_frames - m_mark < 30)
                return;
            g_seen.stage = 12;
            return;
        case 12: // the room's play style picks the maker: the second play style's dialog
            AddVariantSongs();
            room->playStyle = 1;
            OnSongSelectClick(1, nullptr, 0);
            g_seen.vzMade = dynamic_cast<CMusicSelDlg_VZ*>(GetDialog(RDLG_MUSIC_SELECT)) != nullptr;
            m_mark = m_frames;
            g_seen.stage = 13;
            return;
        case 13:
        case 15: // each variant confirms the song it shows
            if (m_frames - m_mark < 30)
                return;
            if (!dlg)
                return Fail("the variant went before it was confirmed");
            dlg->OnOk(1, nullptr, 0);
            g_seen.stage += 1;
            return;
        case 14: // then the plimo dialog
            if (dlg)
                return;
            room->playStyle = 2;
            room->keyStyle = 6;
            OnSongSelectClick(1, nullptr, 0);
            g_seen.pliMade = dynamic_cast<CMusicSelDlg_Pli*>(GetDialog(RDLG_MUSIC_SELECT)) != nullptr;
            m_mark = m_frames;
            g_seen.stage = 15;
            return;
        case 16: // and none for a dance-mat player in a plimo room
            if (dlg)
                return;
            room->keyboardPlay = 0;
            OnSongSelectClick(1, nullptr, 0);
            g_seen.plimoRefused = GetDialog(RDLG_MUSIC_SELECT) == nullptr;
            room->keyboardPlay = 1;
            room->playStyle = 0;
            room->keyStyle = 0;
            g_seen.stage = 11;
            g_peer->RequestStop();
            CloseWindow();
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_mark = 0;
};

class CDriver : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (!Guard())
            return;
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        CRoomSession* room = CRoomSession::Get();
        if (!net || !room)
            return Fail("no network or room session");
        if (g_seen.stage == 0) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            room->keyStyle = 0;
            room->gameMode = 0;
            room->keyboardPlay = 1;
            room->songId = kStarterSongId;
            g_seen.stage = 2;
            ChangeStateTo(6);
        }
    }
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class MusicSelRoot : public testsupport::CStarterRootTest {
protected:
    MusicSelRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
        g_seen = SSeen();
        // The walk takes some 250 frames; the sanitised client on a software renderer draws about
        // eight a second on a busy machine (some 40 s to the last stage), so the limit leaves room.
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

std::vector<uint8_t> Body(const CMsg& m)
{
    return {m.GetBody(), m.GetBody() + m.GetBodySize()};
}

void Rule(CTestPeer& peer, uint16_t id, uint16_t reply = 0, const CMsg& answer = CMsg())
{
    SPeerRule rule;
    rule.id = id;
    if (reply)
        rule.replies.push_back({reply, Body(answer), {}});
    else
        rule.ignore = true;
    peer.AddRule(rule);
}

TEST_F(MusicSelRoot, TheHostOpensItAsksForFavouritesConfirmsAndEscapeClosesIt)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    CMsg favourites(3020), granted(3016), chosen(4001);
    favourites.Write(int32_t(1)).Write(int32_t(kStarterSongId + 0xFFFFFF));
    granted.Write(int32_t(0));
    chosen.Write(int32_t(kStarterSongId + 0xFFFFFF)).Write(uint8_t(0)).Write(uint8_t(255));
    Rule(peer, 3019, 3020, favourites);
    Rule(peer, 3015, 3016, granted);
    Rule(peer, 4000, 4001, chosen);
    CMsg settings(3001);
    settings << "新手乐园";
    settings.Write(uint8_t(0)) << "";
    Rule(peer, 3000, 3001, settings);
    for (uint16_t id : {3025, 3027, 4002, 4006, int(CStateRoom::kMsgSeatItems), 2100})
        Rule(peer, uint16_t(id));
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 11);
    EXPECT_TRUE(g_seen.roomNameMade);
    EXPECT_TRUE(g_seen.vzMade);
    EXPECT_TRUE(g_seen.pliMade);
    EXPECT_TRUE(g_seen.plimoRefused);
    EXPECT_TRUE(g_seen.madeByTheRoom);
    EXPECT_TRUE(g_seen.favouriteShown);
    EXPECT_TRUE(g_seen.closedByOk);
    EXPECT_TRUE(g_seen.closedByEscape);

    // What the peer received of the dialog, against bytes written by hand.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> got;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 3000 || m.GetID() == 3015 || m.GetID() == 3019 || m.GetID() == 3025 || m.GetID() == 3027 || m.GetID() == 4000 ||
            m.GetID() == 4002 || m.GetID() == 4006 || m.GetID() == 3005)
            got.emplace_back(m.GetID(), Body(m));
    const std::vector<uint8_t> song101 = {0x64, 0x00, 0x00, 0x01}; // 101 + 0xFFFFFF
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> expected = {
        {3019, {}},
        {3015, song101},
        {3019, {}},                              // once after the granted add
        {3025, {0, 0, 0, 0}},                    // formation 0, not random
        {4002, {0, 0, 0, 0, 0}},                 // the room's scene 0, not random
        {4006, {0, 0, 0, 0}},                    // normal mode
        {4000, {0, 0x64, 0x00, 0x00, 0x01, 0, 0xFF, 0, 0, 0}},
        {3027, {10, 0, 0, 0}},                   // ten onlooker seats open
        {3019, {}},                              // the second opening
        // The room name dialog: the empty name of a fresh room becomes "的舞蹈室" (no nickname
        // yet), no password, mode 0.
        {3000, {8, 0, 0xB5, 0xC4, 0xCE, 0xE8, 0xB5, 0xB8, 0xCA, 0xD2, 0, 0, 0}},
        // The second play style's dialog: scene, its mode kind 1 with mode 0, key style 0 and
        // no show time, the onlooker seats, then song 6001 as stored (no offset), difficulty 0
        // and band 255 in one byte; no formation.
        {3019, {}},
        {4002, {0, 0, 0, 0, 0}},
        {4006, {1, 0, 0, 0}},
        {3027, {10, 0, 0, 0}},
        {4000, {1, 0x71, 0x17, 0, 0, 0, 0xFF}},
        // The plimo dialog: as the base dialog, with mode kind 2 and the plimo mode 0, key
        // style 6, and song kind 2 for plimo song 7001 + 0xFFFFFF, band 255 in four bytes.
        {3019, {}},
        {3025, {0, 0, 0, 0}},
        {4002, {0, 0, 0, 0, 0}},
        {4006, {2, 0, 6, 0}},
        {4000, {2, 0x58, 0x1B, 0, 0x01, 0, 0xFF, 0, 0, 0}},
        {3027, {10, 0, 0, 0}},
    };
    EXPECT_EQ(got, expected);
}

} // namespace musicselroottest
