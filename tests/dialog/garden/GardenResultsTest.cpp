// The care results, the harvest and the reward draw on their starter layouts: what each shows,
// their requests against bytes written out here, and the draw frame by frame on a fake clock with
// its sounds on a mixer without a device.
#include "GardenDlgFixture.h"

#include <filesystem>

#include "2DControl/labels/CtlNumLabel.h"
#include "dialog/garden/CheckoutDlgs.h"
#include "dialog/garden/GetPlantDlg.h"
#include "dialog/garden/LingquDlg.h"
#include "platform/audio/Mixer.h"
#include "sound/DirectSoundDevice.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundChannel.h"
#include "sound/SoundMgr.h"
#include "support/files/AudioFixtures.h"

namespace GardenDlgTest {

using GardenResults = GardenDlg;

// The cast turns a missing control and one that is not a label into the same failure. The fatal
// assertion returns from this helper alone, so the calling test still goes on to its next control.
void ExpectResultLook(Ctl2D::CCtlBase* control, const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->GetTextColor(), gardenresult::kLabelColour) << name;
    EXPECT_EQ(label->m_fontHeight, 12) << name;
    EXPECT_EQ(label->m_weight, 700) << name;
}

// The missing growth is the plant's full growth less the total passed to the dialog, not less the
// pot's stored 0: 1500 - 1000 = 500 and 1500 - 1499 = 1. A total of 1600 is past the full growth
// and shows 0 instead of wrapping below zero.
TEST_F(GardenResults, OwnCareDoubledAgainstSingle)
{
    m_house.potStyle = 0;
    // HousePot counts pots from 1 and the dialog counts from 0, so pot 3 here is index 2 in the
    // constructor below.
    HousePot(3, 1, 2, 0); // 红玫瑰: 1500
    struct SCase {
        uint8_t charm, doubled;
        uint32_t after;
        const char *charmText, *missing;
    };
    // Charm and doubling act as flags: a charm of 2 still shows +1, and a doubling of 5 shows the
    // same badges as 1.
    const SCase cases[] = {{1, 1, 1000, "+1点", "500点"}, {0, 0, 1499, "+0点", "1点"}, {2, 5, 1600, "+1点", "0点"}};
    for (const SCase& c : cases) {
        Open(new CMyCheckoutDlg(30, c.charm, 2, c.after, c.doubled));
        EXPECT_EQ(Text("PlantGrow"), "+30点");
        EXPECT_EQ(Text("charm"), c.charmText) << int(c.charm);
        EXPECT_EQ(Text("GrownUpTime"), c.missing) << c.after;
        EXPECT_EQ(Visible("double"), c.doubled != 0) << int(c.doubled);
        EXPECT_EQ(Visible("luck"), c.doubled != 0) << int(c.doubled);
        EXPECT_EQ(Visible("normal"), c.doubled == 0) << int(c.doubled);
        for (const char* name : {"PlantGrow", "charm", "GrownUpTime"})
            ExpectResultLook(Ctl(name), name);
        Press("btn_OK");
        Steps(500);
        EXPECT_TRUE(m_open->IsClosed());
        // Open receives a dialog that is already constructed and only then lets go of the old one.
        // Destroying the old one here keeps two dialogs with the same control names from being
        // alive together.
        m_open.reset();
    }
}

TEST_F(GardenResults, OwnCareMissingGrowthOfBadPots)
{
    // A pot index past the six pots and a kind in no table both miss nothing.
    HousePot(1, 77, 2, 0);
    // Indexes 6 and 200 have no pot behind them; index 0 is the pot that was given kind 77 above.
    for (uint8_t index : {uint8_t(6), uint8_t(200), uint8_t(0)}) {
        Open(new CMyCheckoutDlg(5, 0, index, 10, 0));
        EXPECT_EQ(Text("GrownUpTime"), "0点") << int(index);
        m_open.reset();
    }
    // The own house's pot at pot style 1: 苹果树 800 -> 600.
    m_garden.potStyle = 1;
    // OwnPot also sets inMyHouse, which moves the lookup from the shared house's pots to the own
    // pot. Pot 1 of the shared house still holds kind 77 and would give 0, while the own pot gives
    // 600 - 100 = 500.
    OwnPot(3, 2, 0);
    Open(new CMyCheckoutDlg(5, 0, 0, 100, 0));
    EXPECT_EQ(Text("GrownUpTime"), "500点");
}

