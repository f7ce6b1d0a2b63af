/*
 * Makes the match's game-over animations and hand trails in memory as pairs of member name and
 * bytes. MatchPlayFiles puts the whole set together, and the archive and the loose writer both
 * take it from there, so a file added to it reaches both. The folder and picture lists stand apart
 * from that set.
 */
#include "support/starter/MatchPlayStarter.h"

#include <filesystem>
#include <fstream>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

const std::vector<std::string>& MatchPlayFolders()
{
    static const std::vector<std::string> folders = {"MatchStatis\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& MatchPlayPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {{"expressions\\", "empty.an", 16, 16, 0, 0}};
    return pictures;
}

// The mask wraps the frame number: 4 gives colour 0 again and -1 gives 3. It fits a count of four
// only, so a change of kMatchGameOverFrames has to change it too.
uint32_t MatchGameOverColour(int frame)
{
    static const uint32_t colours[kMatchGameOverFrames] = {0xFFC02030u, 0xFF20A040u, 0xFF2040C0u, 0xFFC0A020u};
    return colours[frame & 3];
}

const std::vector<std::string>& SongGameOverFolders()
{
    static const std::vector<std::string> folders = {"gameover5", "gameover8", "gameover9", "gameover10", "gameover2"};
    return folders;
}

namespace {

// The four framed frames and their list `gameover.an` in `effect\<folder>\`.
void AddGameOverFrames(std::vector<std::pair<std::string, std::vector<uint8_t>>>& files, const std::string& folder)
{
    // Collects the bare frame names, one per line with CR LF, while the frames are made; the list
    // file is added last, in the same folder.
    std::string list;
    for (int f = 0; f < kMatchGameOverFrames; ++f) {
        const std::string name = "gameover" + std::to_string(f) + ".png";
        list += name + "\r\n";
        files.emplace_back("effect\\" + folder + "\\" + name,
                           PngBytes(kMatchGameOverWidth, kMatchGameOverHeight,
                                    FramedBlock(kMatchGameOverWidth, kMatchGameOverHeight, MatchGameOverColour(f))));
    }
    files.emplace_back("effect\\" + folder + "\\gameover.an", std::vector<uint8_t>(list.begin(), list.end()));
}

} // namespace

std::vector<std::pair<std::string, std::vector<uint8_t>>> MatchPlayFiles()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    AddGameOverFrames(files, "GAMEOVERMATCH");
    for (const std::string& folder : SongGameOverFolders())
        AddGameOverFrames(files, folder);
    // Each trail gets its own tint at the same alpha: every step takes 0x10 from red and green, so
    // trail 6 is 0x809F9FFF.
    const char* trails[7] = {"locus", "locus1", "locus2", "locus3", "locus_h", "locus_b", "locus_z"};
    for (int i = 0; i < 7; ++i)
        files.emplace_back(std::string("3DEft\\locus\\") + trails[i] + ".png",
                           PngBytes(32, 8, std::vector<uint32_t>(32 * 8, 0x80FFFFFFu - uint32_t(i) * 0x00101000u)));
    return files;
}

void AddMatchPlayStarterFiles(ArchiveWriter& archive)
{
    for (const auto& [member, bytes] : MatchPlayFiles())
        archive.Add(member, bytes);
}

void WriteMatchPlayFiles(const std::string& root)
{
    for (const auto& [member, bytes] : MatchPlayFiles()) {
        // Member names use backslashes, which are ordinary characters in a path outside Windows,
        // so they become slashes first. Backslashes in root change as well.
        std::string path = root + "/Datas/" + member;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        // An ofstream creates no folders, so they have to exist before the file is opened.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Binary mode keeps the bytes as they are; text mode on Windows would add a CR to each LF.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

} // namespace testsupport
