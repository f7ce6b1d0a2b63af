#include "support/starter/NoteImageStarter.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/starter/BlockLetters.h"

namespace testsupport {

namespace noteimagestarter {

using Files = std::vector<std::pair<std::string, std::vector<uint8_t>>>;


constexpr int kScale = 4;           // pixels a glyph cell
constexpr int kAdvance = 6 * kScale; // a letter and its gap
constexpr int kMargin = 4;

// A word in block letters of `colour` with a dark rim, on a clear background.
std::vector<uint8_t> WordPicture(const std::string& word, uint32_t colour)
{
    const uint32_t w = uint32_t(word.size()) * kAdvance + 2 * kMargin, h = 7 * kScale + 2 * kMargin;
    std::vector<uint32_t> px(size_t(w) * h, 0);
    std::vector<uint8_t> ink(px.size(), 0);
    for (size_t i = 0; i < word.size(); ++i) {
        const char* const* g = BlockLetter(word[i]);
        if (!g)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g[row][col] == '#')
                    for (int y = 0; y < kScale; ++y)
                        for (int x = 0; x < kScale; ++x)
                            ink[size_t(kMargin + row * kScale + y) * w + size_t(kMargin + int(i) * kAdvance + col * kScale + x)] = 1;
    }
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            if (ink[size_t(y) * w + x]) {
                px[size_t(y) * w + x] = colour;
                continue;
            }
            bool rim = false;
            for (int dy = -2; dy <= 2 && !rim; ++dy)
                for (int dx = -2; dx <= 2 && !rim; ++dx) {
                    const int nx = int(x) + dx, ny = int(y) + dy;
                    rim = nx >= 0 && ny >= 0 && nx < int(w) && ny < int(h) && ink[size_t(ny) * w + size_t(nx)];
                }
            if (rim)
                px[size_t(y) * w + x] = 0xFF101018u;
        }
    return PngBytes(w, h, px);
}

uint32_t Lighter(uint32_t colour, int step)
{
    uint32_t out = colour & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = (colour >> shift) & 0xFF;
        out |= std::min<uint32_t>(255, c + uint32_t(step) * (255 - c) / 8) << shift;
    }
    return out;
}

uint32_t WithAlpha(uint32_t colour, uint32_t alpha) { return (colour & 0x00FFFFFFu) | (alpha << 24); }

// A note: a rounded bar of the lane's colour with a white rim and a lighter middle line.
std::vector<uint8_t> NotePicture(uint32_t colour)
{
    const uint32_t w = kStarterNoteWidth, h = kStarterNoteHeight;
    std::vector<uint32_t> px(size_t(w) * h, 0);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const bool corner = (x < 3 || x + 3 >= w) && (y < 3 || y + 3 >= h);
            if (corner)
                continue;
            const bool rim = x < 2 || y < 2 || x + 2 >= w || y + 2 >= h;
            px[size_t(y) * w + x] = rim ? 0xFFFFFFFFu : (y >= h / 2 - 2 && y <= h / 2 + 1) ? Lighter(colour, 4) : colour;
        }
    return PngBytes(w, h, px);
}

// A long note's body: the lane's colour, half see-through, with white edges; it repeats down.
std::vector<uint8_t> BodyPicture(uint32_t colour)
{
    const uint32_t w = kStarterNoteWidth, h = 16;
    std::vector<uint32_t> px(size_t(w) * h, 0);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 8; x + 8 < w; ++x)
            px[size_t(y) * w + x] = x < 10 || x + 10 >= w ? 0xFFFFFFFFu : WithAlpha(colour, 0xB0);
    return PngBytes(w, h, px);
}

// A key at the judge line: a frame of the lane's colour around a dark inside; the flash frames
// fill it with the lane's colour, brightest first.
std::vector<uint8_t> KeyPicture(uint32_t colour, int fill)
{
    const uint32_t w = kStarterKeyWidth, h = kStarterKeyHeight;
    std::vector<uint32_t> px(size_t(w) * h, 0);
    const uint32_t inside = fill < 0 ? 0xC0202028u : WithAlpha(Lighter(colour, 6 - fill), 0xFF - uint32_t(fill) * 0x20);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const bool frame = x < 4 || y < 4 || x + 4 >= w || y + 4 >= h;
            px[size_t(y) * w + x] = frame ? colour : inside;
        }
    return PngBytes(w, h, px);
}

