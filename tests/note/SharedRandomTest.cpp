// The sound module and the chart loader draw from the one process generator: a background
// track chosen at random moves the sequence the mirror picks of the next chart come from.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "note/engine/NewNote.h"
#include "platform/audio/Mixer.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundMgr.h"
#include "support/files/ChartWriter.h"
#include "system/base/RandomMT.h"

using testsupport::CChartWriter;
using testsupport::NoteEvent;

namespace {

// Eight measures of four plain notes on the lane channels, loaded in key style 2, whose mirror
// picks are drawn from the shared generator.
std::vector<uint16_t> MirrorPicks()
{
    CChartWriter w;
    for (int m = 0; m < 8; ++m)
        w.Add(0, m, static_cast<uint16_t>(2 + m % 4), {NoteEvent(1), NoteEvent(1), NoteEvent(1), NoteEvent(1)});
    SNoteLoadInput in;
    in.keyStyle = 2;
    CNewNote note;
    note.SetLoadInput(in);
    CChartWriter::SContainer c = w.Build();
    EXPECT_TRUE(note.LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    return note.GetMirrorPicks();
}

} // namespace

TEST(SharedRandom, SoundAndChartLoaderDrawFromOneSequence)
{
    // The sequence from its fixed start, as a second generator gives it.
    CRandomMT reference;
    const uint32_t ambientDraw = reference.Next();
    const uint32_t trackDraw = reference.Next();
    CRandomMT::Get() = reference;
    const std::vector<uint16_t> expected = MirrorPicks();
    CRandomMT::Get() = CRandomMT();
    const std::vector<uint16_t> unmoved = MirrorPicks();
    ASSERT_NE(expected, unmoved) << "the chart must tell the two starting points apart";

    // Seeded once; the sound module takes two numbers (its ambient wait when made, the random
    // background track), and the chart takes the ones after them.
    CRandomMT::Get() = CRandomMT();
    auto mixer = std::make_shared<plat::audio::Mixer>();
    mixer->SetManualOutput(true);
    CSysMusic music(mixer);
    ASSERT_TRUE(music.Init());
    CSoundMgr sound;
    sound.SetClock([] { return 5000u; });
    sound.CreateChannels();
    EXPECT_EQ(sound.GetAmbientWait(), (ambientDraw >> 17) % 20);
    ASSERT_TRUE(sound.PlayMusic(0, false));
    EXPECT_EQ(music.GetBackgroundTrack().nKind, 15 + trackDraw % 5);
    EXPECT_EQ(MirrorPicks(), expected);
}
