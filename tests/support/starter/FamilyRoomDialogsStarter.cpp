/*
 * Writes the layouts of three family room dialogs as text and lists the pictures they need. The
 * builders share SWriter, which turns short calls into elements and notes the size of the buttons,
 * check boxes and edit boxes in the set behind SizedPictures. FamilyRoomDialogPictures runs the
 * builders first to fill that set, then adds a picture per entry to a fixed table. Layouts and
 * pictures meet through their names alone, so both sides must spell them alike. CheckInPrintBox
 * uses the same constants as the check-in layout, so the two move together.
 */
#include "support/starter/FamilyRoomDialogsStarter.h"

#include <cstdio>
#include <deque>
#include <set>
#include <tuple>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

namespace familydialogsstarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// The pattern must hold exactly one %d. snprintf cuts the result at 47 characters, so a longer
// control name would lose its end without any error.
std::string N(const char* format, int n)
{
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Buttons, check boxes and edit boxes show their picture at its own size: each size a dialog
// uses has one, named by the folder's prefix, the kind ('b', 'c', 'e') and the size.
using SSized = std::tuple<std::string, char, int, int>;
// Empty until a builder runs, and never cleared. Being a set, it stays the same when a layout is
// built again.
std::set<SSized>& SizedPictures()
{
    static std::set<SSized> sizes;
    return sizes;
}
// Notes the size and returns the picture's name in one step, so a control cannot use a size that
// gets no picture: "mb", 'b', 100, 28 gives "mb_b100x28". FamilyRoomDialogPictures spells the name
// again from the same four values and must be changed together with this.
std::string Sized(const std::string& prefix, char kind, int w, int h)
{
    SizedPictures().insert({prefix, kind, w, h});
    return prefix + "_" + kind + std::to_string(w) + "x" + std::to_string(h);
}

// One writer per dialog with the picture names of its folder's prefix ("mb", "ci", "ff").
struct SWriter {
    LayoutWriter w;
    std::string prefix;
    SWriter(const char* screen, const char* picturePrefix) : w("Screen", {{"name", screen}}), prefix(picturePrefix) {}

    // Names a picture of fixed size. Unlike Sized it notes nothing, so the picture needs its own
    // row in FamilyRoomDialogPictures.
    std::string Pic(const char* what) const { return prefix + "_" + what; }
    // A button ("Button") or check box ("CheckBox") with its caption on the folder's picture.
    void Pushable(const char* kind, char picture, const std::string& name, int x, int y, int width, int height,
                  const std::string& text)
    {
        // The temporary string behind c_str() lives until the whole Leaf call ends, so the pointer
        // holds while the attributes are built.
        w.Leaf(kind, Btn(With(Text(Box(name, x, y, width, height), text), {{"color", "ff202020"}}),
                         Sized(prefix, picture, width, height).c_str()));
    }
    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        Pushable("Button", 'b', name, x, y, width, height, text);
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        Pushable("CheckBox", 'c', name, x, y, width, height, text);
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Picture(const std::string& name, int x, int y, int width, int height, const std::string& picture)
    {
        w.Leaf("Label", Bg(Box(name, x, y, width, height), picture.c_str()));
    }
    // The limit goes into limittext. With digits set, digitcase is added as well; otherwise the
    // attribute is left out altogether.
    void Edit(const std::string& name, int x, int y, int width, int height, int limit, bool digits = false)
    {
        LayoutAttrs attrs = With(Bg(Box(name, x, y, width, height), Sized(prefix, 'e', width, height).c_str()),
                                 {{"limittext", std::to_string(limit)}, {"color", "ff202020"}});
        if (digits)
            attrs.push_back({"digitcase", "true"});
        w.Leaf("EditBox", attrs);
    }
    // The box is 24 high per row, so 7 rows give 168. The count attribute comes from the column
    // list itself and thus agrees with the Column elements written; the widths should add up to no
    // more than the list's width.
    void List(const std::string& name, int x, int y, int width, int rows, const std::vector<int>& columns)
    {
        w.Open("ReportList", With(Box(name, x, y, width, rows * 24), {{"height", "24"}}));
        w.Open("Columns", {{"count", std::to_string(columns.size())}});
        for (int c : columns)
            w.Leaf("Column", {{"width", std::to_string(c)}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    // Opens a window that stays the parent of everything written until the matching Close. An
    // empty picture name leaves the background attribute out.
    void Open(const std::string& name, int x, int y, int width, int height, const std::string& picture = "")
    {
        w.Open("Window", picture.empty() ? Box(name, x, y, width, height) : Bg(Box(name, x, y, width, height), picture.c_str()));
    }
    void Close() { w.Close(); }
};

std::string MessageBoard()
{
    SWriter s("MessageBoardDlg", "mb");
    s.Open("MessageBoardRoot", 0, 0, 800, 600);
    // The writing, reading and search windows lie over the board (earlier children are drawn
    // later) while it is disabled: each takes the board's box, its panel in the middle.
    // The writing and the reading window: a name, a time, the title and the content, two buttons.
    const char* windows[][6] = {{"WinIsuue", "LB_FMBdIsuue_", "Edit_FMBdIssue_", "BnIsuue_inIssueDlg", "BnCancel_inIssueDlg", "发表"},
                                {"WinReply", "LB_FMBdReply_", "Edit_FMBdReply_", "BnReply_inReplyDlg", "BnCancel_inReplyDlg", "回复"}};
    // Each row holds the window, the prefix of its labels, the prefix of its edit boxes, its two
    // buttons and the first button's caption. The first row thus gives LB_FMBdIsuue_Name and
    // Edit_FMBdIssue_Title.
    for (const auto& n : windows) {
        const std::string label = n[1], edit = n[2];
        s.Open(n[0], 120, 60, 560, 470);
        s.Label(label + "Name", 80, 74, 200, 20);
        s.Label(label + "Time", 300, 74, 180, 20);
        s.Edit(edit + "Title", 80, 104, 400, 24, 40);
        s.Edit(edit + "Content", 80, 140, 400, 180, 255);
        s.Button(n[3], 160, 336, 100, 28, n[5]);
        s.Button(n[4], 300, 336, 100, 28, "取消");
        // The panel under them (the last child is drawn first).
        s.Picture(std::string(n[0]) + "Back", 60, 60, 440, 320, s.Pic("window"));
        s.Close();
    }
    // Takes the board's box as well; its smaller panel covers x 110 to 450 and y 160 to 280,
    // around the title box and the two buttons. As in the windows above, the panel must stay the
    // last child or it would cover them.
    s.Open("WinSearch", 120, 60, 560, 470);
    s.Label("LB_FMBdSearch", 130, 174, 300, 20, "标题");
    s.Edit("Edit_FMBdSearch_Title", 130, 200, 300, 24, 63);
    s.Button("BnSearch_inSearch", 170, 240, 100, 28, "搜索");
    s.Button("BnCancel_inSearch", 290, 240, 100, 28, "取消");
    s.Picture("WinSearchBack", 110, 160, 340, 120, s.Pic("search"));
    s.Close();
    // Comes after the three windows above, so it is drawn before them and lies underneath.
    s.Open("WinMessageBoard", 120, 60, 560, 470, s.Pic("panel"));
    s.Label("LB_MessageBoard", 20, 10, 200, 24, "家族留言板");
    s.Button("closeMB", 520, 8, 30, 24, "X");
    for (int r = 0; r < 6; ++r)
        s.Picture(N("LBSnPutter_%d", r), 6, 44 + r * 28, 16, 16, s.Pic("pin"));
    // The columns add up to the full width: 40 + 110 + 220 + 150 = 520. The list starts at x 24 to
    // leave room for the pins, which end at 22.
    s.List("FamMesList", 24, 40, 520, 7, {40, 110, 220, 150});
    s.Button("BnPrimeInMesBdDlg", 40, 300, 40, 24, "<<");
    // Names count from 0 and captions from 1, so PGRankNum0 shows "1". The last button ends at 390
    // + 44 = 434, short of the next button at 450.
    for (int i = 0; i < 7; ++i)
        s.Button(N("PGRankNum%d", i), 90 + i * 50, 300, 44, 24, std::to_string(i + 1));
    s.Button("BnNextInMesBdDlg", 450, 300, 40, 24, ">>");
    const char* tools[][2] = {{"issue", "发表留言"}, {"SearchMotif", "搜索"}, {"putter", "置顶"},
                              {"CancelPutter", "取消置顶"}, {"DelFamMes", "删除"}, {"UpdataFamMes", "刷新"}};
    // Six buttons at a step of 88 end at 456 + 84 = 540, inside the panel's 560.
    for (int i = 0; i < 6; ++i)
        s.Button(tools[i][0], 16 + i * 88, 350, 84, 28, tools[i][1]);
    s.Button("GetBack", 230, 420, 100, 30, "返回");
    s.Close();
    s.Close();
    return s.w.Str();
}

// The dialog's corner on the screen, and below it the print's corner inside the dialog. The layout
// and CheckInPrintBox both read them, which keeps the pixel test on the right spot.
constexpr int kCheckInX = 170, kCheckInY = 70;
constexpr int kPrintX = 330, kPrintY = 60, kPrintSide = 80;

std::string CheckIn()
{
    SWriter s("CheckInDlg", "ci");
    s.Open("WinCheckIn", kCheckInX, kCheckInY, 460, 460, s.Pic("panel"));
    // The seal and its marks over everything else (earlier children are drawn later).
    // The seal flies on a window of its own, which stays visible so that its effects run while
    // the seal itself is hidden: in from the top right corner onto the print's place, and back.
    s.Open("SealFlight", 360, 0, kPrintSide, kPrintSide);
    // Sits at 0, 0 of the flight window, so the seal is carried along when that window moves.
    s.Picture("LabelSeal4CheckIn", 0, 0, kPrintSide, kPrintSide, s.Pic("seal"));
    // Written while SealFlight is still open, so the effects belong to that window and not to the
    // seal's label. The first Close below ends Effects, the second the window.
    s.w.Open("Effects");
    // The flight window and the print have the same parent, so the print's own coordinates serve
    // as the target of the move.
    const std::string x = std::to_string(kPrintX), y = std::to_string(kPrintY);
    s.w.Leaf("TransForm", {{"name", "TransFormSealMovingCome"}, {"targetx", x}, {"targety", y}, {"elapse", "20"}, {"period", "300"},
                           {"repeat_times", "1"}});
    // Starts at twice the size and ends at the true one: the 80 wide seal shrinks from 160 while
    // it moves in.
    s.w.Leaf("Scale", {{"name", "ScaleSealCome"}, {"start_ratex", "2"}, {"start_ratey", "2"}, {"end_ratex", "1"}, {"end_ratey", "1"},
                       {"elapse", "20"}, {"period", "300"}, {"repeat_times", "1"}});
    s.w.Leaf("AlphaBlend", {{"name", "AlphaBlendCome"}, {"start_alpha_rate", "0"}, {"end_alpha_rate", "1"}, {"elapse", "20"},
                            {"period", "300"}, {"repeat_times", "1"}});
    s.w.Leaf("Scale", {{"name", "ScaleSealLeave"}, {"start_ratex", "1"}, {"start_ratey", "1"}, {"end_ratex", "2"}, {"end_ratey", "2"},
                       {"elapse", "20"}, {"period", "300"}, {"repeat_times", "1"}});
    // At y -80 the 80 high window ends at 0, so the seal comes to rest just above the dialog's top
    // edge.
    s.w.Leaf("TransForm", {{"name", "TransFormSealMovingGo"}, {"targetx", "300"}, {"targety", "-80"}, {"elapse", "20"}, {"period", "300"},
                           {"repeat_times", "1"}});
    s.w.Close();
    s.Close();
    // Written straight to the writer because Picture has no way to pass anirepeattimes. It shares
    // the print's box and, coming earlier, is drawn over it.
    s.w.Leaf("Label", With(Bg(Box("LabelSeals", kPrintX, kPrintY, kPrintSide, kPrintSide), s.Pic("stamp").c_str()),
                           {{"anirepeattimes", "1"}}));
    s.Picture("LabelMarkingOfSeal", kPrintX, kPrintY, kPrintSide, kPrintSide, s.Pic("print"));
    // Reaches 10 beyond the print on every side, which makes it 100 by 100, the size of the
    // ci_glow picture.
    s.Picture("LabelEffect_CI", kPrintX - 10, kPrintY - 10, kPrintSide + 20, kPrintSide + 20, s.Pic("glow"));
    s.Label("LB_CheckIn", 20, 10, 200, 24, "家族点将台");
    s.Button("BnCloseCheckInDlg", 420, 8, 30, 24, "X");
    s.Label("LabelCurDate", 20, 44, 200, 22);
    s.Label("LabelPoplarity", 20, 70, 200, 22);
    s.Label("LabelScale", 20, 96, 100, 22);
    // The share signed in (a number and its percent sign), or, with everyone signed in, the words
    // in its place: each in a window of that place.
    s.Open("ScalePlace", 130, 96, 120, 22);
    s.w.Leaf("NumLabel", With(Box("NumLabelScale", 0, 0, 50, 22), {{"number", "0"}, {"labelnum", "0"}, {"diginame", s.Pic("digits")}}));
    s.Label("percentSn", 52, 0, 20, 22, "%");
    s.Close();
    // Has the same box as ScalePlace, so the words appear exactly where the number stood.
    s.Open("AllSignedPlace", 130, 96, 120, 22);
    s.Label("allSigned", 0, 0, 120, 22, "全员签到");
    s.Close();
    s.Check("CBSignedIn", 20, 150, 100, 26, "已签到");
    s.Check("CBToSignIn", 130, 150, 100, 26, "未签到");
    s.List("FamMemberList", 20, 184, 400, 5, {40, 60, 140, 160});
    // Stands 4 to the right of the list, which ends at 420, and is as high as its 5 rows of 24.
    s.w.Leaf("ScrollBarV", Box("scoll_inCheckInDlg", 424, 184, 14, 120));
    s.Button("BnSignIn", 120, 330, 100, 30, "签到");
    s.Button("BnLeaveCheckInDlg", 240, 330, 100, 30, "离开");
    s.Close();
    return s.w.Str();
}

std::string Fortune()
{
    SWriter s("FamilyFortuneDlg", "ff");
    s.Open("FamilyFortuneRoot", 0, 0, 800, 600);
    // Centred across the 800 wide root (250 + 300 + 250) and written before the panel, so that it
    // is drawn over it.
    s.Open("WinComeDown", 250, 220, 300, 150, s.Pic("window"));
    s.Label("LB_HowMuch", 20, 14, 260, 20, "捐献数额");
    // The one edit box of these dialogs that asks for digits, since it takes an amount.
    s.Edit("Edit_HowMuch2ComeDown", 20, 44, 260, 24, 12, true);
    s.Button("BnConfirm_inFortune", 40, 96, 100, 28, "确定");
    s.Button("BnCancel_inFortune", 160, 96, 100, 28, "取消");
    s.Close();
    s.Open("WinFamFortune", 130, 60, 540, 470, s.Pic("panel"));
    s.Label("LB_Fortune", 20, 10, 200, 24, "家族金库");
    s.Button("BnCloseFamFortune", 500, 8, 30, 24, "X");
    s.Label("LabelPlayerName_inFortuneDlg", 20, 44, 240, 22);
    s.Label("LabelFamName_inFortuneDlg", 280, 44, 240, 22);
    s.Label("LabelFamCash_inFortuneDlg", 20, 70, 240, 22);
    s.Label("LabelMyMoney_inFortuneDlg", 280, 70, 240, 22);
    s.Check("CBDonation", 20, 106, 100, 26, "捐献记录");
    s.Check("CBConsume", 130, 106, 100, 26, "消费记录");
    // Both lists take the same box, so they are meant to be shown one at a time.
    s.List("FamDonationList", 20, 150, 500, 5, {160, 140, 180});
    s.List("FamConsumeList", 20, 150, 500, 5, {120, 160, 100, 120});
    s.Button("BnPrimeInFortuneDlg", 60, 300, 40, 24, "<<");
    // The page numbers are check boxes here, not buttons as on the message board, so they use the
    // 'c' picture of 44 by 24.
    for (int i = 0; i < 6; ++i)
        s.Check(N("CBNum%d", i), 110 + i * 50, 300, 44, 24, std::to_string(i + 1));
    s.Button("BnNextInFortuneDlg", 420, 300, 40, 24, ">>");
    s.Button("BnDonation", 120, 360, 100, 30, "捐献");
    s.Button("BnLeaveFamFortune", 320, 360, 100, 30, "离开");
    // The list backgrounds come after the lists and are drawn under them. They start 4 left of and
    // above the lists and have no children, hence the immediate Close.
    s.Open("WinBG_Donation", 16, 146, 508, 126, s.Pic("listback"));
    s.Close();
    s.Open("WinBG_Consume", 16, 146, 508, 126, s.Pic("listback"));
    s.Close();
    s.Close();
    s.Close();
    return s.w.Str();
}

} // namespace familydialogsstarter

// Builds all three texts anew on each call and, as a side effect, fills SizedPictures. The folder
// in each path must match the one its pictures are listed under.
std::vector<std::pair<std::string, std::string>> FamilyRoomDialogLayouts()
{
    return {{"MessageBoardDlg\\MessageBoardDlg.xml", familydialogsstarter::MessageBoard()},
            {"CheckInDlg\\CheckInDlg.xml", familydialogsstarter::CheckIn()},
            {"FamilyFortuneDlg\\FamilyFortuneDlg.xml", familydialogsstarter::Fortune()}};
}

// Adds the dialog's corner to the print's place inside it: 170 + 330 = 500 and 70 + 60 = 130, so
// the box is 500, 130, 80, 80.
SCheckInBox CheckInPrintBox()
{
    using namespace familydialogsstarter;
    return {kCheckInX + kPrintX, kCheckInY + kPrintY, kPrintSide, kPrintSide};
}

// Built once, on the first call, and kept for the whole run; callers get a reference to the same
// list.
const std::vector<SFrontDoorPicture>& FamilyRoomDialogPictures()
{
    // The lists have no picture.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        // Each row gives folder, name, width, height, top colour and bottom colour. The print and
        // the check-in panel use one colour for both, so any pixel of them can be compared with
        // its constant.
        std::vector<SFrontDoorPicture> out = {
        {"MessageBoardDlg\\", "mb_panel", 560, 470, 0xFF2C4A3Cu, 0xFF1C3A2Cu},
        {"MessageBoardDlg\\", "mb_window", 440, 320, 0xFF345C48u, 0xFF244C38u},
        {"MessageBoardDlg\\", "mb_search", 340, 120, 0xFF345C48u, 0xFF244C38u},
        {"MessageBoardDlg\\", "mb_pin", 16, 16, 0xFFF04040u, 0xFFC02020u},
        {"CheckInDlg\\", "ci_panel", 460, 460, kCheckInPanelColour, kCheckInPanelColour},
        {"CheckInDlg\\", "ci_seal", 80, 80, 0xFFF0B030u, 0xFFC08010u},
        {"CheckInDlg\\", "ci_glow", 100, 100, 0xFF403010u, 0xFF302008u},
        {"CheckInDlg\\", "ci_print", 80, 80, kCheckInPrintColour, kCheckInPrintColour},
        {"CheckInDlg\\", "ci_stamp", 80, 80, 0xFFF06060u, 0xFFD04040u},
        {"CheckInDlg\\", "ci_digits", 12, 20, 0xFFFFFFFFu, 0xFFD0D0D0u},
        {"CheckInDlg\\", "empty.an", 16, 16, 0x00000000u, 0x00000000u},
        {"FamilyFortuneDlg\\", "ff_panel", 540, 470, 0xFF4A3C2Cu, 0xFF3A2C1Cu},
        {"FamilyFortuneDlg\\", "ff_window", 300, 150, 0xFF5C4834u, 0xFF4C3824u},
        {"FamilyFortuneDlg\\", "ff_listback", 508, 126, 0xFF3A3028u, 0xFF3A3028u},
        };
        // A picture for each size of button, check box and edit box the layouts use.
        FamilyRoomDialogLayouts();
        // A deque does not move its elements when it grows at the end, so the pointers taken from
        // earlier names stay valid. In a vector, growth would move the strings and could leave
        // those pointers dangling.
        static std::deque<std::string> names; // the list points at them
        for (const auto& [prefix, kind, w, h] : familydialogsstarter::SizedPictures()) {
            // Any prefix other than "mb" and "ci" lands in the bank's folder, so a further dialog
            // needs a branch of its own here.
            const char* folder = prefix == "mb" ? "MessageBoardDlg\\" : prefix == "ci" ? "CheckInDlg\\" : "FamilyFortuneDlg\\";
            names.push_back(prefix + "_" + kind + std::to_string(w) + "x" + std::to_string(h));
            // 'b' is gold, 'c' is blue, and whatever remains, which is 'e', is nearly white to
            // suit the dark text of the edit boxes.
            const uint32_t top = kind == 'b' ? 0xFFE0C060u : kind == 'c' ? 0xFF60A0E0u : 0xFFF4F6FAu;
            const uint32_t bottom = kind == 'b' ? 0xFFB09030u : kind == 'c' ? 0xFF3070B0u : 0xFFDCE2ECu;
            out.push_back({folder, names.back().c_str(), uint32_t(w), uint32_t(h), top, bottom});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