// A hit spark frame: a ring of the lane's colour that grows and fades.
std::vector<uint8_t> SparkPicture(uint32_t colour, int frame)
{
    const uint32_t side = 96;
    std::vector<uint32_t> px(size_t(side) * side, 0);
    const float r = 14.0f + 6.0f * float(frame), c = float(side) / 2;
    const uint32_t alpha = 0xFF - uint32_t(frame) * 0x28;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            const float dx = float(x) + 0.5f - c, dy = float(y) + 0.5f - c, d2 = dx * dx + dy * dy;
            if (d2 <= r * r && d2 >= (r - 5) * (r - 5))
                px[size_t(y) * side + x] = WithAlpha(Lighter(colour, 3), alpha);
        }
    return PngBytes(side, side, px);
}

// The board behind the four lanes: dark, with a lighter stripe under each lane's key and notes and
// a line at the keys.
std::vector<uint8_t> BoardPicture(bool judgeLineAtTop)
{
    const uint32_t w = 315, h = 600;
    std::vector<uint32_t> px(size_t(w) * h, 0xFF101020u);
    for (int lane = 0; lane < 4; ++lane)
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < 67; ++x)
                px[size_t(y) * w + 1 + 69 * uint32_t(lane) + x] = x == 0 || x == 66 ? 0xFF404060u : 0xFF181830u;
    const uint32_t line = judgeLineAtTop ? 119 : 484;
    for (uint32_t y = line; y < line + 3; ++y)
        for (uint32_t x = 0; x < w; ++x)
            px[size_t(y) * w + x] = 0xFFE0E0F0u;
    return PngBytes(w, h, px);
}

// A lane's flash over the board after a hit (or all lanes' after a miss).
std::vector<uint8_t> LaneFlashPicture(uint32_t colour)
{
    return PngBytes(67, 558, std::vector<uint32_t>(size_t(67) * 558, WithAlpha(colour, 0x50)));
}

void AddList(Files& files, const std::string& member, const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& n : names)
        text += n + "\r\n";
    files.emplace_back(member, std::vector<uint8_t>(text.begin(), text.end()));
}

// The note picture of entry i of a note image list: entries 16..31 are the long-note bodies, the
// rest notes (heads, ends, marked and item notes alike); the lane is (i / 4) mod 4.
std::string NoteEntry(int i)
{
    const int lane = (i / 4) % 4;
    return (i >= 16 && i < 32 ? "starter_body" : "starter_note") + std::to_string(lane) + ".png";
}

constexpr int kNoteEntries = 348;
constexpr int kSparkFrames = 6;
constexpr int kWordFrames = 20; // the last six drawn whole (the layer fades the first ones in)

void AddNoteImages(Files& files)
{
    const std::string dir = "NoteImage\\";
    for (int lane = 0; lane < 4; ++lane) {
        const uint32_t c = StarterLaneColour(lane);
        files.emplace_back(dir + "starter_note" + std::to_string(lane) + ".png", NotePicture(c));
        files.emplace_back(dir + "starter_body" + std::to_string(lane) + ".png", BodyPicture(c));
        files.emplace_back(dir + "starter_key" + std::to_string(lane) + ".png", KeyPicture(c, -1));
        files.emplace_back(dir + "starter_key" + std::to_string(lane) + "b.png", KeyPicture(Lighter(c, 1), -1));
        for (int f = 0; f < 5; ++f)
            files.emplace_back(dir + "starter_flash" + std::to_string(lane) + "_" + std::to_string(f) + ".png",
                               KeyPicture(c, f));
    }
    std::vector<std::string> keys, flashes, notes;
    for (int lane = 0; lane < 7; ++lane) {
        keys.push_back("starter_key" + std::to_string(lane % 4) + ".png");
        keys.push_back("starter_key" + std::to_string(lane % 4) + "b.png");
        for (int f = 0; f < 5; ++f)
            flashes.push_back("starter_flash" + std::to_string(lane % 4) + "_" + std::to_string(f) + ".png");
    }
    for (int i = 0; i < kNoteEntries; ++i)
        notes.push_back(NoteEntry(i));
    AddList(files, dir + "starter_keys.an", keys);
    AddList(files, dir + "starter_flashes.an", flashes);
    AddList(files, dir + "starter_notes.an", notes);
    const std::string set = "starter_keys.an\r\nstarter_flashes.an\r\nstarter_notes.an\r\n";
    for (const char* base : {"note_image5", "note_image6", "note_image8", "note_image9", "note_image10", "note_image11",
                             "note_image_pet"})
        for (const char* view : {".dgn", "_down.dgn"})
            files.emplace_back(dir + base + view, std::vector<uint8_t>(set.begin(), set.end()));
    // The boards: the judge line near the top in the upright view, near the bottom in the others.
    const std::vector<uint8_t> up = BoardPicture(true), down = BoardPicture(false);
    for (const char* name : {"notes_board.png", "notes_board1.png", "notes_board2.png", "notes_board3.png",
                             "notes_board_degree_up.png", "notes_board_hunt.png", "notes_board_shadow.png"})
        files.emplace_back(dir + name, up);
    for (const char* name : {"notes_board7.png", "notes_board_degree_down.png", "notes_board_hunt_down.png"})
        files.emplace_back(dir + name, down);
    for (int lane = 0; lane < 4; ++lane) {
        const std::vector<uint8_t> flash = LaneFlashPicture(StarterLaneColour(lane));
        files.emplace_back(dir + "notes_board_click" + std::to_string(lane + 1) + ".png", flash);
        files.emplace_back(dir + "notes_board_click" + std::to_string(lane + 1) + "1.png", flash);
    }
    const std::vector<uint8_t> miss = LaneFlashPicture(0xFFC03030u);
    files.emplace_back(dir + "notes_board_miss.png", miss);
    files.emplace_back(dir + "notes_board_miss1.png", miss);
}

