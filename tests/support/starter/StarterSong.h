#pragma once
// The demo's song in the starter set: a song list with one normal song, the server
// configuration that offers it, its chart, its music and its dance, written by our code as disk
// files of the data folder (where the client reads them when no archive holds them).
//
//   serverconfig.dat           the configuration (enciphered with "songlist.config_key"); it
//                              offers the second play style's song (VZStarterSong) too
//   music/Songlist.dat         the normal song list: one record, id kStarterSongId
//   Music/demo01.ogn           the chart (three levels that differ), enciphered; StarterSongKey() opens it
//   music/demo01.ogg           70 s: a kick and a click on the beats, a tone on each note, Ogg Vorbis
//   Datas/Dance/demo01.dps     a dance segment of four beats a measure of notes (2 s each at 120 beats a
//                              minute), segment i dancing StarterDanceClipName(i)
//   VZMusic/vzdemo01.ogg       the second play style's tune (WriteVZStarterTune)
#include <cstdint>
#include <string>

#include "note/chart/ChartTypes.h"

namespace testsupport {

constexpr int32_t kStarterSongId = 101;
constexpr uint32_t kStarterSongMeasures = 32; // of notes, from the second measure
constexpr uint32_t kStarterSongSegments = kStarterSongMeasures;
// The song's length: a measure of lead-in, the notes, two measures to close (2 s a measure).
constexpr int kStarterSongSeconds = int(2 * (kStarterSongMeasures + 3));

// The judgements a level's chart asks for (its notes, a long note's head and end each one): the
// chart's note count and the song list's.
uint32_t StarterSongNotes(int level);

class CChartWriter;
// The chart of the three levels, as written to Music/demo01.ogn.
CChartWriter StarterSongChart();

// The key block the room's start hands the song state for the chart (the server sends it).
SChartKeyBlock StarterSongKey();
// Writes the files above into `folder`; false when one could not be written.
bool WriteStarterSong(const std::string& folder);

} // namespace testsupport
