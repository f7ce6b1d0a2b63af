/*
 * Holds a fixed table of simple test pictures and turns it into PNG textures and lookup tables,
 * first in memory and then on disk. The picture list is built once, starting from the folders of
 * the known layouts. It is then grouped by folder; each picture's frames are painted side by side
 * into one strip, and every folder gets three tables that point into its textures by index. That
 * index is the link between tables and textures, so both must be filled in the same order. The
 * last step maps backslash member names to paths below a root folder.
 */
#include "support/starter/GameplayPictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "state/gameplay/screen/GameplayScreenLayout.h"
#include "support/starter/GameplayLayouts.h"
#include "support/files/ImageFixtures.h"
#include "support/LowerCase.h"
#include "support/MadeOnce.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/BlockLetters.h"

namespace testsupport {

namespace {

// The folders of the sixteen layouts ("gameplay\PlayNormal\" ...).
std::vector<std::string> LayoutFolders()
{
    // The set only answers whether a folder was seen; the vector keeps the order of first
    // appearance, which the picture list then follows.
    std::set<std::string> seen;
    std::vector<std::string> out;
    for (const auto& [member, text] : GameplayScreenLayouts()) {
        // Keeps the trailing backslash, which later code relies on when it appends file names
        // directly. A member without a backslash gives an empty folder, because npos + 1 wraps to
        // 0.
        const std::string folder = member.substr(0, member.rfind('\\') + 1);
        if (seen.insert(folder).second)
            out.push_back(folder);
    }
    return out;
}

// A frame of a digit strip: the digit in block letters two pixels a cell, centred, with a dark
// rim; frame 10 (the minus) a bar across the middle.
void DrawDigit(std::vector<uint32_t>& pixels, uint32_t stride, uint32_t left, uint32_t width, uint32_t height,
               uint32_t frame, uint32_t colour)
{
    constexpr uint32_t kCell = 2;
    // Unsigned arithmetic: a frame under 10 x 14 would wrap around here. At 12 x 16 the margin is
    // exactly one pixel on each side, just enough for the rim; at 14 x 18 it is two.
    const uint32_t x0 = left + (width - 5 * kCell) / 2, y0 = (height - 7 * kCell) / 2;
    const char* const* glyph = frame < 10 ? BlockLetter(char('0' + frame)) : nullptr;
    // The ink goes into a mask of this frame alone, so the rim test below sees neither colours
    // already painted nor the neighbouring frames of the strip.
    std::vector<uint8_t> ink(size_t(width) * height, 0);
    for (uint32_t row = 0; row < 7; ++row)
        for (uint32_t col = 0; col < 5; ++col) {
            // Without a glyph only the middle row of cells is inked, which gives a bar ten pixels
            // wide and two high.
            const bool on = glyph ? glyph[row][col] == '#' : row == 3;
            if (!on)
                continue;
            // Each cell becomes a 2 x 2 block. x0 includes the frame's offset in the strip, so
            // left is taken off again to index the mask.
            for (uint32_t y = 0; y < kCell; ++y)
                for (uint32_t x = 0; x < kCell; ++x)
                    ink[size_t(y0 + row * kCell + y) * width + (x0 - left + col * kCell + x)] = 1;
        }
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t& px = pixels[size_t(y) * stride + left + x];
            if (ink[size_t(y) * width + x]) {
                px = colour;
                continue;
            }
            bool rim = false;
            // A clear pixel belongs to the rim if any of its eight neighbours is ink, diagonals
            // included. The bounds test below stops the search at the frame's edges.
            for (int dy = -1; dy <= 1 && !rim; ++dy)
                for (int dx = -1; dx <= 1 && !rim; ++dx) {
                    const int nx = int(x) + dx, ny = int(y) + dy;
                    rim = nx >= 0 && ny >= 0 && nx < int(width) && ny < int(height) &&
                          ink[size_t(ny) * width + size_t(nx)];
                }
            px = rim ? 0xFF101018u : 0x00000000u;
        }
}

} // namespace

