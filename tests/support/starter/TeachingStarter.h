#pragma once
// The lessons in the starter set, written by our code:
//
//   Teaching\QelGamePlay.xml     the lesson screen: the leave button "left" and the labels
//                                "musicname", "musiclev", "musictime"
//   TeachingDlg\TeachingDlg.xml  the lesson dialog: the lesson page "WinModeSelect" with the four
//                                tutors ("Avt%d", "pass%d", "black%d", "Hover%d", "Button%d"),
//                                "Quit" and "Close", and the key page "WinKeySelect" with "prev"
//                                and "next"
//   Teaching\Black.an            the billboard's 14 frames, one colour each (TeachingFrameColour)
//   TeachingDlg\ pictures        panel, pass mark, dark cover, buttons (TeachingDlgPictureList)
//   Loading\Loading_1.png        the lesson's loading picture (package Datas\Loading.bin)
//   Motion\teach_*.mot           the four tutors' dance clips (package Datas\Motion.bin)
//   and as disk files of the data folder, lesson 0:
//   Music/wyxm0.gn               the teaching chart: kTeachingLessonNotes notes
//   music/wyxm0.ogg              kTeachingLessonSeconds of a quiet tone
//   Datas/Dance/wyxm0.dps        four dance segments of four beats
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr uint32_t kTeachingFrames = 14;
// The lesson dialog's dark cover over a locked lesson (one colour, a light frame).
constexpr uint32_t kTeachingCoverColour = 0xFF3A1838u;
constexpr uint32_t kTeachingLessonSeconds = 12;
constexpr uint32_t kTeachingLessonMeasures = 4;
constexpr uint32_t kTeachingLessonNotes = 8;
constexpr uint32_t kTeachingLessonSegments = 4;

std::string TeachingScreenLayout();
std::string TeachingDlgLayout();
std::vector<std::pair<std::string, std::string>> TeachingLayouts();
// The colour of frame n of `Teaching\Black.an`.
uint32_t TeachingFrameColour(uint32_t frame);
// Members below the UI package: the "Teaching\" folder's pictures and tables.
std::vector<std::pair<std::string, std::vector<uint8_t>>> TeachingPictureFiles();
// The lesson dialog's own pictures in the front door's "TeachingDlg\" folder.
const std::vector<SFrontDoorPicture>& TeachingDlgPictureList();
// The loading picture and the tutors' clips, into the archive.
void AddTeachingData(ArchiveWriter& archive);
// The dress table rows of the tutors' items (each id once): "tutor_<man|woman>_<part><id>.x" by
// dress slot (face, hair, coat, pant, hand, shoes), so that the items file as the slots they fill.
std::vector<std::pair<int32_t, std::string>> TeachingTutorDressRows();
// Lesson 0's chart (teaching form), music and dance as bytes, and as disk files of `folder`.
std::vector<uint8_t> TeachingLessonChart();
std::vector<uint8_t> TeachingLessonDance();
bool WriteTeachingLesson(const std::string& folder);

} // namespace testsupport