void AddEffects(Files& files)
{
    const std::string dir = "effect\\starter_eft\\";
    std::vector<std::string> sparks;
    for (int lane = 0; lane < 4; ++lane)
        for (int f = 0; f < kSparkFrames; ++f) {
            const std::string name = "spark" + std::to_string(lane) + "_" + std::to_string(f) + ".png";
            files.emplace_back(dir + name, SparkPicture(StarterLaneColour(lane), f));
            sparks.push_back(name);
        }
    AddList(files, dir + "sparks.an", sparks);
    // A word list: the same word picture for every frame (the layer zooms and fades it).
    auto word = [&](const std::string& list, const std::string& text, uint32_t colour) {
        files.emplace_back(dir + list + ".png", WordPicture(text, colour));
        AddList(files, dir + list + ".an", std::vector<std::string>(kWordFrames, list + ".png"));
    };
    for (int c : {4, 3, 2, 1})
        word(std::string("word_") + StarterJudgementWord(c), StarterJudgementWord(c), StarterJudgementColour(c));
    word("combo", "COMBO", 0xFFFFFFFFu);
    std::vector<std::string> digits;
    for (int d = 0; d < 10; ++d) {
        const std::string name = "digit" + std::to_string(d) + ".png";
        files.emplace_back(dir + name, WordPicture(std::to_string(d), 0xFFFFFFFFu));
        digits.push_back(name);
    }
    AddList(files, dir + "digits.an", digits);
    // Line i fills the effect layer's image list i: 2 the hit sparks, 6 to 9 the judgement words
    // of classes 4 to 1, 11 the combo word, 12 its digits. The ready and go words (14, 15) stay
    // empty: the notes start moving once both have run their frames, and the song's timing is
    // that of their empty lists.
    std::vector<std::string> lines(13);
    lines[2] = "starter_eft\\sparks.an";
    lines[6] = std::string("starter_eft\\word_") + StarterJudgementWord(4) + ".an";
    lines[7] = std::string("starter_eft\\word_") + StarterJudgementWord(3) + ".an";
    lines[8] = std::string("starter_eft\\word_") + StarterJudgementWord(2) + ".an";
    lines[9] = std::string("starter_eft\\word_") + StarterJudgementWord(1) + ".an";
    lines[11] = "starter_eft\\combo.an";
    lines[12] = "starter_eft\\digits.an";
    std::string set;
    for (const std::string& l : lines)
        set += l + "\r\n";
    for (const char* n : {"2", "5", "8", "9", "10", "11", "12", "13", "14", "pet"})
        files.emplace_back(std::string("effect\\game_eft_") + n + ".dge", std::vector<uint8_t>(set.begin(), set.end()));
}

} // namespace noteimagestarter

uint32_t StarterLaneColour(int lane)
{
    static const uint32_t colours[4] = {0xFFE04890u, 0xFF3C8CFFu, 0xFF40D060u, 0xFFF0B020u};
    return colours[((lane % 4) + 4) % 4];
}

uint32_t StarterJudgementColour(int judgementClass)
{
    switch (judgementClass) {
    case 4: return 0xFFFFE040u;
    case 3: return 0xFF40E8FFu;
    case 2: return 0xFFFF8030u;
    default: return 0xFFB0B0B0u;
    }
}

const char* StarterJudgementWord(int judgementClass)
{
    switch (judgementClass) {
    case 4: return "PERFECT";
    case 3: return "COOL";
    case 2: return "BAD";
    default: return "MISS";
    }
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> NoteImageFiles()
{
    noteimagestarter::Files files;
    noteimagestarter::AddNoteImages(files);
    noteimagestarter::AddEffects(files);
    return files;
}

void AddNoteImageStarterFiles(ArchiveWriter& archive)
{
    for (const auto& [member, bytes] : NoteImageFiles())
        archive.Add(member, bytes);
}

} // namespace testsupport
