// The award scenes with the song screen's own gift controls: the screen (gift themes 0 to 3,
// pictures and gift windows of the starter set) hands its per-slot controls to the scenes, which
// are walked on a fake clock while the UI is drawn into a recording batch; each row of a table
// says what pictures were drawn, what the controls show, the sounds, the motions, the phase and
// the state asked for. Also the love scene's placement and couples, the results dialog in the
// award stage, the angel pass's return mark, the hunt's life bars and the overlays' draw order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/Dancer.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Types.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenRefs.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/starter/GameplayLayouts.h"
#include "support/starter/GameplayPictures.h"
#include "support/files/UIPicWriter.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "support/render/Recording2DBatch.h"
#include "support/starter/StatisLayouts.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "GiftSceneWords.h"

namespace gifthandover {

using gameplay::SGiftScene;
using giftscenewords::RedBagList;
using giftscenewords::SGroup;

// The starter set's gift pictures and windows; every other picture folder the song state loads
// in the rooms of these tests gets an empty table.
void WritePictureTables(const std::string& root)
{
    testsupport::WriteGameplayPictures(root);
    // The gift windows as the starter set has them, with their pictures.
    for (const auto& [member, text] : testsupport::GameplayGiftWindows(true)) {
        std::string path = member;
        std::replace(path.begin(), path.end(), '\\', '/');
        std::ofstream(std::filesystem::path(root) / "Datas/UI" / path, std::ios::binary) << text;
    }
    std::vector<std::string> folders = {"PlayingExp\\", "SuperCallDlg\\", "arrow\\"};
    for (uint8_t special : {0, 2, 3}) {
        gameplay::SModeKey key;
        key.specialMode = special;
        for (const std::string& f : gameplay::ModeFolders(key))
            folders.push_back(f);
    }
    for (int theme = 0; theme <= 3; ++theme)
        for (const std::string& f : gameplay::TrailingFolders(theme))
            folders.push_back(f);
    for (const char* f : gameplay::kLobbyFolders)
        folders.push_back(f);
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> empty = {
        {"pid.dat", testsupport::UIPidBytes({})}, {"ani.dat", testsupport::UIAniBytes({})},
        {"ann.dat", testsupport::UIAnnBytes({})}};
    for (std::string folder : folders) {
        std::replace(folder.begin(), folder.end(), '\\', '/');
        const std::filesystem::path dir = std::filesystem::path(root) / "Datas/UI" / folder;
        if (std::filesystem::exists(dir / "pid.dat"))
            continue;
        std::filesystem::create_directories(dir);
        for (const auto& [name, bytes] : empty)
            std::ofstream(dir / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

CMsg LoveList(const std::vector<std::pair<const char*, const char*>>& entries)
{
    CMsg m(57018);
    m.Write(uint32_t(entries.size()));
    for (const auto& [from, to] : entries)
        m.WriteString(from).WriteString(to);
    m.Clear();
    return m;
}

struct SRow {
    uint32_t at;          // ms after the list arrived
    int phase;
    const char* drawn;    // pictures drawn in this frame that the frame before did not draw
    const char* shows;    // controls that appeared since the row before ("slot:role[=count]")
    std::vector<int> sounds;
    const char* motions;  // award motions of slots 0..2
    int requested;        // the state asked of the state manager (-1: none yet)
};

// Textures, fonts and cameras over the recording back end, made before the UI manager.
struct CNullGraphics : testsupport::CUi2DHarness {
    CNullGraphics() { started = Start(plat::gfx::BackendKind::Null); }
    bool started = false;
};

// Three players on seats 0, 1 and 2 (P0 local, a woman; P1 a man; P2 a woman).
class GiftHandover : public ::testing::Test {
protected:
    // The room and the community hall have no class yet; the scenes' ends are followed to the request.
    testsupport::CStandInStates m_standIns{6, 16};
    GiftHandover()
        : m_net(new CFakeNetHandler), m_fx(m_net, [this] {
              m_batch = new testsupport::CRecording2DBatch;
              return m_batch;
          })
    {
        EXPECT_TRUE(m_gfx.started);
        m_net->SetConnected(true);
        WritePictureTables(m_fx.cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const std::string& folder : testsupport::GameplayPictureFolders())
            EXPECT_TRUE(m_pics.LoadPics(folder.c_str(), 0)) << folder;
        for (const testsupport::SGameplayPicture& p : testsupport::GameplayPictures())
            if (p.folder == "gameplay\\Hongbao\\")
                m_pictureOf[m_pics.GetPic(("GamePlay\\HongBao\\" + p.name).c_str()).handle] =
                    p.name.substr(0, p.name.find('.'));
        ResetCurrentPackage();
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
        GetStateServices().changeScene = [this](int number) { m_requested = number; };
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    ~GiftHandover() override
    {
        GameplayRoomValues() = SGameplayRoomValues{};
        gameplay::ScreenHooks().huntValues = nullptr;
    }

    // The screen is built for `theme`; the scenes are timed without the opening transition.
    CStateGameplay* Enter(int theme, std::vector<int> seats = {0, 1, 2}, CStateGameplay* st = nullptr)
    {
        GameplayRoomValues().eventValue = uint8_t(theme);
        m_song.reset();
        delete[] m_fx.room->startBuffers[0][0];
        m_fx.room->startBuffers[0][0] = nullptr;
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, seats);
        if (!st)
            st = new CStateGameplay;
        gameplayfixture::EnterReady(m_fx, st);
        m_fx.ui->RegisterEffect("TransHongbao2", nullptr);
        return st;
    }
    void Deliver(CMsg m) { m_fx.current->OnNetMsg(&m); }
    // The state goes without its leaving steps: the camera it made goes with it.
    void Leave()
    {
        delete m_fx.current;
        m_fx.current = nullptr;
        m_gfx.cameras->ClearActiveCamera();
    }

    // The gift pictures (and digit strips) the UI draws in one frame of layer 1.
    std::set<std::string> Drawn()
    {
        // Layer 1 (the seat overlays) drawn straight into the batch, which a layer pass would
        // empty when it ends.
        m_batch->calls.clear();
        m_fx.ui->GetLayer(1)->Draw(nullptr);
        std::set<std::string> names;
        for (const testsupport::SBatchCall& c : m_batch->calls)
            if (auto it = m_pictureOf.find(c.texture); it != m_pictureOf.end())
                names.insert(it->second);
        return names;
    }
    void RunTable(CStateGameplay* st, uint32_t t0, const std::vector<SRow>& rows)
    {
        std::set<std::string> drawnBefore = Drawn();
        std::vector<std::string> before = giftscenewords::Shown(st);
        m_sounds.clear();
        m_requested = -1;
        for (const SRow& row : rows) {
            m_fx.clock->now = t0 + row.at;
            m_fx.ui->RenderFade();
            st->Step();
            m_fx.ui->Update();
            const std::set<std::string> drawn = Drawn();
            const std::vector<std::string> now = giftscenewords::Shown(st);
            std::string motions;
            for (int k = 0; k < 3; ++k)
                motions += (k ? " " : "") + std::to_string(st->AwardMotion(k));
            SCOPED_TRACE("at " + std::to_string(row.at));
            EXPECT_EQ(st->AwardPhase(), row.phase);
            EXPECT_EQ(giftscenewords::Added(drawn, drawnBefore), row.drawn);
            EXPECT_EQ(giftscenewords::Added(now, before), row.shows);
            EXPECT_EQ(m_sounds, row.sounds);
            EXPECT_EQ(motions, row.motions);
            EXPECT_EQ(m_requested, row.requested);
            drawnBefore = drawn;
            before = now;
            m_sounds.clear();
        }
    }

    CNullGraphics m_gfx;
    testsupport::CRecording2DBatch* m_batch = nullptr; // owned by the UI manager
    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    CUIPicMgr m_pics;
    std::map<uint32_t, std::string> m_pictureOf; // texture -> gift picture
    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
    int m_requested = -1;
    std::vector<int> m_sounds;
};

// P1 gave P0 two of kind A, P2 gave P0 one of kind B, P0 gave P1 one of kind B.
const std::vector<SGroup> kGifts = {{100965, "P1", "P0", 2}, {100966, "P2", "P0", 1}, {202103, "P0", "P1", 1}};

TEST_F(GiftHandover, ScenesTakeTheScreensControls)
{
    for (int theme : {1, 2, 3}) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        CStateGameplay* st = Enter(theme);
        for (int k = 0; k < 6; ++k) {
            const gameplay::SGiftOverlay& g = st->Screen().overlays.gift[k];
            SGiftScene& o = st->GiftOverlay(k);
            // The gift window of the slot: the thrown gifts, their counts (number labels), the
            // start effects and the crow.
            ASSERT_NE(g.winBigUp, nullptr);
            EXPECT_EQ(o.sentPicture[0], g.winBigUp);
            EXPECT_EQ(o.sentPicture[1], g.winSmallUp);
            ASSERT_NE(o.sentCounter[0], nullptr);
            EXPECT_EQ(static_cast<Ctl2D::CCtlBase*>(o.sentCounter[0]), g.bigCount);
            EXPECT_EQ(static_cast<Ctl2D::CCtlBase*>(o.sentCounter[1]), g.smallCount);
            ASSERT_NE(g.bigStart, nullptr);
            EXPECT_EQ(o.flightEffect[0], g.bigStart);
            EXPECT_EQ(o.flightEffect[1], g.smallStart);
            ASSERT_NE(g.winCrow, nullptr);
            EXPECT_EQ(o.noGift, g.winCrow);
            EXPECT_EQ(o.noGiftEffect, g.crowStart);
            // The pictures made in code.
            ASSERT_NE(g.burst, nullptr);
            EXPECT_EQ(o.flight, g.burst);
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(o.packet[i], g.picture[i]);
            for (int r = 0; r < 5; ++r) {
                EXPECT_EQ(o.rowText[r], g.arrivalText[r]);
                for (int i = 0; i < 2; ++i) {
                    ASSERT_NE(g.arrivalPicture[r][i], nullptr);
                    EXPECT_EQ(o.rowPicture[r][i], g.arrivalPicture[r][i]);
                    EXPECT_EQ(o.rowCounter[r][i], g.arrivalCount[r][i]);
                }
            }
            for (int r = 0; r < 2; ++r)
                for (int i = 0; i < 2; ++i) {
                    ASSERT_NE(g.senderPicture[r][i], nullptr);
                    EXPECT_EQ(o.totalPicture[r][i], g.senderPicture[r][i]);
                    EXPECT_EQ(o.totalCounter[r][i], g.senderCount[r][i]);
                }
        }
        Leave();
    }
    // Without a gift theme the screen has no gift controls and the scenes nothing to show.
    CStateGameplay* plain = Enter(0);
    for (int k = 0; k < 6; ++k) {
        const SGiftScene& o = plain->GiftOverlay(k);
        EXPECT_EQ(o.sentPicture[0], nullptr);
        EXPECT_EQ(o.flight, nullptr);
        EXPECT_EQ(o.rowPicture[0][0], nullptr);
        EXPECT_EQ(o.noGift, nullptr);
    }
}

TEST_F(GiftHandover, RedEnvelopesOneRowPerInterval)
{
    CStateGameplay* st = Enter(1);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList(kGifts));
    RunTable(st, t0, {
        {3000, 0, "", "", {}, "-1 -1 -1", -1},
        // The throwers' envelopes with how many each gave.
        {3001, 1, "otherdahongbao otherdahongbaonum otherxiaohongbao otherxiaohongbaonum",
         "0:SB 0:SB=1 1:SA 1:SA=2 2:SB 2:SB=1", {258, 258, 258}, "64 64 64", -1},
        // They fly off in the glow of the rising packet.
        {4302, 2, "hongbaoupeft", "0:FEB 0:F 1:FEA 1:F 2:FEB 2:F", {262, 262, 262}, "64 64 64", -1},
        // The local player's envelopes open one a tick, each row with the whole count.
        {5802, 2, "dahongbaoopen hongbaoeft mydahongbaonum", "0:P0 0:R0A 0:R0A=3", {260}, "64 64 64", -1},
        {7302, 2, "", "0:P1 0:R1A 0:R1A=3", {260}, "64 64 64", -1},
        // The last row; the others show what they received (P1 one small envelope, P2 the crow).
        {8802, 3, "myxiaohongbaonum wuya xiaohongbaoopen", "0:P2 0:R2B 0:R2B=3 1:P6 1:O1B 1:O1B=1 2:X 2:XE", {260},
         "64 64 64", -1},
        {13803, 4, "", "", {}, "65 65 63", -1},
        {18804, 5, "", "", {}, "65 65 63", -1},
        {19804, -1, "", "", {}, "65 65 63", 6},
    });
}

TEST_F(GiftHandover, ChocolatesAndFlowersAllAtOnce)
{
    CStateGameplay* st = Enter(2);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList(kGifts));
    RunTable(st, t0, {
        {3001, 1, "otherqiaokeli otherxianhua qiaokelinum xianhuanum", "0:SB 0:SB=1 1:SA 1:SA=2 2:SB 2:SB=1",
         {258, 258, 258}, "64 64 64", -1},
        {4302, 2, "hongbaoupeft", "0:FEB 0:F 1:FEA 1:F 2:FEB 2:F", {262, 262, 262}, "64 64 64", -1},
        {5802, 3, "hongbaoeft wuya",
         "0:P0 0:P1 0:P2 0:R0A 0:R0A=3 0:R1A 0:R1A=3 0:R2B 0:R2B=3 1:P6 1:O1B 1:O1B=1 2:X 2:XE", {260}, "64 64 64",
         -1},
        {10803, 4, "", "", {}, "65 65 63", -1},
    });
}

TEST_F(GiftHandover, WithoutGiftThemeOnlySoundsAndMotions)
{
    CStateGameplay* st = Enter(0);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList(kGifts));
    RunTable(st, t0, {
        {3001, 1, "", "", {258, 258, 258}, "64 64 64", -1},
        {4302, 2, "", "", {262, 262, 262}, "64 64 64", -1},
        {5802, 2, "", "", {260}, "64 64 64", -1},
        {7302, 2, "", "", {260}, "64 64 64", -1},
        {8802, 3, "", "", {260}, "64 64 64", -1},
        {13803, 4, "", "", {}, "65 65 63", -1},
    });
}