TEST_F(GardenResults, OtherPlayersPlantWatered)
{
    // The constructor takes the growth alone, so the charm line appears without an argument for
    // it. The growth has no plus sign here, unlike the own care's result.
    Open(new COtherCheckoutDlg(25));
    EXPECT_EQ(Text("PlantGrow"), "25点");
    EXPECT_EQ(Text("charm"), "+1点");
    ExpectResultLook(Ctl("PlantGrow"), "PlantGrow");
    Press("btn_OK");
    Steps(500);
    EXPECT_TRUE(m_open->IsClosed());
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(GardenResults, HarvestTextsAndBadges)
{
    struct SCase {
        uint32_t product;
        const char* badge; // null: the item preview
        std::string label;
    };
    // The other two arguments stay 11 and 1 for all cases, so the wording follows the product:
    // badges and most items name the roommate, some items add the mailbox line, and 101203 does
    // neither.
    const SCase cases[] = {
        {3, "banana", "恭喜您和室友收获了香蕉头顶标识"},
        {1, "apple", "恭喜您和室友收获了苹果头顶标识"},
        {12839, nullptr, "恭喜您和室友收获了玫瑰花束手（7天）,\n请到邮件箱领取!"},
        {101115, nullptr, "恭喜您和室友收获了福袋,\n请到邮件箱领取!"},
        {101203, nullptr, "恭喜您收获了万能聚精卡"},
        {555, nullptr, ""}, // in no table: the layout's text stays
        {7, nullptr, ""},   // a badge number without a badge
    };
    for (const SCase& c : cases) {
        Open(new CGetPlantDlg(c.product, 11, 1));
        for (const char* badge : {"apple", "peach", "banana", "cherry"})
            EXPECT_EQ(Visible(badge), c.badge && std::string(c.badge) == badge) << c.product << " " << badge;
        // Numbers above 10 count as items and show the preview, even 555, which has no text. 7
        // lies in the badge range, so it shows neither a badge nor the preview.
        EXPECT_EQ(Visible("GetPlant"), c.product > 10) << c.product;
        EXPECT_EQ(Text("GetPlantLabel"), c.label) << c.product;
        EXPECT_FALSE(Visible("close"));
        EXPECT_FALSE(Enabled("close"));
        m_open.reset();
    }
}

TEST_F(GardenResults, FlowerFruitIsANotice)
{
    // A flower's fruit is announced through the notice and leaves the label empty, but it is still
    // an item above 10 and keeps its preview.
    Open(new CGetPlantDlg(202095, 21, 0));
    EXPECT_EQ(NoticeText(), "恭喜您收获了五色菊果实");
    EXPECT_EQ(Text("GetPlantLabel"), "");
    EXPECT_TRUE(Visible("GetPlant"));
}

TEST_F(GardenResults, HarvestReceiveAsksForTheReward)
{
    // The request carries the second and third constructor arguments, 8 and 1, and not the product
    // 2. The button stays live after a click, so two clicks send two equal requests.
    Open(new CGetPlantDlg(2, 8, 1));
    Press("lingqu");
    Press("lingqu");
    EXPECT_EQ(Sent(CGetPlantDlg::kMsgReceive), (std::vector<Bytes>{{8, 1}, {8, 1}}));
    EXPECT_EQ(FlagOf(CGetPlantDlg::kMsgReceive), 0);
    EXPECT_FALSE(m_open->IsClosed()) << "the reward answer replaces it";
}

// The draw with a sound module on a mixer without a device; the two sounds are WAVE files of
// different lengths.
class RewardDraw : public GardenDlg {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the sound folder lies in its working folder. The
        // mixer is handed to CDirectSoundDevice before the sound manager initialises, so that the
        // manager plays through it.
        GardenDlg::SetUp();
        m_folder = std::filesystem::path(m_cwd.Path()) / "sound";
        std::filesystem::create_directories(m_folder / "SE");
        m_mixer = std::make_shared<plat::audio::Mixer>();
        m_mixer->SetManualOutput(true);
        m_music = std::make_unique<CSysMusic>(m_mixer);
        ASSERT_TRUE(m_music->Init());
        CDirectSoundDevice::UseMixer(m_mixer);
        m_sound = std::make_unique<CSoundMgr>();
        m_sound->SetBaseFolder(m_folder.string());
        m_sound->CreateChannels();
        ASSERT_TRUE(m_sound->InitDirectSound(nullptr));
        Wave(CLingquDlg::kSoundRoll, 331);
        Wave(CLingquDlg::kSoundStop, 332);
    }
    void TearDown() override
    {
        // The dialog goes first, while the sound manager it plays through still exists. The shared
        // mixer is taken back after its users are gone, so that no later test finds it.
        m_open.reset();
        m_sound.reset();
        m_music.reset();
        CDirectSoundDevice::UseMixer(nullptr);
        GardenDlg::TearDown();
    }
    void Wave(int effect, int frames)
    {
        // The effect path comes with backslashes, which are ordinary file name characters on POSIX
        // systems, so they become slashes. At 1000 samples a second a file of 331 frames lasts 331
        // ms, which lets a test recognise a sound by its length.
        std::string p = CSoundMgr::GetEffectPath(effect);
        for (char& c : p)
            if (c == '\\')
                c = '/';
        fixture::WriteFile((m_folder / p).string(), fixture::WaveImage(std::vector<int16_t>(size_t(frames), 100), 1000, 1));
    }
    // A null channel or a failed query gives -1, which can't be mistaken for either sound's
    // length.
    static int LengthOf(const CSoundChannel* channel)
    {
        uint32_t ms = 0;
        return channel && channel->GetLengthMs(ms) ? int(ms) : -1;
    }
    bool AmbientPlaying() const { return m_sound->GetAmbientChannel() && m_sound->GetAmbientChannel()->IsPlaying(); }

    std::filesystem::path m_folder;
    std::shared_ptr<plat::audio::Mixer> m_mixer;
    std::unique_ptr<CSysMusic> m_music;
    std::unique_ptr<CSoundMgr> m_sound;
};

