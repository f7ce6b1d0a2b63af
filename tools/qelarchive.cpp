// The archive tool: packs a folder into an index (<name>.sai) and its archive
// (Data/Datas0.sac), optionally with a patch archive made from a second folder whose files
// replace members of the same name; lists or extracts an archive.
//
//   qelarchive pack <folder> <out> [--patch <number> <folder>] [--scramble] [--set key=value]...
//   qelarchive list <dir> [--set key=value]...
//   qelarchive extract <dir> <out> [--set key=value]...
//
// The seeds, masks and multiplier are the settings of docs/data-settings.md, read from the
// client's settings file (so that the tool reads and writes as the client does), then from the
// values given with --set. Disk names are UTF-8; members are named in GBK.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "support/files/ArchiveWriter.h"
#include "system/files/ArcFile.h"
#include "system/base/QelException.h"

namespace fs = std::filesystem;

namespace {
int Usage()
{
    std::fprintf(stderr,
                 "usage: qelarchive pack <folder> <out> [--patch <number> <folder>] [--scramble] [--set key=value]...\n"
                 "       qelarchive list <dir> [--set key=value]...\n"
                 "       qelarchive extract <dir> <out> [--set key=value]...\n");
    return 2;
}

std::vector<uint8_t> ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Files below a folder, by their stored name. Disk names are UTF-8; the client looks members up
// by their GBK upper-case names, so each name is converted, and one without a GBK form is
// refused (false) rather than stored where no look-up can find it.
bool Collect(const fs::path& folder, std::map<std::string, fs::path>& files)
{
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file())
            continue;
        const std::string utf8 = fs::relative(e.path(), folder).generic_string();
        const std::string gbk = plat::Utf8ToGbk(utf8);
        if (plat::GbkToUtf8(gbk) != utf8) {
            std::fprintf(stderr, "qelarchive: %s: the name has no GBK form; rename the file\n", utf8.c_str());
            return false;
        }
        files[ArchiveWriter::StoredName(gbk)] = e.path();
    }
    return true;
}

int Pack(const fs::path& folder, const fs::path& out, long patch, const fs::path& patchFolder, bool scramble)
{
    std::map<std::string, fs::path> base;
    std::map<std::string, fs::path> patched;
    if (!Collect(folder, base) || (patch > 0 && !Collect(patchFolder, patched)))
        return 1;
    ArchiveWriter w;
    w.SetArchiveCount(1);
    for (const auto& [name, path] : base)
        if (!patched.count(name))
            w.Add(name, ReadFile(path), 0, 0, scramble);
    for (const auto& [name, path] : patched)
        w.Add(name, ReadFile(path), 0, uint32_t(patch), scramble);
    if (!w.Write(out.string())) {
        std::fprintf(stderr, "qelarchive: cannot write %s\n", out.string().c_str());
        return 1;
    }
    std::printf("%zu members (%zu in patch archive %ld)\n", w.Members().size(), patched.size(), patch);
    return 0;
}

bool Start(const fs::path& dir)
{
    try {
        CArcFile::StartArc("Datas", (dir.string() + "/").c_str());
        return true;
    } catch (const CQelException& e) {
        std::fprintf(stderr, "qelarchive: %s\n", e.GetMessage());
        return false;
    }
}

int List(const fs::path& dir)
{
    if (!Start(dir))
        return 1;
    uint32_t count = 0;
    const SArcEntry* e = CArcFile::GetEntries(&count);
    std::printf("%-8s %10s %10s %7s %5s  %s\n", "hash", "size", "offset", "archive", "patch", "name");
    for (uint32_t i = 0; i < count; ++i)
        std::printf("%08x %10u %10u %7u %5u  %s\n", e[i].hash, e[i].size, e[i].offset, e[i].archive, e[i].patch,
                    plat::GbkToUtf8(CArcFile::GetEntryName(&e[i])).c_str());
    std::printf("%u members\n", count);
    return 0;
}

int Extract(const fs::path& dir, const fs::path& out)
{
    if (!Start(dir))
        return 1;
    uint32_t count = 0, failed = 0;
    const SArcEntry* e = CArcFile::GetEntries(&count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name = plat::GbkToUtf8(CArcFile::GetEntryName(&e[i]));
        for (char& c : name)
            if (c == '\\')
                c = '/';
        const fs::path target = (out / name).lexically_normal();
        // Names come from the file: never write outside the output folder.
        const std::string rel = target.lexically_relative(out).generic_string();
        std::vector<uint8_t> data;
        if (name.empty() || rel.empty() || rel.rfind("..", 0) == 0 || fs::path(name).is_absolute() ||
            !CArcFile::ReadMember(&e[i], data)) {
            std::fprintf(stderr, "qelarchive: skipped member %u\n", i);
            ++failed;
            continue;
        }
        fs::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    }
    std::printf("%u members extracted, %u skipped\n", count - failed, failed);
    return failed ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    plat::GetSettings().Load(plat::Settings::DefaultPath());
    std::vector<std::string> args;
    long patch = 0;
    std::string patchFolder;
    bool scramble = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--patch" && i + 2 < argc) {
            patch = std::strtol(argv[i + 1], nullptr, 10);
            patchFolder = argv[i + 2];
            i += 2;
        } else if (a == "--scramble") {
            scramble = true;
        } else if (a == "--set" && i + 1 < argc) {
            if (!plat::GetSettings().SetAssignment(argv[++i]))
                return Usage();
        } else {
            args.push_back(a);
        }
    }
    if (args.empty())
        return Usage();
    if (args[0] == "pack" && args.size() == 3 && patch >= 0)
        return Pack(args[1], args[2], patch, patchFolder, scramble);
    if (args[0] == "list" && args.size() == 2)
        return List(args[1]);
    if (args[0] == "extract" && args.size() == 3)
        return Extract(args[1], args[2]);
    return Usage();
}
