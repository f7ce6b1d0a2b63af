// A plimo chart with its music container loads the music's key samples into the sound manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "note/engine/NewNote.h"
#include "note/engine/PlimoSampleLoader.h"
#include "sound/SoundTestEnv.h"
#include "support/files/ChartWriter.h"
#include "support/files/PlmWriter.h"

using testsupport::CChartWriter;
using testsupport::FloatEvent;
using testsupport::NoteEvent;

namespace {
// Seven lanes of notes; the background channel plays second-bank samples 2 and 3.
CChartWriter PlimoChart(float containerVersion = 0.0f)
{
    CChartWriter w;
    w.plimoValueBits = FloatEvent(containerVersion);
    for (uint16_t ch = 2; ch <= 8; ++ch)
        w.Add(0, 0, ch, {NoteEvent(ch)});
    w.Add(0, 0, 12, {NoteEvent(2, 0, true), NoteEvent(3, 0, true)});
    return w;
}

std::vector<uint8_t> Pcm(size_t frames, int16_t value)
{
    std::vector<uint8_t> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = uint8_t(value & 0xFF);
        out[2 * i + 1] = uint8_t(uint16_t(value) >> 8);
    }
    return out;
}

class PlimoMusicTest : public SoundTest {
protected:
    // Loads the chart with `music` as the container's body through the default loader.
    bool Load(const CChartWriter& chart, const std::vector<uint8_t>& music)
    {
        m_chart = chart.Build();
        m_music = CChartWriter::Wrap(music, 5, 6);
        m_note = std::make_unique<CNewNote>();
        m_note->SetPlimoKeyBlocks(&m_chart.key, &m_music.key);
        return m_note->LoadPLNNoteFromMemory(m_chart.file.data(), m_chart.file.size(), m_music.file.data(), m_music.file.size());
    }
    std::vector<int> LoadedIds() const
    {
        std::vector<int> ids;
        for (int id = 0; id < CSoundMgr::KEY_SAMPLES; ++id)
            if (m_sound->GetKeySampleBuffer(id) != 0)
                ids.push_back(id);
        return ids;
    }
    // Plays a key sample at full volume, centred, and gives the loudest value it mixed.
    int Peak(int id)
    {
        m_sound->SetEffectVolume(255);
        m_sound->SetGameMusicVolume(255);
        EXPECT_TRUE(m_sound->PlayKeySample(id, 16, 8, -1));
        std::vector<int16_t> out(2 * 256);
        m_mixer->Render(out.data(), 256);
        m_sound->StopAllKeySamples();
        int peak = 0;
        for (int16_t v : out)
            peak = std::max(peak, std::abs(int(v)));
        return peak;
    }

    CChartWriter::SContainer m_chart, m_music;
    std::unique_ptr<CNewNote> m_note;
};
} // namespace

TEST_F(PlimoMusicTest, KeySamplesOfAnOlderContainerLandUnderTheirIds)
{
    // Wave samples are the first bank (ids = numbers); Ogg samples the second bank, loaded as
    // number + 1000 only when the chart plays them.
    std::vector<int16_t> tone = fixture::Sine16(2000, 22050, 1, 440.0, 8000.0);
    std::vector<uint8_t> ogg = fixture::OggImage(tone, 22050, 1);
    auto music = fixture::OlderPlm("PLM",
                                   {fixture::PlmWave{"w0", 1, 1, 44100, 16, Pcm(64, 1000)},
                                    fixture::PlmWave{"w1", 1, 1, 44100, 16, Pcm(64, -2000)}},
                                   {fixture::PlmOgg{"o0", ogg}, fixture::PlmOgg{"o1", ogg}, fixture::PlmOgg{"o2", ogg},
                                    fixture::PlmOgg{"o3", ogg}});
    // A sample left from an earlier song is released first.
    std::vector<uint8_t> old = Pcm(16, 5);
    ASSERT_TRUE(m_sound->LoadKeySample(1500, old.data(), uint32_t(old.size()), plat::audio::WaveFormat{1, 1, 44100, 88200, 2, 16, 0}));

    ASSERT_TRUE(Load(PlimoChart(), music));
    EXPECT_EQ(LoadedIds(), (std::vector<int>{0, 1, 1002, 1003}));
    EXPECT_EQ(Peak(0), 1000);
    EXPECT_EQ(Peak(1), 2000);
    EXPECT_GT(Peak(1002), 4000) << "the Ogg sample was decoded";
}