TEST_F(RewardDraw, FiftyNumbersThenTheAmount)
{
    auto* draw = new CLingquDlg(88);
    // The fixture's Open would let 300 ms pass before returning. Running the dialog once by hand
    // keeps the clock at the opening, so the start delay can be measured from here.
    m_open.reset(draw);
    m_open->Run();
    EXPECT_FALSE(Enabled("lingqu"));
    EXPECT_FALSE(Visible("close"));
    EXPECT_FALSE(Visible("hua1"));
    EXPECT_FALSE(Visible("hqian"));
    EXPECT_EQ(Text("hqian"), "88");
    const uint32_t opened = m_instance->GetLocalTime()->GetTime();
    auto* bai = dynamic_cast<Ctl2D::CCtlNumLabel*>(Ctl("bai"));
    ASSERT_NE(bai, nullptr);

    std::vector<uint32_t> stepTimes;
    bool ambientAtStart = false, ambientStopped = false, stopBeforeEnd = false;
    uint32_t last = 0;
    // The limit of 600 frames is 6 seconds of fake time; a draw that never ends then fails the
    // Done check below instead of hanging.
    for (int frame = 0; frame < 600 && !draw->Done(); ++frame) {
        Steps(10);
        if (draw->Steps() != last) {
            ASSERT_EQ(draw->Steps(), last + 1) << "one number a frame at most";
            last = draw->Steps();
            stepTimes.push_back(m_instance->GetLocalTime()->GetTime());
            if (last == 1)
                ambientAtStart = AmbientPlaying();
            // The ambient sound is sampled one step before the end, since it must already be
            // silent when the last number is still to come.
            if (last == CLingquDlg::kSteps - 1)
                ambientStopped = !AmbientPlaying();
            if (last < CLingquDlg::kSteps) {
                EXPECT_FALSE(Enabled("lingqu")) << "step " << last;
                EXPECT_LT(bai->GetShownValue(), 1000);
                EXPECT_GE(bai->GetShownValue(), 0);
                // Collected over the whole roll: the stop sound must not be on the current effect
                // channel before the last step.
                stopBeforeEnd |= LengthOf(m_sound->GetEffectChannel(m_sound->GetCurrentEffectChannel())) == 332;
            }
        }
    }
    ASSERT_TRUE(draw->Done());
    ASSERT_EQ(stepTimes.size(), size_t(CLingquDlg::kSteps));
    // The first number needs the start delay and one full step. Times are read on 10 ms frames and
    // can fall late, so the checks are lower bounds.
    EXPECT_GE(stepTimes[0] - opened, CLingquDlg::kStartDelayMs + CLingquDlg::kStepMs);
    for (size_t i = 1; i < stepTimes.size(); ++i)
        EXPECT_GE(stepTimes[i] - stepTimes[i - 1], CLingquDlg::kStepMs) << i;
    EXPECT_TRUE(ambientAtStart) << "the roll's sound loops on the ambient channel";
    // The ambient channel keeps its sound after stopping, so its length still tells which one it
    // played.
    EXPECT_EQ(LengthOf(m_sound->GetAmbientChannel()), 331);
    EXPECT_TRUE(ambientStopped) << "stopped at step 49";
    EXPECT_FALSE(stopBeforeEnd);
    EXPECT_EQ(LengthOf(m_sound->GetEffectChannel(m_sound->GetCurrentEffectChannel())), 332);
    EXPECT_EQ(bai->GetShownValue(), 88);
    EXPECT_TRUE(Enabled("lingqu"));
    EXPECT_FALSE(Visible("hua"));
    EXPECT_TRUE(Visible("hua1"));
    EXPECT_TRUE(Visible("hqian"));
    Steps(500);
    EXPECT_EQ(draw->Steps(), CLingquDlg::kSteps) << "it rolls once";
    EXPECT_EQ(bai->GetShownValue(), 88);

    Press("lingqu");
    // The first byte is 1 for taking the reward, the second is the home flag, 0 in a shared house.
    EXPECT_EQ(Sent(CLingquDlg::kMsgTake), std::vector<Bytes>{Bytes({1, 0})});
    EXPECT_EQ(FlagOf(CLingquDlg::kMsgTake), 1);
    Steps(500);
    EXPECT_TRUE(draw->IsClosed());
}

TEST_F(RewardDraw, DeclineSendsZeroWithTheHomeFlag)
{
    m_garden.inMyHouse = 1;
    auto* draw = Open(new CLingquDlg(5));
    // The close button is hidden during the draw, so the handler is called directly instead of
    // through a click.
    draw->OnDecline(0, nullptr, 0);
    EXPECT_EQ(Sent(CLingquDlg::kMsgTake), std::vector<Bytes>{Bytes({0, 1})});
    Steps(500);
    EXPECT_TRUE(draw->IsClosed());
}

} // namespace GardenDlgTest
