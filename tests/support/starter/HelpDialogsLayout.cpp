/*
 * Builds three dialog layouts as text, lists the pictures they name and writes both out as loose
 * files. The layout builders open and close nested elements on a LayoutWriter, with places and
 * sizes taken from the header's constants. MoveUpHelpPages feeds both the room help's layout and
 * the picture list, and PagePicture derives the picture name on both sides, so a page added there
 * gets its window and its picture together. For the other pictures the name and size stand once in
 * a layout and once in the list, and have to be changed in both.
 */
#include "support/starter/HelpDialogsLayout.h"

#include <cctype>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

namespace {

// A page window's picture: "mh_" and the window's name in lower case, as pictures are named.
std::string PagePicture(const char* window)
{
    std::string name = std::string("mh_") + window;
    // WinVZ becomes mh_winvz. The cast matters because tolower is undefined for a negative char
    // other than EOF.
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The normal face goes in through Btn; the ticked face is added as `bgpushed`, so a check box
// needs two pictures in the list, such as lh_check and lh_check_on.
LayoutAttrs Check(const LayoutAttrs& attrs, const char* normal, const char* ticked)
{
    return With(Btn(attrs, normal), {{"bgpushed", ticked}});
}

std::string LobbyselHelpLayout()
{
    // Each Open needs its own Close before Str: the last two end LobbyselHelpWin and then
    // WinMainEffect.
    LayoutWriter w("Screen", {{"name", "LobbyselHelp"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("LobbyselHelpWin", kLobbyselHelpX, kLobbyselHelpY, kLobbyselHelpW, kLobbyselHelpH), "lh_panel"));
    // Pic1 and Pic2 take the same box, so only one can be seen properly at a time. They end at 20
    // + 250 = 270, which leaves the row of controls, from 282 to 308, clear inside the panel's
    // height of 320.
    w.Open("Window", Bg(Box("Pic1", kHelpPageX, kHelpPageY, kHelpPageW, kHelpPageH), "lh_page1"));
    w.Leaf("Label", With(Text(Box("Pic1Text", 10, 10, 340, 20), "选择服务器和频道后进入游戏"), {{"color", "ffffffff"}}));
    w.Close();
    w.Open("Window", Bg(Box("Pic2", kHelpPageX, kHelpPageY, kHelpPageW, kHelpPageH), "lh_page2"));
    w.Leaf("Label", With(Text(Box("Pic2Text", 10, 10, 340, 20), "双倍频道经验加倍"), {{"color", "ffffffff"}}));
    w.Close();
    w.Leaf("CheckBox", Check(Text(Box("CheckMoveUpHelp", 20, 285, 120, 20), "不再显示"), "lh_check", "lh_check_on"));
    w.Leaf("Button", Btn(Text(Box("Pic1Btn", 160, 285, 30, 20), "1"), "lh_small"));
    w.Leaf("Button", Btn(Text(Box("Pic2Btn", 200, 285, 30, 20), "2"), "lh_small"));
    w.Leaf("Button", Btn(Text(Box("ButtonOK", 300, 282, 80, 26), "确定"), "lh_button"));
    w.Close();
    w.Close();
    return w.Str();
}

std::string MoveUpHelpLayout()
{
    LayoutWriter w("Screen", {{"name", "MoveUpHelp"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("MoveUpHelpWin", kMoveUpHelpX, kMoveUpHelpY, kMoveUpHelpW, kMoveUpHelpH), "mh_panel"));
    // The pages come from the shared table and all lie in one box. WinDrum, for example, asks for
    // mh_windrum, the name that HelpDialogPictureList gives its picture.
    for (const SHelpPage& page : MoveUpHelpPages()) {
        const std::string picture = PagePicture(page.window);
        w.Leaf("Window", Bg(Box(page.window, kHelpPageX, kHelpPageY, kHelpPageW, kHelpPageH), picture.c_str()));
    }
    w.Leaf("CheckBox", Check(Text(Box("CheckMoveUpHelp", 20, 300, 140, 20), "以后不再显示"), "mh_check", "mh_check_on"));
    w.Leaf("Button", Btn(Text(Box("ButtonOK", 300, 298, 80, 26), "确定"), "mh_button"));
    w.Close();
    w.Close();
    return w.Str();
}

// Writes one two-column list. Its height is 6 rows of 20, so 120: the list at 100 ends at 220,
// above the second title at 226, and the one at 246 ends at 366, above the buttons at 380.
void ReportList(LayoutWriter& w, const char* name, int y)
{
    w.Open("ReportList", With(Bg(Box(name, 20, y, kVirusListW, kVirusRows * kVirusRowH), "vs_list"),
                              {{"height", std::to_string(kVirusRowH)}}));
    w.Open("Columns", {{"count", "2"}});
    w.Leaf("Column", {{"width", "120"}, {"color", "ffffffff"}});
    // The second column takes what the first leaves, 420 - 120 = 300, so a change to the first
    // width has to be made here too.
    w.Leaf("Column", {{"width", std::to_string(kVirusListW - 120)}, {"color", "ffffd080"}});
    w.Close();
    w.Close();
}

std::string VirusLayout()
{
    LayoutWriter w("Screen", {{"name", "virus"}});
    w.Open("Window", Bg(Box("VirusWin", kVirusX, kVirusY, kVirusW, kVirusH), "vs_panel"));
    w.Leaf("Label", With(Text(Box("VirusTitle", 20, 8, 300, 20), "木马查杀"), {{"color", "ffffffff"}}));
    w.Leaf("Label", With(Box("ScanningFilename", 20, 34, 420, 20), {{"color", "ffffffff"}}));
    w.Leaf("Label", With(Box("ScanedFilename", 20, 56, 420, 20), {{"color", "ffc0c0c0"}}));
    w.Leaf("Label", With(Text(Box("TrojanTitle", 20, 80, 200, 18), "木马"), {{"color", "ffff8080"}}));
    ReportList(w, "TrojanList", 100);
    w.Leaf("Label", With(Text(Box("InfactedTitle", 20, 226, 200, 18), "可疑文件"), {{"color", "ffffd080"}}));
    ReportList(w, "InfactedList", 246);
    const char* buttons[][2] = {{"Scan", "全盘扫描"}, {"ScanSingle", "扫描文件"}, {"Stop", "停止"},
                                {"Kill", "杀毒"},     {"Report", "上报"},       {"Close", "关闭"}};
    // The step of 72 leaves 6 between buttons 66 wide; the sixth runs from 380 to 446, inside the
    // panel's 460. The bound has to follow the table's length.
    for (int i = 0; i < 6; ++i)
        w.Leaf("Button", Btn(Text(Box(buttons[i][0], 20 + i * 72, 380, 66, 26), buttons[i][1]), "vs_button"));
    w.Close();
    return w.Str();
}

} // namespace

// The table is built on the first call and kept, so the reference stays valid.
// HelpDialogPictureList matches names to colours by position in it.
const std::vector<SHelpPage>& MoveUpHelpPages()
{
    static const std::vector<SHelpPage> pages = {
        {"WinMoveUp", 0xFF2060C0u},  {"WinDrum", 0xFFC06020u},    {"WinVZ", 0xFF20A060u},
        {"WinNewYear", 0xFFD02020u}, {"WinValentine", 0xFFF070B0u}, {"WinPic1", 0xFF8040C0u},
        {"WinBubble", 0xFF20C0C0u},  {"WinMonster", 0xFF606020u}, {"WinNewLean", 0xFFA0A0A0u},
    };
    return pages;
}

// Pairs each layout's member path with its text. The texts are built anew on each call.
std::vector<std::pair<std::string, std::string>> HelpDialogLayouts()
{
    return {{kLobbyselHelpLayoutMember, LobbyselHelpLayout()},
            {kMoveUpHelpLayoutMember, MoveUpHelpLayout()},
            {kVirusLayoutMember, VirusLayout()}};
}

const std::vector<SFrontDoorPicture>& HelpDialogPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list = {
            {"LobbyselHelp\\", "lh_panel", uint32_t(kLobbyselHelpW), uint32_t(kLobbyselHelpH), 0xFF304860u, 0xFF182838u},
            {"LobbyselHelp\\", "lh_page1", uint32_t(kHelpPageW), uint32_t(kHelpPageH), 0xFF3080D0u, 0xFF205090u},
            {"LobbyselHelp\\", "lh_page2", uint32_t(kHelpPageW), uint32_t(kHelpPageH), 0xFFD08030u, 0xFF905020u},
            {"LobbyselHelp\\", "lh_check", 120, 20, 0xFF405060u, 0xFF304050u},
            {"LobbyselHelp\\", "lh_check_on", 120, 20, 0xFF80A0C0u, 0xFF6080A0u},
            {"LobbyselHelp\\", "lh_small", 30, 20, 0xFFB0C0D0u, 0xFF8090A0u},
            {"LobbyselHelp\\", "lh_button", 80, 26, 0xFFB0D0F0u, 0xFF7090B0u},
            {"MoveUpHelp\\", "mh_panel", uint32_t(kMoveUpHelpW), uint32_t(kMoveUpHelpH), 0xFF403050u, 0xFF201830u},
            {"MoveUpHelp\\", "mh_check", 140, 20, 0xFF504060u, 0xFF403050u},
            {"MoveUpHelp\\", "mh_check_on", 140, 20, 0xFFA080C0u, 0xFF8060A0u},
            {"MoveUpHelp\\", "mh_button", 80, 26, 0xFFD0B0F0u, 0xFF9070B0u},
            {"virus\\", "vs_panel", uint32_t(kVirusW), uint32_t(kVirusH), 0xFF284030u, 0xFF142018u},
            {"virus\\", "vs_list", uint32_t(kVirusListW), uint32_t(kVirusRows * kVirusRowH), 0xFF101810u, 0xFF101810u},
            {"virus\\", "vs_button", 66, 26, 0xFFA0D0A0u, 0xFF609060u},
        };
        // The list entries point into these strings, so they have to outlive the lambda; hence the
        // static.
        static std::vector<std::string> names;
        names.reserve(MoveUpHelpPages().size());
        for (const SHelpPage& page : MoveUpHelpPages()) {
            names.push_back(PagePicture(page.window));
        }
        // The pointers are taken only once all names are in: a vector that grew in between could
        // move its strings and leave earlier pointers dangling. The page's colour goes in twice,
        // which makes the picture one plain colour.
        for (size_t i = 0; i < names.size(); ++i)
            list.push_back({"MoveUpHelp\\", names[i].c_str(), uint32_t(kHelpPageW), uint32_t(kHelpPageH),
                            MoveUpHelpPages()[i].colour, MoveUpHelpPages()[i].colour});
        return list;
    }();
    return pictures;
}

size_t VirusPictureCount()
{
    size_t count = 0;
    // The folder is turned into a string so that its characters are compared, not the addresses of
    // two literals. Here the panel, the list and the button match, which gives 3.
    for (const SFrontDoorPicture& picture : HelpDialogPictureList())
        count += std::string(picture.folder) == "virus\\" ? 1 : 0;
    return count;
}

void WriteHelpDialogFiles(const std::string& folder)
{
    // The size goes along with the data, so the bytes passed are the text without its terminator.
    for (const auto& [member, text] : HelpDialogLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    WriteLoosePictureFolders(folder, HelpDialogPictureList());
}

} // namespace testsupport
