// Writes the starter data set: an archive index and archive with what the client reads while
// it starts (logo, common UI picture folders, cursor pictures) and the demo's song, all made by
// our own code, so that the client runs without game data.
//
//   qelstarter <out> [--set key=value]...
//
// The seeds and masks of the archive are the settings of docs/data-settings.md (defaults, or
// the values given with --set), and must be the ones the client reads with.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/FamilyGoodsWriter.h"
#include "support/starter/StarterData.h"
#include "support/starter/StarterSong.h"
#include "support/starter/HouseTvStarter.h"
#include "support/starter/ReplayLayouts.h"
#include "support/starter/TeachingStarter.h"
#include "support/starter/VZStarterSong.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--set" && i + 1 < argc) {
            const std::string kv = argv[++i];
            const size_t eq = kv.find('=');
            if (eq == std::string::npos) {
                args.clear();
                break;
            }
            plat::GetSettings().SetString(kv.substr(0, eq), kv.substr(eq + 1));
        } else {
            args.push_back(a);
        }
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: qelstarter <out> [--set key=value]...\n");
        return 2;
    }
    ArchiveWriter archive;
    archive.SetArchiveCount(1);
    testsupport::AddStarterData(archive);
    if (!archive.Write(args[0])) {
        std::fprintf(stderr, "qelstarter: cannot write %s\n", args[0].c_str());
        return 1;
    }
    // The demo's song goes beside the archives, as song files do.
    if (!testsupport::WriteStarterSong(args[0])) {
        std::fprintf(stderr, "qelstarter: cannot write the demo song into %s\n", args[0].c_str());
        return 1;
    }
    // The house TV's saved replay of the demo song.
    if (!testsupport::WriteStarterReplay(args[0])) {
        std::fprintf(stderr, "qelstarter: cannot write the demo replay into %s\n", args[0].c_str());
        return 1;
    }
    // The saved replay of the second play style's song.
    if (!testsupport::WriteStarterVZReplay(args[0])) {
        std::fprintf(stderr, "qelstarter: cannot write the second play style's replay into %s\n", args[0].c_str());
        return 1;
    }
    // The house TV's screenshot.
    if (!testsupport::WriteStarterScreenshot(args[0])) {
        std::fprintf(stderr, "qelstarter: cannot write the screenshot into %s\n", args[0].c_str());
        return 1;
    }
    // Lesson 0's chart, music and dance.
    if (!testsupport::WriteTeachingLesson(args[0])) {
        std::fprintf(stderr, "qelstarter: cannot write the first lesson into %s\n", args[0].c_str());
        return 1;
    }
    // The family shop's goods file, read raw from the data folder.
    if (!testsupport::WriteFamilyGoodsFile(args[0], testsupport::StarterFamilyGoods())) {
        std::fprintf(stderr, "qelstarter: cannot write the family goods file into %s\n", args[0].c_str());
        return 1;
    }
    std::printf("%zu members, %zu UI folders\n", archive.Members().size(), testsupport::StarterUIFolders().size());
    return 0;
}
