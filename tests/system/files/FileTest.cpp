/*
 * Exercises the file layer from three sides: files on disk through CFileWin32, a memory block
 * through CMemReader, and the path and directory helpers of Package. The disk tests work in a
 * TempFolder and carry one file through several open modes, so their steps depend on the ones
 * before. The memory tests run on local buffers, and the directory test changes the process's
 * current directory and has to restore it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "system/files/FileWin32.h"
#include "system/files/MemReader.h"
#include "system/files/Package.h"

namespace fs = std::filesystem;

// The expected values follow one file as it grows: seven bytes written, two appended, then the
// first overwritten, which leaves nine. Changing a write shifts the sizes and positions checked
// further down.
TEST(FileWin32, WriteModesAndSizedReadsWrite)
{
    TempFolder temp("file_modes");
    const fs::path dir = temp.Path();
    const std::string path = (dir / "f.bin").string();
    CFileWin32 f;
    // An object with no open file answers with zeros instead of failing.
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.GetSize(), 0u);
    EXPECT_EQ(f.Tell(), 0u);
    EXPECT_EQ(f.Seek(5, FILE_SEEK_BEGIN), 0u);
    ASSERT_TRUE(f.OpenWrite(path.c_str(), 1));
    EXPECT_EQ(f.WriteByte(0x11), 1u);
    EXPECT_EQ(f.WriteWord(0x2233), 2u);
    EXPECT_EQ(f.WriteDword(0x44556677), 4u);
    f.Close();
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Words and dwords are stored low byte first, so 0x2233 appears as 33 22. The explicit length
    // fixes the comparison at seven bytes.
    EXPECT_EQ(bytes, std::string("\x11\x33\x22\x77\x66\x55\x44", 7));

    ASSERT_TRUE(f.OpenWrite(path.c_str(), 2)); // append
    EXPECT_EQ(f.Write("AB", 2), 2u);
    // Opening again without Close must first finish the previous file, or the appended "AB" could
    // be missing from the size read below.
    ASSERT_TRUE(f.OpenWrite(path.c_str(), 0)); // open, write from the start, keep the rest
    EXPECT_EQ(f.Write("Z", 1), 1u);
    ASSERT_TRUE(f.OpenRead(path.c_str()));
    EXPECT_EQ(f.GetSize(), 9u);
    EXPECT_EQ(f.ReadByte(), 'Z');
    EXPECT_EQ(f.ReadWord(), 0x2233);
    EXPECT_EQ(f.ReadDword(), 0x44556677u);
    EXPECT_EQ(f.Tell(), 7u);
    // Seek returns the new position. An offset from the end is negative here: 9 - 2 is 7, and one
    // step on is 8, where 'B' lies.
    EXPECT_EQ(f.Seek(-2, FILE_SEEK_END), 7u);
    EXPECT_EQ(f.Seek(1, FILE_SEEK_CURRENT), 8u);
    EXPECT_EQ(f.ReadByte(), 'B');
    EXPECT_EQ(f.ReadByte(), 0); // a short read is not reported
    f.SeekToBegin();
    EXPECT_EQ(f.Tell(), 0u);
    f.SeekToEnd();
    EXPECT_EQ(f.Tell(), 9u);
    EXPECT_EQ(f.Write("x", 1), 0u); // opened for reading only

    ASSERT_TRUE(f.OpenWrite(path.c_str(), 1)); // truncate
    EXPECT_EQ(f.GetSize(), 0u);
    f.Close();
    EXPECT_FALSE(f.OpenRead((dir / "missing").string().c_str()));
    EXPECT_FALSE(f.OpenRead(dir.string().c_str())); // a folder is not a file
    EXPECT_FALSE(f.IsOpen());
}

TEST(FileWin32, WindowsPathsFindFilesWhateverTheirCase)
{
    TempFolder temp("file_case");
    const fs::path dir = temp.Path();
    fs::create_directories(dir / "Music" / "Sub");
    std::ofstream(dir / "Music" / "Sub" / "Song.ogg") << "ogg";
    CFileWin32 f;
    for (const char* rel : {"Music/Sub/Song.ogg", "Music\\Sub\\Song.ogg", "MUSIC\\SUB\\SONG.OGG", "music/sub\\song.OGG"}) {
        // Joining with a backslash gives each case a native folder followed by a Windows-style
        // tail, so mixed separators are always tested.
        std::string p = dir.string() + "\\" + rel;
        EXPECT_TRUE(f.OpenRead(p.c_str())) << rel;
        EXPECT_EQ(f.GetSize(), 3u);
    }
    // Writing into a folder of another case creates the file inside the existing folder.
    std::string w = dir.string() + "\\MUSIC\\new.txt";
    ASSERT_TRUE(f.OpenWrite(w.c_str(), 1));
    f.Close();
    // The check uses the existing spelling "Music". On a case-sensitive file system it fails if a
    // second folder "MUSIC" was made instead.
    EXPECT_TRUE(fs::exists(dir / "Music" / "new.txt"));
}

namespace {
// Collects what ReadLine yields until it returns false. The block either includes the string's
// terminating NUL or stops just before it, to show that the reader also respects the size alone.
// Each line is copied out because the next read reuses the buffer.
std::vector<std::string> Lines(const std::string& text, bool withNul = true)
{
    std::string buffer = text;
    CMemReader r;
    r.Attach(buffer.data(), uint32_t(buffer.size() + (withNul ? 1 : 0))); // c_str keeps the NUL
    std::vector<std::string> out;
    char line[CMemReader::kLineMax];
    while (r.ReadLine(line))
        out.emplace_back(line);
    return out;
}
} // namespace

TEST(MemReader, ReadLineSplitsEveryKindOfLineEnd)
{
    using V = std::vector<std::string>;
    // Line feeds end a line, carriage returns are dropped, empty lines are skipped and a NUL ends
    // the reading. "a\r\n\r\nb" thus gives "a" and "b". The NUL case passes its length of 6, as
    // the string would otherwise be cut at the NUL.
    struct Case { const char* name; std::string text; V lines; };
    const Case cases[] = {
        {"crlf and empty lines", "a\r\n\r\nb", V{"a", "b"}},
        {"lf only loses nothing", "abc\ndef\nghi\n", V{"abc", "def", "ghi"}},
        {"crlf", "one\r\ntwo\r\n", V{"one", "two"}},
        {"leading empty lines", "\n\n\r\nx", V{"x"}},
        {"stops at a nul", std::string("a\nb\0c\n", 6), V{"a", "b"}},
        {"empty", "", V{}},
        {"cr inside a line is dropped", "a\rb\n", V{"ab"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text), c.lines) << c.name;
    EXPECT_EQ(Lines("x\ny", false), (V{"x", "y"})); // no terminator inside the block
    // A long line is cut to 259 bytes and the rest of it is passed over.
    V longLines = Lines(std::string(300, 'q') + "\nnext");
    ASSERT_EQ(longLines.size(), 2u);
    EXPECT_EQ(longLines[0], std::string(259, 'q'));
    EXPECT_EQ(longLines[1], "next");
}

TEST(MemReader, ReadSeekAndInertOperations)
{
    const char data[] = "0123456789";
    CMemReader r;
    r.Attach(data, 10);
    char b[8] = {};
    EXPECT_EQ(r.Read(b, 4), 4u);
    EXPECT_EQ(std::string(b, 4), "0123");
    EXPECT_EQ(r.Seek(2, FILE_SEEK_CURRENT), 6u);
    // Only four bytes remain after position 6, so a request for eight returns 4.
    EXPECT_EQ(r.Read(b, 8), 4u);
    EXPECT_EQ(std::string(b, 4), "6789");
    EXPECT_EQ(r.Read(b, 8), 0u);
    // From the end, a positive distance counts backwards: 10 - 3 is 7. CFileWin32 takes a negative
    // offset for the same move.
    EXPECT_EQ(r.Seek(3, FILE_SEEK_END), 7u);
    // Positions are held within the block: a seek before the start gives 0, one past the end gives
    // 10.
    EXPECT_EQ(r.Seek(-50, FILE_SEEK_CURRENT), 0u);
    EXPECT_EQ(r.Seek(50, FILE_SEEK_BEGIN), 10u);
    // The remaining operations are inert and give zero or false even with ten bytes attached.
    EXPECT_EQ(r.GetSize(), 0u);
    EXPECT_EQ(r.Tell(), 0u);
    EXPECT_EQ(r.ReadDword(), 0u);
    EXPECT_EQ(r.Write("x", 1), 0u);
    EXPECT_FALSE(r.IsOpen());
    CMemReader empty;
    EXPECT_EQ(empty.Read(b, 1), 0u);
    EXPECT_FALSE(empty.ReadLine(b));
}

// The folder runs up to and including the last separator of either kind. The package folder drops
// the text from the last dot and adds a backslash, so "x.y.z" becomes "x.y\"; a name without a dot
// gives an empty string.
TEST(PackagePaths, FolderHelpers)
{
    struct Case { const char* in; const char* folder; const char* packageFolder; };
    const Case cases[] = {
        {"Datas\\UI.bin", "Datas\\", "Datas\\UI\\"},
        {"a/b\\c.x", "a/b\\", "a/b\\c\\"},
        {"a\\b/c", "a\\b/", ""},
        {"plain", "", ""},
        {"x.y.z", "", "x.y\\"},
    };
    char out[260];
    for (const Case& c : cases) {
        GetPathFolder(c.in, out);
        EXPECT_STREQ(out, c.folder) << c.in;
        EXPECT_EQ(GetFolderOfPath(c.in), c.folder);
        PackageToFolder(c.in, out);
        EXPECT_STREQ(out, c.packageFolder) << c.in;
    }
    // The folder part is 401 characters long, and is cut to 259 so that it fits the 260-byte
    // buffer with its terminator.
    std::string longPath(400, 'a');
    longPath += "\\b";
    GetPathFolder(longPath.c_str(), out);
    EXPECT_EQ(std::strlen(out), 259u);
}

TEST(PackagePaths, PushAndPopDirectory)
{
    TempFolder temp("push_dir");
    const fs::path dir = temp.Path();
    fs::create_directories(dir / "music" / "song1" / "notes");
    const fs::path before = fs::current_path();
    PushDirectory((dir.string() + "\\music\\song1").c_str()); // no dot after the last separator
    // canonical resolves symbolic links, which a temporary folder's path may contain; a plain
    // comparison could then fail.
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "music" / "song1"));
    PushDirectory("notes\\chart.dat"); // a file path: its folder, relative to the current one
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "music" / "song1" / "notes"));
    PushDirectory("chart.dat"); // a dot and no separator: nothing changes
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "music" / "song1" / "notes"));
    // The push that changed nothing still took a place on the stack, so this first pop only undoes
    // that one. Each push needs its own pop.
    PopDirectory();
    PopDirectory();
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "music" / "song1"));
    PopDirectory();
    EXPECT_EQ(fs::current_path(), before);
    PopDirectory(); // empty stack: nothing
    EXPECT_EQ(fs::current_path(), before);
}