// A strip of a single frame: the stride is the frame's width and the offset is 0.
std::vector<uint32_t> DigitFramePixels(uint32_t width, uint32_t height, uint32_t frame, uint32_t colour)
{
    std::vector<uint32_t> pixels(size_t(width) * height, 0u);
    DrawDigit(pixels, width, 0, width, height, frame, colour);
    return pixels;
}

const std::vector<SGameplayPicture>& GameplayPictures()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<SGameplayPicture> pictures = [] {
        std::vector<SGameplayPicture> p;
        for (const std::string& folder : LayoutFolders()) {
            p.push_back({folder, "empty.an", 4, 4, 1, 0x00000000u});
            p.push_back({folder, kGameplayPicture, 32, 32, 1, 0xFF5080C0u});
        }
        // Folders are later compared letter by letter, case included, so pictures share one set of
        // tables only if their folder is spelled identically.
        p.push_back({"GamePlay\\PlayMatchStage\\", kStageBarPicture, 200, 12, 1, kStageBarColour});
        p.push_back({"GamePlay\\PlayMatchStage\\", kStageMarkerPicture, 8, 24, 1, kStageBarColour});
        p.push_back({"gameplay\\PlayAngle\\", "degreeHP.an", 90, 12, 1, 0xFFF070C0u});
        p.push_back({"gameplay\\PlayMonsterHunter\\", "catchball.an", 24, 24, 3, 0xFF20A0F0u});
        for (const char* folder : {"gameplay\\PlayPK\\", "gameplay\\PlayFamily\\"}) {
            p.push_back({folder, "bloodPKTeam1.an", 90, 12, 2, 0xFFE04040u});
            p.push_back({folder, "bloodPKTeam2.an", 90, 12, 2, 0xFF4060E0u});
        }
        p.push_back({"arrow\\", "arrow.an", 20, 20, 4, 0xFFFFD020u});
        const std::string gift = "gameplay\\Hongbao\\";
        p.push_back({gift, "empty.an", 4, 4, 1, 0x00000000u});
        p.push_back({gift, "hongbaoeft.an", 100, 100, 2, 0xFFFFE080u});
        p.push_back({gift, "hongbaoupeft.an", 246, 256, 2, 0xFFFFC060u});
        for (const char* n : {"otherdahongbao.an", "otherxiaohongbao.an", "dahongbaoopen.an", "xiaohongbaoopen.an"})
            p.push_back({gift, n, 60, 80, 1, 0xFFE02020u});
        for (const char* n : {"otherqiaokeli.an", "otherxianhua.an"})
            p.push_back({gift, n, 60, 80, 1, 0xFFF060A0u});
        p.push_back({gift, "wuya.an", 60, 60, 1, 0xFF303030u});
        // Every song screen has the plain song's life bars and score digits (each layout takes its
        // pictures from its own folder).
        for (const std::string& folder : LayoutFolders()) {
            // These rows may stand far from the folder's earlier ones, since the grouping scans
            // the whole list for each folder.
            p.push_back({folder, kNormalLifePicture, 240, 14, 1, kNormalLifeColour});
            p.push_back({folder, kNormalLifeBackPicture, 240, 14, 1, kNormalLifeBackColour});
            p.push_back({folder, kNormalPlayerLifePicture, 120, 6, 1, kNormalPlayerLifeColour});
            // Eleven frames, the ten digits and the minus, make a strip of 154 x 18. The final
            // true selects drawn digits instead of flat frames.
            p.push_back({folder, kNormalScoreDigits, 14, 18, 11, kNormalScoreColour, true});
        }
        // These strips leave digits false, so their ten frames are flat blocks told apart by shade
        // alone: frame 0 is F0F000, frame 1 is FFFF10 and frame 9 is FFFF90.
        for (const char* n : {"otherdahongbaonum.an", "otherxiaohongbaonum.an", "mydahongbaonum.an",
                              "myxiaohongbaonum.an", "qiaokelinum.an", "xianhuanum.an"})
            p.push_back({gift, n, 12, 16, 10, 0xFFF0F000u});
        return p;
    }();
    return pictures;
}

