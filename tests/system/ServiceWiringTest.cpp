// The whole client from the command line, with its real manager table, null graphics, dummy
// audio and the scripted peer over TLS: every service entry the system root fills must reach
// its real owner. The states of numbers 1, 2 and 6 are replaced by a driver that runs the
// checks one frame at a time; everything else is the running client.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "platform/MessageBox.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/NullBackend.h"
#include "platform/gfx/Types.h"
#include "sound/SoundChannel.h"
#include "sound/SoundMgr.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"
#include "system/effect/EffectInstance.h"
#include "system/input/KeyMap.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "system/services/RecentNameList.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/files/AudioFixtures.h"
#include "support/HeadlessClientEnv.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "support/net/TestPeer.h"
#include "data/player/MailBox.h"

namespace service_wiring_test {

namespace {

constexpr uint16_t kMsgReadyForSceneOn = 9001;
constexpr uint16_t kMsgReadyForChallenge = 9002;
constexpr int kStateLobbySel = 2;
constexpr int kStatePartnerRoom = 6;

// The stored option record as the server sends it (2042): result 0 and the 44 bytes.
CMsg OptionRecord(uint8_t musicVolume, uint8_t sceneEffect)
{
    CMsg msg(2042);
    msg.Write(int32_t(0));
    const uint8_t keys6[6] = {31, 32, 33, 36, 37, 38};
    const uint8_t keys8[8] = {30, 31, 17, 32, 203, 208, 200, 205};
    msg.WriteData(keys6, 6).WriteData(keys8, 8);
    msg.Write(musicVolume).Write(uint8_t(90)).Write(uint8_t(100)).Write(uint8_t(127)); // volumes
    msg.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(255)).Write(uint8_t(1));     // seen, pad, alpha, glow
    msg.Write(sceneEffect).Write(uint8_t(1)).Write(uint8_t(0));                         // scene, player, fixed
    msg.Write(uint8_t(0));                                                              // full screen as local
    const uint8_t zeros[6] = {};
    const uint8_t drum[4] = {203, 205, 42, 54};
    const uint8_t keys7[7] = {31, 32, 33, 57, 36, 37, 38};
    msg.WriteData(zeros, 6).WriteData(drum, 4).WriteData(keys7, 7).Write(uint8_t(0));
    return msg;
}

CMsg NameList()
{
    CMsg msg(2032);
    msg.Write(int32_t(0)).Write(int32_t(2));
    for (const char* name : {"alpha", "beta"})
        msg << name, msg.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint32_t(0));
    return msg;
}

CMsg ChallengeEntry()
{
    CMsg msg(12024);
    msg.Write(uint16_t(3)).Write(uint16_t(4));
    return msg;
}

// What the driver saw, checked after the client has ended.
struct SSeen {
    std::vector<std::string> failures;
    bool defaultsAtStart = false;
    bool keysBound = false;
    uint32_t musicVolumeAfterOption = 0;
    bool sceneEffectGatedWhileOff = false;
    bool names = false;
    bool sceneEffectPlaysWhenOn = false;
    uint8_t musicVolumeFromServer = 0;
    bool loadingPictureDrawn = false;
    bool effect230Playing = false;
    bool reachedLobbySel = false;
    bool lobbyServices = false;
};

SSeen g_seen;
int g_stage = 0;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0; // SDL ticks

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_stage) + ": " + what);
    g_stage = -1;
    CloseWindow();
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void SendMark(uint16_t id)
{
    CMsg mark(id);
    if (!Net() || !Net()->Send(mark, 0, 0))
        Fail("could not send " + std::to_string(id));
}

plat::gfx::NullBackend* Recorder()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    return device ? dynamic_cast<plat::gfx::NullBackend*>(device->GetBackend()) : nullptr;
}

bool BindingOf(uint32_t source, uint32_t target)
{
    CKeyMap* map = CKeyMap::Get();
    if (!map)
        return false;
    for (const CKeyMap::SBinding& b : map->GetBindings())
        if (b.nSource == source)
            return b.nTarget == target;
    return false;
}

