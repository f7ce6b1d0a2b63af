#include <gtest/gtest.h>

#include <string>

#include "platform/OptionalLibrary.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"

TEST(ProgramFolder, CutAfterLastSeparator)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/qel/qelclient", "/opt/qel/"},
        {"C:\\Game\\qel.exe", "C:\\Game\\"},
        {"a/b\\c", "a/b\\"},
        {"noseparator", ""},
    };
    for (auto& [path, folder] : cases)
        EXPECT_EQ(plat::FolderOfPath(path), folder) << path;
    const std::string self = plat::GetProgramFolder();
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(self.front(), '/');
    EXPECT_EQ(self.back(), '/');
}

TEST(OptionalLibrary, OnlyFromTheGivenFolderByFullPath)
{
    EXPECT_EQ(plat::OptionalLibrary::FileNameFor("Marlo.dll"), "Marlo.so");
    EXPECT_EQ(plat::OptionalLibrary::FileNameFor("..\\x\\ADEngine.DLL"), "ADEngine.so");
    plat::OptionalLibrary lib;
    EXPECT_FALSE(lib.Load("Marlo.dll")); // absent beside the test program: the "not present" path
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_EQ(lib.GetSymbol("GetAndSendMachineInfo"), nullptr);
    // A relative folder would let the search path choose: refused.
    EXPECT_FALSE(lib.LoadFrom("", "libc.so.6"));
    EXPECT_FALSE(lib.LoadFrom("lib", "libm"));
}

TEST(Shell, OnlyPlainWebAddressesAreOpened)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page?a=1", true}, {"http://example.org", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},          {"https://a b", false},       {"-x https://a", false},
        {"", false},
    };
    for (auto& [url, ok] : cases)
        EXPECT_EQ(plat::IsWebAddress(url), ok) << url;
    EXPECT_FALSE(plat::OpenWebPage("--help"));
}

TEST(TextCodec, GbkAndUtf8RoundTrip)
{
    const std::string gbk = "与服务器连接中断!"; // compiled to GBK bytes
    const std::string utf8 = plat::GbkToUtf8(gbk);
    EXPECT_EQ(utf8, "\xe4\xb8\x8e\xe6\x9c\x8d\xe5\x8a\xa1\xe5\x99\xa8\xe8\xbf\x9e\xe6\x8e\xa5\xe4\xb8\xad\xe6\x96\xad!");
    EXPECT_EQ(plat::Utf8ToGbk(utf8), gbk);
    // A cut double-byte character does not stop the conversion.
    EXPECT_EQ(plat::GbkToUtf8(std::string("A\xd3")), "A?");
    // Wide names (sound files) become GBK; a value that is no character becomes '?'.
    EXPECT_EQ(plat::WideToGbk(L"SE\\\x4e0e\x670d.wav"), "SE\\与服.wav");
    EXPECT_EQ(plat::WideToGbk(std::wstring(1, wchar_t(0xD800)) + L"a"), "?a");
    EXPECT_EQ(plat::WideToGbk(L""), "");
}
