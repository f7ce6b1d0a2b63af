/*
 * Builds the starter set's lesson data in memory: two layouts, small test pictures, a loading
 * image, motion clips, dress rows, and lesson 0's chart, dance and music. The layouts refer to
 * pictures by name, and the picture lists supply those names at sizes taken from the layout boxes,
 * so the two sides change together. Chart, tone and dance take their lengths from the header's
 * kTeachingLesson constants. Package members are handed back as lists or put into the archive,
 * while WriteTeachingLesson writes lesson 0 to disk.
 */
#include "support/starter/TeachingStarter.h"

#include <filesystem>

#include "support/files/ArchiveWriter.h"
#include "support/files/AudioFixtures.h"
#include "support/files/ChartWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/SceneFiles.h"
#include "state/teaching/TeachingTutors.h"
#include "support/starter/GameplayPictures.h"

namespace testsupport {

namespace teachingstarter {
using namespace layout;
// The tone is both generated and encoded at this rate; two differing values would change its
// playing length.
constexpr int kMusicRate = 22050;
constexpr uint32_t kLoadingWidth = 400, kLoadingHeight = 300;
// The four tutors' dance clips, as the lesson dialog asks for them.
constexpr const char* kTutorClips[4] = {"teach_mdance9001.mot", "teach_wdance9003.mot", "teach_mdance9000.mot",
                                        "teach_wdance9002.mot"};

// This name hides layout::Btn inside the namespace, so the body has to qualify its call. Callers
// elsewhere are told apart by argument count: three arguments add a caption, two go straight to
// layout's version.
LayoutAttrs Btn(const LayoutAttrs& attrs, const std::string& caption, const char* picture)
{
    return layout::Btn(Text(attrs, caption), picture);
}
} // namespace teachingstarter

std::string TeachingScreenLayout()
{
    using namespace teachingstarter;
    LayoutWriter w("Screen", {{"name", "Teaching"}});
    w.Leaf("Button", Btn(Box("left", 690, 550, 90, 32), "返回", "teaching_button"));
    w.Leaf("Label", Box("musicname", 300, 10, 200, 20));
    w.Leaf("Label", Box("musiclev", 300, 32, 200, 20));
    w.Leaf("Label", Box("musictime", 560, 10, 220, 20));
    w.Close();
    return w.Str();
}

std::string TeachingDlgLayout()
{
    using namespace teachingstarter;
    LayoutWriter w("Screen", {{"name", "TeachingDlg"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("WinModeSelect", 40, 100, 720, 400), "teachdlg_panel"));
    // Columns start at 20, 195, 370 and 545, so the last 160 wide tutor ends at 705, inside the
    // 720 wide window.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        const int x = 20 + i * 175;
        w.Leaf("AvtShow", Box("Avt" + n, x, 20, 160, 260));
        // The hover area lies over the tutor, an invisible button (its picture name has no
        // picture); the cover and the mark over both.
        w.Leaf("Button", layout::Btn(Box("Hover" + n, x, 20, 160, 260), ("teachdlg_hover" + n).c_str()));
        w.Leaf("Window", Bg(Box("black" + n, x, 20, 160, 260), "teachdlg_black"));
        w.Leaf("Window", Bg(Box("pass" + n, x + 120, 24, 36, 36), "teachdlg_pass"));
        // Names count from 0 and captions from 1: Button0 reads 第1课. The offset of 30 centres the
        // 100 wide button under the 160 wide tutor.
        w.Leaf("Button", Btn(Box("Button" + n, x + 30, 300, 100, 32), "第" + std::to_string(i + 1) + "课", "teachdlg_button"));
    }
    w.Leaf("Button", Btn(Box("Quit", 560, 350, 70, 30), "退出", "teachdlg_button"));
    w.Leaf("Button", Btn(Box("Close", 440, 350, 100, 32), "关闭", "teachdlg_button"));
    w.Close();
    // The key page takes exactly the box of WinModeSelect, so both pages use the one 720 x 400
    // panel picture.
    w.Open("Window", Bg(Box("WinKeySelect", 40, 100, 720, 400), "teachdlg_panel"));
    w.Leaf("Label", Text(Box("KeyHint", 40, 40, 640, 24), "A S W D / ← ↓ ↑ →"));
    w.Leaf("Button", Btn(Box("prev", 200, 340, 100, 32), "上一步", "teachdlg_button"));
    w.Leaf("Button", Btn(Box("next", 420, 340, 100, 32), "开始", "teachdlg_button"));
    // The three closes end WinKeySelect, WinMainEffect and the Screen that the constructor opened,
    // in that order.
    w.Close();
    w.Close();
    w.Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::string>> TeachingLayouts()
{
    return {{"Teaching\\QelGamePlay.xml", TeachingScreenLayout()}, {"TeachingDlg\\TeachingDlg.xml", TeachingDlgLayout()}};
}

namespace teachingstarter {
// Black.an: one texture of fourteen frames side by side, each a step lighter than the last.
const SGameplayPicture kBlack{"Teaching\\", "Black.an", 64, 64, kTeachingFrames, 0xFF200810u};
} // namespace teachingstarter

// Reads the same kBlack entry that TeachingPictureFiles encodes, so an expected colour follows the
// picture when the entry changes.
uint32_t TeachingFrameColour(uint32_t frame)
{
    return GameplayPictureColour(teachingstarter::kBlack, frame);
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> TeachingPictureFiles()
{
    return PictureFolderFiles({teachingstarter::kBlack, {"Teaching\\", "teaching_button.an", 90, 32, 1, 0xFF40A0E0u}});
}

const std::vector<SFrontDoorPicture>& TeachingDlgPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"TeachingDlg\\", "teachdlg_panel", 720, 400, 0xFF203048u, 0xFF101828u},
        {"TeachingDlg\\", "teachdlg_black", 160, 260, kTeachingCoverColour, kTeachingCoverColour},
        {"TeachingDlg\\", "teachdlg_pass", 36, 36, 0xFF40E060u, 0xFF20A040u},
        {"TeachingDlg\\", "teachdlg_button", 100, 32, 0xFFF0C060u, 0xFFC08020u},
    };
    return pictures;
}