// The volume the mixer plays the background channel at (0 without a sound on it).
uint32_t MusicChannelVolume()
{
    CSoundMgr* sound = CSoundMgr::Get();
    CSoundChannel* channel = sound ? sound->GetMusicChannel() : nullptr;
    uint32_t volume = 0;
    return channel && channel->GetVolume(volume) ? volume : 0;
}

// A scene effect (category 1) through the effect handle the states use: true when it started.
bool SceneEffectPlays()
{
    CEffectInstance handle;
    handle.Play(5, CEffectInstance::kSceneEffect, 0);
    const bool played = handle.GetEffectId() == 5;
    handle.Stop();
    return played;
}

// One frame of the script, from whichever driver state is current.
void Drive(int state)
{
    if (testsupport::AnswerCloseQuestion() || g_stage < 0)
        return;
    if (SDL_GetTicks64() > g_deadline) // a safety net, far above a normal run
        return Fail("no progress");
    CGameOption* options = CGameOption::Get();
    CSoundMgr* sound = CSoundMgr::Get();
    if (!options || !sound)
        return Fail("options or sound module missing");
    switch (g_stage) {
    case 0: {
        // The start-up reset the record: volumes 127 and both effect switches on.
        g_seen.defaultsAtStart = options->GetBgVolume() == 127 && options->GetSceneEffect() && options->GetPlayerEffect();
        // The channel lobby's mail box is the system root's manager 28; state 3 is made.
        g_seen.lobbyServices = CMailBox::Get() != nullptr && CStateFactory::CanCreate(3);
        const uint8_t keys6[6] = {16, 17, 18, 22, 23, 24}; // Q W E U I O
        options->SetKeys6(keys6);
        g_seen.keysBound = BindingOf(16, 31) && BindingOf(24, 37);
        // A background track plays on the mixer; the option's volume reaches its channel.
        sound->PlayMusic(101, true);
        options->SetBgVolume(77);
        g_seen.musicVolumeAfterOption = MusicChannelVolume();
        if (!Net() || !Net()->Connect("127.0.0.1", g_peer->GetPort()))
            return Fail("connect did not start");
        g_stage = 1;
        return;
    }
    case 1: // the peer sends the name list and a record with scene effects off
        if (!CRecentNameList::Get() || CRecentNameList::Get()->m_nCount != 2 || options->GetBgVolume() != 40)
            return;
        g_seen.names = CRecentNameList::Get()->m_vNames == std::vector<std::string>{"alpha", "beta"};
        g_seen.sceneEffectGatedWhileOff = !options->GetSceneEffect() && !SceneEffectPlays();
        SendMark(kMsgReadyForSceneOn);
        g_stage = 2;
        return;
    case 2: // then a record with scene effects on
        if (!options->GetSceneEffect())
            return;
        g_seen.sceneEffectPlaysWhenOn = SceneEffectPlays();
        g_seen.musicVolumeFromServer = static_cast<uint8_t>(MusicChannelVolume());
        g_stage = 3;
        ChangeStateTo(kStatePartnerRoom);
        return;
    case 3: // in a state that may enter the partner challenge
        if (state != kStatePartnerRoom)
            return;
        SendMark(kMsgReadyForChallenge);
        g_stage = 4;
        return;
    case 4: { // the entry plays effect 230 and leaves for server selection
        if (state != kStateLobbySel)
            return;
        g_seen.reachedLobbySel = true;
        const int current = sound->GetCurrentEffectChannel();
        CSoundChannel* channel = current >= 0 ? sound->GetEffectChannel(current) : nullptr;
        g_seen.effect230Playing = channel && channel->HasSound() && channel->IsPlaying();
        g_stage = 5;
        CloseWindow();
        return;
    }
    default:
        return;
    }
}