TEST_F(GiftHandover, NobodyReceivedAnything)
{
    // U = 0: the local crow once, then on without the others.
    CStateGameplay* st = Enter(1);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList({{100965, "P1", "Someone", 1}}));
    RunTable(st, t0, {
        {3001, 1, "otherdahongbao otherdahongbaonum", "1:SA 1:SA=1", {258}, "-1 64 -1", -1},
        {4302, 2, "hongbaoupeft", "1:FEA 1:F", {262}, "-1 64 -1", -1},
        {5802, 3, "wuya", "0:X 0:XE", {263}, "-1 64 -1", -1},
        {10803, 4, "", "", {}, "63 63 63", -1},
    });
}

TEST_F(GiftHandover, GiftsOfNeitherKindShowNothing)
{
    // Two gifts of another item: they count for the rows but show nothing.
    CStateGameplay* st = Enter(1);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList({{123, "P1", "P0", 2}}));
    RunTable(st, t0, {
        {3001, 1, "", "", {}, "-1 64 -1", -1},
        {4302, 2, "hongbaoupeft", "1:F", {262}, "-1 64 -1", -1},
        {5802, 2, "", "", {}, "-1 64 -1", -1},
        {7302, 3, "wuya", "1:X 1:XE 2:X 2:XE", {}, "-1 64 -1", -1},
        {12303, 4, "", "", {}, "65 63 63", -1},
    });
}