TEST_F(PlimoMusicTest, NewestContainerAndTheHeaderVersion)
{
    // The newest generation gives numbers and banks in its sample headers; samples without
    // data are passed over.
    auto music = fixture::NewestPlm(0x30000, 0,
                                    {fixture::PlmSample{"a", 0x10001, 0, 7, 0, fixture::PcmWithHeader(1, 44100, Pcm(8, 300))},
                                     fixture::PlmSample{"b", 0x10001, 0x80000000u, 3, 0, fixture::PcmWithHeader(1, 44100, Pcm(8, 400))},
                                     fixture::PlmSample{"c", 0x10001, 0x80000000u, 4, 0, fixture::PcmWithHeader(1, 44100, Pcm(8, 500))},
                                     fixture::PlmSample{"d", 0x10001, 0, 9, 0, {}}});
    ASSERT_TRUE(Load(PlimoChart(), music));
    EXPECT_EQ(LoadedIds(), (std::vector<int>{7, 1003}));
    EXPECT_EQ(Peak(1003), 400);

    // The chart header's value is the container version the reader is opened with: 2.0 reads
    // a "REZ" container as version 2.0, unscrambled; a version outside 2.0 .. 2.9 is refused.
    auto rez = fixture::OlderPlm("REZ", {fixture::PlmWave{"w0", 1, 1, 44100, 16, Pcm(64, 1000)}}, {});
    ASSERT_TRUE(Load(PlimoChart(2.0f), rez));
    EXPECT_EQ(Peak(0), 1000);
    EXPECT_FALSE(Load(PlimoChart(3.5f), rez));
    EXPECT_TRUE(LoadedIds().empty());
}

TEST_F(PlimoMusicTest, BrokenContainersFailCleanly)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> music;
    };
    std::vector<uint8_t> truncated = fixture::OlderPlm("PLM", {fixture::PlmWave{"w0", 1, 1, 44100, 16, Pcm(64, 1)}}, {});
    truncated.resize(truncated.size() - 40);
    std::vector<uint8_t> badOgg = {'O', 'g', 'g', 'S', 0, 1, 2, 3};
    std::vector<uint8_t> badHeader = {'P', 'L'};
    const Case cases[] = {
        {"unknown tag", {'X', 'Y', 'Z', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"header cut short", badHeader},
        {"sample data past the end", truncated},
        {"played sample that does not decode",
         fixture::OlderPlm("PLM", {}, {fixture::PlmOgg{"o0", badOgg}, fixture::PlmOgg{"o1", badOgg}, fixture::PlmOgg{"o2", badOgg}})},
        {"first-bank number beyond the key samples",
         fixture::NewestPlm(0x30000, 0, {fixture::PlmSample{"x", 0x10001, 0, 2500, 0, fixture::PcmWithHeader(1, 44100, Pcm(8, 1))}})},
        {"codec the reader does not know", fixture::NewestPlm(0x30000, 0, {fixture::PlmSample{"x", 0x7, 0, 1, 0, Pcm(8, 1)}})},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Load(PlimoChart(), c.music)) << c.what;
}

TEST(PlimoSampleLoader, WithoutASoundManagerNothingOpens)
{
    CPlimoSampleLoader loader(nullptr);
    const uint8_t data[] = {'P', 'L', 'M', 0};
    EXPECT_FALSE(loader.Open(data, sizeof data, 0));
    IPlimoSampleLoader::SSample s;
    EXPECT_FALSE(loader.NextSample(s));
    EXPECT_FALSE(loader.LoadCurrentAs(1));
    loader.ReleaseKeySamples();
    loader.Close();
}