class DriverState : public IState {
public:
    explicit DriverState(int number) : m_number(number)
    {
        if (number != kStatePartnerRoom)
            return;
        // As a state's constructor does: its loading picture, drawn before the old state leaves.
        CTextureMgr* textures = CTextureMgr::Get();
        plat::gfx::NullBackend* recorder = Recorder();
        if (!textures || !recorder)
            return;
        const uint32_t texture = textures->CreateNamedTexture("LoadingS_wiring", 200, 100, 0, plat::gfx::FMT_A8R8G8B8);
        m_loadingPics.push_back(texture);
        recorder->ClearCalls();
        DrawLoadingPicture(0, 1, 1);
        const auto& calls = recorder->Calls();
        const plat::gfx::Texture* d3d = textures->GetD3DTexture(texture);
        const bool drawn = std::any_of(calls.begin(), calls.end(), [d3d](const plat::gfx::RecordedCall& c) {
            return c.op == plat::gfx::RecordedCall::Draw && c.args[0] == plat::gfx::PT_TRIANGLESTRIP && c.args[1] == 2 &&
                   c.object == d3d;
        });
        g_seen.loadingPictureDrawn = drawn && recorder->CountOf(plat::gfx::RecordedCall::Present) == 1;
    }
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void MainStep() override { Drive(m_number); }
    void Render() override {}
    void RenderOverlay() override {}

private:
    int m_number;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.failures.push_back("message box: " + text);
}

class ServiceWiring : public testsupport::CStarterRootTest {
protected:
    ServiceWiring() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        // The sound file of effect 230 and a background track, where the sound module looks.
        const std::vector<uint8_t> wave = fixture::WaveImage(fixture::Sine16(8000 * 20, 8000, 1, 440.0, 0.3), 8000, 1);
        std::filesystem::create_directories(m_cwd.Path() + "/SE");
        std::filesystem::create_directories(m_cwd.Path() + "/BGM");
        ASSERT_TRUE(fixture::WriteFile(m_cwd.Path() + "/SE/Interfaceout.wav", wave));
        ASSERT_TRUE(fixture::WriteFile(m_cwd.Path() + "/BGM/BGM_TEACHING011.ogg", wave));
        for (int number : {1, kStateLobbySel, kStatePartnerRoom})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new DriverState(number)); });
        g_seen = SSeen();
        g_stage = 0;
        g_deadline = testsupport::HangGuardDeadline();
    }
    void TearDown() override
    {
        CStarterRootTest::TearDown();
        g_peer = nullptr;
    }
};

} // namespace

TEST_F(ServiceWiring, EveryRoutedMessageAndOptionLinkReachesItsRealOwner)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept()
        .Send(NameList())
        .Send(OptionRecord(40, 0))
        .ExpectId(kMsgReadyForSceneOn)
        .Send(OptionRecord(60, 1))
        .ExpectId(kMsgReadyForChallenge)
        .Send(ChallengeEntry())
        .ExpectClosed();
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(peer.WaitDone(10000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_stage, 5);

    // Start-up: the record's defaults; the option links reach the key map and the mixer.
    EXPECT_TRUE(g_seen.defaultsAtStart);
    EXPECT_TRUE(g_seen.lobbyServices);
    EXPECT_TRUE(g_seen.keysBound);
    EXPECT_EQ(g_seen.musicVolumeAfterOption, 77u);
    // 2032 reached the real name list; 2042 the record, and the record the sound module.
    EXPECT_TRUE(g_seen.names);
    EXPECT_TRUE(g_seen.sceneEffectGatedWhileOff);
    EXPECT_TRUE(g_seen.sceneEffectPlaysWhenOn);
    EXPECT_EQ(g_seen.musicVolumeFromServer, 60);
    // The state base's render hook drew the loading picture on the real device.
    EXPECT_TRUE(g_seen.loadingPictureDrawn);
    // 12024 played effect 230 on the real mixer and went on to server selection.
    EXPECT_TRUE(g_seen.effect230Playing);
    EXPECT_TRUE(g_seen.reachedLobbySel);
}

} // namespace service_wiring_test