TEST_F(GiftHandover, AngelPassWaitsForTheHallAndMarksTheReturn)
{
    CAngelBadgeMgr angel;
    CAngelBadgeMgr* badges = &angel;
    m_fx.room->specialMode = 3;
    CStateGameplay* st = Enter(1);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(RedBagList({{100965, "P1", "P0", 1}}));
    RunTable(st, t0, {
        {3001, 1, "otherdahongbao otherdahongbaonum", "1:SA 1:SA=1", {258}, "-1 64 -1", -1},
        {4302, 2, "hongbaoupeft", "1:FEA 1:F", {262}, "-1 64 -1", -1},
        {5802, 3, "dahongbaoopen hongbaoeft mydahongbaonum wuya", "0:P0 0:R0A 0:R0A=1 1:X 1:XE 2:X 2:XE", {260},
         "-1 64 -1", -1},
        {10803, 4, "", "", {}, "65 63 63", -1},
        {15804, 5, "", "", {}, "65 63 63", -1},
        // The fade is over: the return is marked, but the hall's answer has not come.
        {16804, 5, "", "", {}, "65 63 63", -1},
        {30000, 5, "", "", {}, "65 63 63", -1},
    });
    EXPECT_EQ(badges->hallReturnMark, 1);
    EXPECT_EQ(st->GetNextState(), 16);
    CMsg answer(3006);
    answer.Write(int32_t(0));
    answer.Clear();
    st->OnNetMsg(&answer);
    RunTable(st, t0, {{30050, 5, "", "", {}, "65 63 63", -1}, {31050, -1, "", "", {}, "65 63 63", 16}});
}