// Adds 16 per frame to red, green and blue and leaves alpha as it is. For 0xFF20A0F0, frame 1 is
// 0xFF30B0FF and frame 2 is 0xFF40C0FF. The cap at 255 keeps an overflowing channel from spilling
// into the next one.
uint32_t GameplayPictureColour(const SGameplayPicture& picture, uint32_t frame)
{
    uint32_t c = picture.colour;
    const uint32_t step = frame * 0x10u;
    uint32_t out = c & 0xFF000000u;
    for (int shift : {16, 8, 0})
        out |= std::min<uint32_t>(((c >> shift) & 0xFFu) + step, 0xFFu) << shift;
    return out;
}

std::vector<std::string> GameplayPictureFolders()
{
    std::vector<std::string> folders;
    for (const SGameplayPicture& p : GameplayPictures())
        if (std::find(folders.begin(), folders.end(), p.folder) == folders.end())
            folders.push_back(p.folder);
    return folders;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> PictureFolderFiles(const std::vector<SGameplayPicture>& pictures)
{
    std::vector<std::string> folders;
    for (const SGameplayPicture& p : pictures)
        if (std::find(folders.begin(), folders.end(), p.folder) == folders.end())
            folders.push_back(p.folder);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    for (const std::string& folder : folders) {
        // Both lists start afresh for each folder, so texture indices count from 0 within that
        // folder.
        std::vector<std::string> textures;
        std::vector<UIPicEntry> entries;
        for (const SGameplayPicture& p : pictures) {
            if (p.folder != folder)
                continue;
            // Cuts at the first dot: "arrow.an" in "arrow\" becomes "arrow\gp_arrow.png". Two
            // names in a folder that differ only after the first dot would claim the same texture.
            const std::string stem = p.name.substr(0, p.name.find('.'));
            const std::string texture = folder + "gp_" + stem + ".png";
            UIPicEntry entry{LowerCase(folder) + p.name, {}};
            const uint32_t w = p.width * p.frames, h = p.height;
            std::vector<uint32_t> pixels(size_t(w) * h);
            for (uint32_t f = 0; f < p.frames; ++f) {
                // The index is read before this picture's texture is appended, so it is the
                // position the texture is about to take. The horizontal range excludes its right
                // end: frame 2 of the 20-pixel arrow spans 40 to 60.
                entry.frames.push_back({uint32_t(textures.size()), int32_t(f * p.width), 0, int32_t((f + 1) * p.width),
                                        int32_t(h), 1});
                // Digit frames all keep the base colour; the lightening per frame applies to flat
                // pictures only.
                if (p.digits) {
                    DrawDigit(pixels, w, f * p.width, p.width, h, f, p.colour);
                    continue;
                }
                const uint32_t colour = GameplayPictureColour(p, f);
                for (uint32_t y = 0; y < h; ++y)
                    for (uint32_t x = f * p.width; x < (f + 1) * p.width; ++x)
                        pixels[size_t(y) * w + x] = colour;
            }
            textures.push_back(texture);
            entries.push_back(entry);
            files.emplace_back(texture, PngBytes(w, h, pixels));
        }
        files.emplace_back(folder + "pid.dat", UIPidBytes(textures));
        files.emplace_back(folder + "ani.dat", UIAniBytes(entries));
        files.emplace_back(folder + "ann.dat", UIAnnBytes(entries));
    }
    return files;
}

// Takes no arguments so that it can be named as the template argument below.
static std::vector<std::pair<std::string, std::vector<uint8_t>>> MakeGameplayPictureFiles()
{
    return PictureFolderFiles(GameplayPictures());
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> GameplayPictureFiles()
{
    return MadeOnce<MakeGameplayPictureFiles>();
}

void WriteGameplayPictures(const std::string& root)
{
    WriteUIFiles(root, GameplayPictureFiles());
}

// With root "out", the member "arrow\gp_arrow.png" lands in "out/Datas/UI/arrow/gp_arrow.png".
// Backslashes in the root are turned as well.
void WriteUIFiles(const std::string& root, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files)
{
    for (const auto& [member, bytes] : files) {
        std::string path = root + "/Datas/UI/" + member;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        // An output stream does not create missing folders, so they must exist before the file is
        // opened. This overload throws if it cannot create them.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Binary mode keeps the bytes unchanged on Windows. The temporary stream is flushed and
        // closed at the end of this statement.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
    }
}

} // namespace testsupport