void AddTeachingData(ArchiveWriter& archive)
{
    using namespace teachingstarter;
    // The pixel count, 400 * 300 = 120000, must agree with the width and height that PngBytes is
    // given separately.
    std::vector<uint32_t> pixels(size_t(kLoadingWidth) * kLoadingHeight, 0xFF305070u);
    archive.Add("Loading\\Loading_1.png", PngBytes(kLoadingWidth, kLoadingHeight, pixels));
    for (const char* clip : kTutorClips)
        archive.Add(std::string("Motion\\") + clip, fixture::WriteMot({fixture::MotTrack{}}, 30.0f));
}

std::vector<std::pair<int32_t, std::string>> TeachingTutorDressRows()
{
    static const char* const kParts[6] = {"face", "hair", "coat", "pant", "hand", "shoes"};
    std::vector<std::pair<int32_t, std::string>> rows;
    // An id met again is skipped, so the first tutor and slot that use it decide its name; a later
    // tutor of the other sex does not add a second row. kParts has to stay in the order of the
    // dress slots.
    for (int lesson = 0; lesson < teaching::kLessonCount; ++lesson) {
        const teaching::STutor& tutor = *teaching::TutorOf(lesson);
        for (int slot = 0; slot < 6; ++slot) {
            const int32_t id = tutor.dress[slot];
            bool seen = false;
            for (const auto& row : rows)
                seen = seen || row.first == id;
            if (!seen)
                rows.emplace_back(id, std::string("tutor_") + (tutor.sex ? "man_" : "woman_") + kParts[slot] +
                                          std::to_string(id) + ".x");
        }
    }
    return rows;
}

std::vector<uint8_t> TeachingLessonChart()
{
    CChartWriter chart;
    // All three levels get the same notes. noteCount is set from a constant and not counted: 4
    // measures with 2 notes each must go on giving kTeachingLessonNotes, which is 8.
    for (int level = 0; level < 3; ++level) {
        chart.playTime[level] = kTeachingLessonSeconds;
        chart.noteCount[level] = kTeachingLessonNotes;
        chart.Add(level, 0, 10, {NoteEvent(1000)});
        // Two notes a measure, on beats 0 and 2, walking over the four lanes.
        for (uint32_t m = 1; m <= kTeachingLessonMeasures; ++m)
            for (int beat : {0, 2}) {
                // Each entry divides its measure into four slots, of which just the one for this
                // beat is filled. The lanes run from 2 to 5: measure 1 gives 3 and 5, measure 2
                // gives 4 and 2, measure 3 gives 5 and 3, measure 4 gives 2 and 4, so each lane is
                // used twice.
                std::vector<uint32_t> beats(4, 0);
                beats[size_t(beat)] = NoteEvent(1);
                chart.Add(level, int32_t(m), uint16_t(2 + (m + uint32_t(beat)) % 4), beats);
            }
        chart.Add(level, int32_t(kTeachingLessonMeasures + 1), 10, {0});
    }
    return chart.BuildTeaching();
}

std::vector<uint8_t> TeachingLessonDance()
{
    return fixture::WriteDps(3, 4, fixture::EvenDance(kTeachingLessonSegments));
}

bool WriteTeachingLesson(const std::string& folder)
{
    namespace fs = std::filesystem;
    // Folder errors go into ec and are not looked at; a folder that could not be made shows up as
    // a failed write below. Where file names ignore case, "Music" finds "music" already there and
    // nothing happens.
    std::error_code ec;
    for (const char* sub : {"music", "Music", "Datas/Dance"})
        fs::create_directories(fs::path(folder) / sub, ec);
    // 22050 * 12 = 264600 samples, the same length as the chart's playTime.
    const auto tone = fixture::Sine16(teachingstarter::kMusicRate * int(kTeachingLessonSeconds), teachingstarter::kMusicRate,
                                      1, 523.0, 1500.0);
    bool ok = fixture::WriteFile(folder + "/Music/wyxm0.gn", TeachingLessonChart());
    // The write stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, one failed file would keep the rest from being written.
    ok = fixture::WriteFile(folder + "/music/wyxm0.ogg", fixture::OggImage(tone, teachingstarter::kMusicRate, 1, 0.0f)) && ok;
    ok = fixture::WriteFile(folder + "/Datas/Dance/wyxm0.dps", TeachingLessonDance()) && ok;
    return ok;
}

} // namespace testsupport