TEST_F(GiftHandover, LoveScenePlacesTheCouples)
{
    CStateGameplay* st = Enter(3);
    const uint32_t t0 = m_fx.clock->now;
    Deliver(LoveList({{"P1", "P0"}, {"P2", "P0"}, {"P0", "P1"}}));
    ASSERT_TRUE(st->LoveScene());
    auto at = [&](int slot) {
        const plat::math::Vector3& p = st->GetDancer(slot)->m_vBasePos;
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.z));
    };
    RunTable(st, t0, {
        // The women's row (two: row 1) as the transition starts; the man joins his receiver P0
        // (pair layout 1, the single place) as he throws.
        {3001, 1, "", "", {258, 258, 258}, "-1 103 -1", -1},
    });
    EXPECT_EQ(at(0), "-55,55");
    EXPECT_EQ(at(2), "55,55");
    EXPECT_EQ(at(1), "-38,17");
    EXPECT_EQ(st->AwardPairOf(1), 0);
    // Back home after the fade, then the men's row (one: row 0) with the second transition, and
    // the women beside their receivers: P0 beside P1, P2 (whose receiver is no man) off the stage.
    RunTable(st, t0, {{6302, 2, "", "", {}, "-1 103 -1", -1}});
    EXPECT_EQ(at(1), "-50,50");
    RunTable(st, t0, {{8603, 2, "", "", {}, "-1 103 -1", -1}});
    EXPECT_EQ(at(1), "0,60");
    EXPECT_EQ(at(0), "10000,10000");
    RunTable(st, t0, {{9203, 3, "", "", {262, 262, 262}, "103 103 103", -1}});
    EXPECT_EQ(at(0), "0,15");
    EXPECT_EQ(at(2), "10000,10000");
    // One row a tick with the sender's name and, with theme 3, the total; then the others.
    RunTable(st, t0, {
        {11504, 4, "", "", {}, "103 103 103", -1},
        // The row's sender text draws on its empty picture.
        {13004, 4, "empty hongbaoeft otherxianhua xianhuanum", "0:P0 0:T0:P1 0:R0B 0:O1B=2", {260}, "103 103 103", -1},
        {14504, 5, "hongbaoupeft wuya", "0:P1 0:T1:P2 0:R1B 1:F 1:O1B 1:O1B=1 2:X 2:XE", {260}, "103 103 103",
         -1},
        // P0 and P1 gave each other: the couple's pose; P2 cheers.
        {15505, 6, "", "", {}, "86 86 36", -1},
    });
    ASSERT_EQ(st->Pairs(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(at(1), "-18,-50");
    EXPECT_EQ(at(0), "22,-50");
    RunTable(st, t0, {{20506, 7, "", "", {}, "86 86 36", -1}, {21506, -1, "", "", {}, "86 86 36", 6}});
}

TEST_F(GiftHandover, ResultsDialogInTheAwardStage)
{
    CStateGameplay* st = Enter(1);
    // An empty list with the results open lets the dialog go on, and nothing else.
    testsupport::WriteStatisFiles(m_fx.cwd.Path());
    st->OpenStatisticDlg(0, 0);
    CStatisticDlg* dlg = st->GetStatisticDlg();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->GetOkButton(), nullptr);
    EXPECT_TRUE(dlg->GetOkButton()->IsDisabled());
    Deliver(RedBagList({}));
    EXPECT_FALSE(dlg->GetOkButton()->IsDisabled());
    EXPECT_FALSE(m_fx.ui->IsFading());
    EXPECT_EQ(st->GetNextState(), -1);
    // A list with the replay save chosen: the replay is saved and the dialog closed.
    dlg->OnSaveRecord(0, nullptr, 0);
    ASSERT_NE(st->GetReplayRecorder(), nullptr);
    EXPECT_TRUE(st->GetReplayRecorder()->GetSavedPath().empty());
    Deliver(RedBagList(kGifts));
    EXPECT_EQ(st->GetStatisticDlg(), nullptr);
    EXPECT_FALSE(st->GetReplayRecorder()->GetSavedPath().empty());
    EXPECT_TRUE(st->RedEnvelopeScene());
}

TEST_F(GiftHandover, OverlaysOfNearerDancersDrawLater)
{
    CStateGameplay* st = Enter(1);
    Deliver(RedBagList(kGifts));
    st->Step();
    // The depths the name labels' projection stores (the fixture's camera projects every dancer
    // to depth 0): slot 0 deepest, then slot 2, then slot 1.
    const float depths[3] = {30.0f, 10.0f, 20.0f};
    for (int k = 0; k < 3; ++k)
        st->GetDancer(k)->m_fScreenDepth = depths[k];
    st->SortOverlayOrder();
    // The empty slots 3..5 collect in front of the dancers' slots, after the sub-layers 15..6 that
    // hold no slot.
    std::vector<Ctl2D::CCtlBase*> children;
    for (Ctl2D::CCtlBase* c = m_fx.ui->GetLayer(1)->m_firstChild; c; c = c->m_nextSibling)
        children.push_back(c);
    const int expected[16] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 0, 2, 1};
    ASSERT_EQ(children.size(), 16u);
    std::vector<int> order;
    for (Ctl2D::CCtlBase* c : children)
        for (int k = 0; k < 16; ++k)
            if (c == m_fx.ui->GetSubLayer(k))
                order.push_back(k);
    EXPECT_EQ(order, std::vector<int>(expected, expected + 16));
}

// The full life the state keeps of the room's hunted monster, set by the test.
class CHuntLifeProbe : public CStateGameplay {
public:
    void SetFullLife(int32_t life) { m_nHuntLife = life; }
};

TEST_F(GiftHandover, HuntLifeBarsChangeAtThirtyPercent)
{
    // The bars' range as the hunt's screen values give it.
    gameplay::ScreenHooks().huntValues = [](CStateGameplay&, int32_t& fullLife, int32_t& balls, int32_t&) {
        fullLife = 1000;
        balls = 0;
    };
    m_fx.room->specialMode = 2;
    auto* st = new CHuntLifeProbe;
    Enter(0, {0, 1, 2}, st);
    st->SetFullLife(1000);
    Ctl2D::CCtlProgressBar* const(&bars)[2] = st->Screen().panels.monsterBar;
    ASSERT_TRUE(bars[0] && bars[1]);
    bars[0]->SetVisible(true);
    st->AdoptHuntDancer(new CDancer(0, nullptr, nullptr), 1000150, 1);
    // {monster life, first bar shown, second bar shown}
    const struct {
        int32_t life;
        bool first, second;
    } cases[] = {{900, true, false}, {301, true, false}, {300, false, true}, {500, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        st->GetHuntDancer()->m_nLife = c.life;
        st->Step();
        EXPECT_EQ(bars[0]->IsVisible(), c.first);
        EXPECT_EQ(bars[1]->IsVisible(), c.second);
        EXPECT_EQ(bars[0]->GetPos(), c.life);
        EXPECT_EQ(bars[1]->GetPos(), c.life);
    }
}

} // namespace gifthandover
