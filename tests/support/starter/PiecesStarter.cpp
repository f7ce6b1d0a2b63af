/*
 * Builds the test data of a puzzle pieces dialog: its layout, painted pictures, hit masks and task
 * table. PiecesLayout() passes one LayoutWriter through helpers that add controls to whichever
 * window is open, so the order of the calls decides both nesting and what is drawn on top.
 * PiecesPictureFiles() paints the pieces from the two colour functions, which give the checked
 * look from the unchecked one. AddPiecesData() and WritePiecesFiles() deliver the same layout,
 * picture files and table to an archive or a folder; the loose form also gets the tip layout and
 * the pictures of PiecesPictures().
 */
#include "support/starter/PiecesStarter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/files/ArchiveWriter.h"
#include "support/files/HitMaskWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MatchLobbyStarter.h"

namespace testsupport {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// File-local names in a namespace of the file's own: the starter files build as one batch.
namespace pieces_starter {

// Ends in a backslash because member names are made by putting the rest of the path straight after
// it.
constexpr const char* kFolder = "PiecesDlg\\";
// Screen coordinates, unlike kRankX and kRankY below, which count from the main window's corner.
// TransformWindow() therefore subtracts the main window's position and RankWindow() adds it.
constexpr int kTransformX = 200, kTransformY = 150, kTransformW = 400, kTransformH = 260;
// The list of titles opens below its row and does not reach the task panel.
constexpr int kRankX = 300, kRankY = 284, kRankW = 240, kRankH = 90;
// Fragments 5 to 7 of a big puzzle go in one row below the 2 x 2 square.
constexpr int kExtraPieceY = 324, kExtraPieceSide = 54;
constexpr uint32_t kPanelTop = 0xFF3C2A5Au, kPanelBottom = 0xFF241838u;

// Control names count from 0 while fragments and captions count from 1: N("Piece", 0) is "Piece0",
// the button of fragment 1.
std::string N(const char* stem, int n) { return stem + std::to_string(n); }

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}
// The height of 24 is also that of pd_button and pd_small in PiecesPictures(); change them
// together.
void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text,
            const char* picture = "pd_button")
{
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), picture));
}
// The controls the dialog gives a tip carry the match lobby's tip window.
LayoutAttrs Tipped(const LayoutAttrs& attrs) { return With(attrs, {{"tip_xml", "MatchLobbyTip.xml"}}); }
// A label whose tip window is another dialog's layout, which is why WritePiecesFiles() writes that
// member as well.
void TipLabel(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Label", Tipped(With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}})));
}
void TipButton(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", Tipped(Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), "pd_button")));
}
// Has a place and a size but names no picture, so the layout alone shows nothing here; the dialog
// has to supply one.
void Picture(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Leaf("Window", Box(name, x, y, width, height));
}

// The transform window: the target's picture and word, its price, the arrows, 转化 and 取消.
void TransformWindow(LayoutWriter& w)
{
    // Shown only while the main window is disabled, so it may use the main window's box, with
    // its panel centred.
    w.Open("Window", Box("WinTransformPiece", kPiecesX, kPiecesY, kPiecesW, kPiecesH));
    // Children are placed from their parent's corner, so the panel's screen position (200, 150)
    // becomes (100, 110) inside a window that starts at (100, 40).
    const int x = kTransformX - kPiecesX, y = kTransformY - kPiecesY;
    Label(w, "TransformTitle", x + 20, y + 10, 200, "转化碎片");
    Button(w, "TransformPre", x + 20, y + 100, 30, "<", "pd_small");
    Picture(w, "PuzzleShow", x + 60, y + 40, kPieceSide, kPieceSide);
    Button(w, "TransformNext", x + 190, y + 100, 30, ">", "pd_small");
    Picture(w, "Word", x + 240, y + 60, 80, 24);
    Label(w, "TransformMoneyCaption", x + 240, y + 100, 60, "价格");
    Label(w, "TransformMoney", x + 300, y + 100, 80);
    Button(w, "Transform", x + 100, y + 210, 80, "转化");
    Button(w, "TransformCancel", x + 220, y + 210, 80, "取消");
    // The panel is written last so that the controls before it are drawn over it; moved to the
    // front it would cover them.
    w.Leaf("Window", Bg(Box("TransformPanel", x, y, kTransformW, kTransformH), "pd_sub"));
    w.Close();
}

// The title list that 头衔 opens: four titles and the tail under the last one.
void RankWindow(LayoutWriter& w)
{
    // Not a child of the main window, hence the added offsets: it stands at (400, 324) on the
    // screen and ends at y 414, just above the task panel, which starts at 40 + 380 = 420.
    w.Open("Window", Bg(Box("WinRankList", kPiecesX + kRankX, kPiecesY + kRankY, kRankW, kRankH), "pd_ranks"));
    w.Leaf("ComboButton", Btn(With(Box("RankListBody", 10, 6, 100, 20), {{"combonum", "4"}, {"color", "ffffffff"}}),
                              "pd_title"));
    // The dialog itself places the tail below the last listed title.
    Label(w, "RankListTail", 120, 6, 100, "—");
    w.Close();
}

// One row over the puzzle: two buttons back, six numbered boxes, two buttons forward. The boxes
// are 18 wide at a step of 20, so Puzzle0 stands at x 82 and Puzzle5 at 182, ending at 200, 4
// short of PuzzleNext.
void Strip(LayoutWriter& w)
{
    const int y = 48;
    Button(w, "PuzzleFirst", kPuzzleX, y, 28, "|<", "pd_small");
    Button(w, "PuzzlePre", kPuzzleX + 30, y, 28, "<", "pd_small");
    for (int i = 0; i < 6; ++i)
        w.Leaf("CheckBox", Btn(With(Text(Box(N("Puzzle", i), kPuzzleX + 62 + i * 20, y, 18, 24), std::to_string(i + 1)),
                                    {{"color", "ffffffff"}}),
                               "pd_strip"));
    Button(w, "PuzzleNext", kPuzzleX + 184, y, 28, ">", "pd_small");
    Button(w, "PuzzleLast", kPuzzleX + 214, y, 28, ">|", "pd_small");
}

// Places its controls in the main window, which must be the open one when this is called. From y
// 380 down to the buttons' lower edge at 380 + 84 + 24 = 488 it stays inside the window's height
// of 520.
void TaskPanel(LayoutWriter& w)
{
    const int y = 380;
    Label(w, "TaskCaption", 20, y, 100, "今日任务");
    // Two elements are opened here, the list and its Columns, so two Close() calls must follow
    // before the next label, or the labels would become children of the list. The one column is as
    // wide as the list, 200.
    w.Open("ReportList", With(Box("Content", 20, y + 22, 200, 60), {{"height", "20"}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", "200"}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    Label(w, "DegreeCaption", 240, y + 22, 50, "进度");
    Label(w, "Degree", 290, y + 22, 30);
    Label(w, "Total", 320, y + 22, 40);
    Label(w, "ObtainCaption", 240, y + 44, 50, "碎片");
    Label(w, "NumObtain", 290, y + 44, 40);
    Label(w, "AcceptCaption", 380, y + 22, 70, "已接任务");
    Label(w, "NumAccept", 450, y + 22, 30);
    Label(w, "NumFree", 480, y + 22, 40);
    TipLabel(w, "AcceptHideTip", 380, y + 44, 200, "明日再来");
    Button(w, "Accept", 150, y + 84, 80, "接受任务");
    Button(w, "Submit", 240, y + 84, 80, "提交任务");
    TipButton(w, "Abandon", 330, y + 84, 80, "放弃任务");
    TipButton(w, "Change", 420, y + 84, 80, "更换任务");
}

} // namespace pieces_starter

// Puzzle and piece count from 1. Piece 4 of men's puzzle 1 is 0x3C64D2 with 3 * 12 = 36 added to
// each channel: 0xFF6088F6.
uint32_t StarterPieceColour(int sex, int puzzle, int piece)
{
    // Men's puzzles blue and green, women's pink and orange; the pieces darker to lighter.
    static const uint32_t bases[2][2] = {{0xE0508Cu, 0xE08C30u}, {0x3C64D2u, 0x3CA050u}};
    // Any nonzero sex picks the men's row. Only the lowest bit of puzzle - 1 counts, so a puzzle 3
    // would repeat the colours of puzzle 1.
    const uint32_t base = bases[sex != 0 ? 1 : 0][(puzzle - 1) & 1];
    const uint32_t lift = uint32_t(piece - 1) * 0x0C;
    // Each channel is held at 0xFF before it is shifted back, since a carry would spill into the
    // next channel. The red of women's puzzle 1 needs this: 0xE0 + 36 is 0x104 for piece 4.
    auto channel = [&](int shift) { return std::min<uint32_t>(((base >> shift) & 0xFF) + lift, 0xFF) << shift; };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// Moves each channel halfway to white, so the result can't pass 0xFF and needs no limit. Men's
// puzzle 1, piece 1: 0xFF3C64D2 becomes 0xFF9DB1E8.
uint32_t StarterCheckedPieceColour(int sex, int puzzle, int piece)
{
    const uint32_t c = StarterPieceColour(sex, puzzle, piece);
    auto lighter = [&](int shift) { return ((((c >> shift) & 0xFF) + 0xFF) / 2) << shift; };
    return 0xFF000000u | lighter(16) | lighter(8) | lighter(0);
}

// The order of the children is part of the result: both popup windows stand before the main
// window, and inside it the pieces stand before the grey puzzle. Reordering the calls changes what
// is covered.
std::string PiecesLayout()
{
    using namespace pieces_starter;
    LayoutWriter w("Screen", {{"name", "PiecesDlg"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // The windows over the main one come first (earlier children are drawn over later ones).
    TransformWindow(w);
    RankWindow(w);
    w.Open("Window", Bg(Box("WinPiecesSys", kPiecesX, kPiecesY, kPiecesW, kPiecesH), "pd_panel"));
    Label(w, "PiecesTitle", 20, 12, 200, "拼图碎片");
    Button(w, "Close", kPiecesW - 90, 10, 80, "关闭");
    Strip(w);
    // Fragments 1 to 4 cover the grey puzzle square by square and 5 to 7 sit in the row below;
    // every fragment button starts with a clear face, which the dialog replaces with the
    // puzzle's own pictures.
    for (int i = 0; i < 7; ++i) {
        // Each button names a face of its own, and PiecesPictures() must hold one of the same
        // size: 120 for pd_check0 to pd_check3, 54 for pd_check4 to pd_check6.
        const std::string face = "pd_check" + std::to_string(i);
        // Index 3 gives column 1, row 1, so (140, 200). Index 6 is third in the lower row: 20 + 2
        // * 60 = 140, at y 324, ending at 378, just above the task panel.
        if (i < 4)
            w.Leaf("CheckBox", Btn(Box(N("Piece", i), kPuzzleX + (i % 2) * kPieceSide, kPuzzleY + (i / 2) * kPieceSide,
                                       kPieceSide, kPieceSide),
                                   face.c_str()));
        else
            w.Leaf("CheckBox", Btn(Box(N("Piece", i), kPuzzleX + (i - 4) * (kExtraPieceSide + 6), kExtraPieceY,
                                       kExtraPieceSide, kExtraPieceSide),
                                   face.c_str()));
    }
    // Comes after the piece buttons so that they are drawn over it, and spans the same 240 x 240
    // square as the first four.
    Picture(w, "Puzzle", kPuzzleX, kPuzzleY, 2 * kPieceSide, 2 * kPieceSide);
    Button(w, "Exchange", kPiecesExchangeX, kPiecesExchangeY, 80, "兑换");
    TipLabel(w, "ExchangeHideTip", kPiecesExchangeX, kPiecesExchangeY + 26, 150, "集齐碎片才可以兑换");
    // The chosen piece and what it turns into.
    Label(w, "ShowCaption", 300, 48, 100, "选中的碎片");
    Picture(w, "PieceShow", 300, 80, kPieceSide, kPieceSide);
    Label(w, "CountCaption", 430, 80, 50, "数量");
    Label(w, "PieceCount", 480, 80, 60);
    Button(w, "TransformMaterial", 430, 120, 100, "转化元素");
    TipLabel(w, "TransformMaterialTip", 535, 122, 20, "?");
    Button(w, "TransformPiece", 430, 160, 100, "转化碎片");
    TipLabel(w, "TransformPieceTip", 535, 162, 20, "?");
    // Points and titles.
    Label(w, "PointsCaption", 300, 230, 50, "积分");
    TipLabel(w, "Points", 350, 230, 60, "");
    Label(w, "RankCaption", 300, 260, 50, "头衔");
    TipLabel(w, "Rank", 350, 260, 100, "");
    Button(w, "RankButton", 460, 258, 80, "选择头衔");
    TaskPanel(w);
    // Closes the main window, then WinMainEffect; the two popup helpers have already closed their
    // own.
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& PiecesPictures()
{
    using namespace pieces_starter;
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    // An entry with both colours 0 has zero alpha and is fully clear.
    static const std::vector<SFrontDoorPicture> pictures = {
        {kFolder, "pd_panel", uint32_t(kPiecesW), uint32_t(kPiecesH), kPanelTop, kPanelBottom},
        {kFolder, "pd_sub", uint32_t(kTransformW), uint32_t(kTransformH), 0xFF50407Au, 0xFF302450u},
        {kFolder, "pd_ranks", uint32_t(pieces_starter::kRankW), uint32_t(pieces_starter::kRankH), 0xFF50407Au, 0xFF302450u},
        {kFolder, "pd_button", 80, 24, 0xFFB07AD8u, 0xFF7048A0u},
        {kFolder, "pd_small", 28, 24, 0xFFB07AD8u, 0xFF7048A0u},
        {kFolder, "pd_strip", 18, 24, 0xFFF0E8F8u, 0xFFD0C0E8u}, // light, so that the purple and gold numbers read
        {kFolder, "pd_title", 100, 20, 0xFF6A58A0u, 0xFF4A3C80u},
        {kFolder, "pd_check0", uint32_t(kPieceSide), uint32_t(kPieceSide), 0, 0},
        {kFolder, "pd_check1", uint32_t(kPieceSide), uint32_t(kPieceSide), 0, 0},
        {kFolder, "pd_check2", uint32_t(kPieceSide), uint32_t(kPieceSide), 0, 0},
        {kFolder, "pd_check3", uint32_t(kPieceSide), uint32_t(kPieceSide), 0, 0},
        {kFolder, "pd_check4", uint32_t(pieces_starter::kExtraPieceSide), uint32_t(pieces_starter::kExtraPieceSide), 0, 0},
        {kFolder, "pd_check5", uint32_t(pieces_starter::kExtraPieceSide), uint32_t(pieces_starter::kExtraPieceSide), 0, 0},
        {kFolder, "pd_check6", uint32_t(pieces_starter::kExtraPieceSide), uint32_t(pieces_starter::kExtraPieceSide), 0, 0},
        {kFolder, "empty.an", 4, 4, 0, 0},
        // The targets' words: 0 the random target, 1..7 the puzzles.
        {kFolder, "word0.an", 80, 24, 0xFFFFFFFFu, 0xFFC0C0C0u},
        {kFolder, "word1.an", 80, 24, 0xFF3C64D2u, 0xFF3C64D2u},
        {kFolder, "word2.an", 80, 24, 0xFF3CA050u, 0xFF3CA050u},
        {kFolder, "word3.an", 80, 24, 0xFFD0D040u, 0xFFD0D040u},
        {kFolder, "word4.an", 80, 24, 0xFFD08040u, 0xFFD08040u},
        {kFolder, "word5.an", 80, 24, 0xFF40D0D0u, 0xFF40D0D0u},
        {kFolder, "word6.an", 80, 24, 0xFFD040D0u, 0xFFD040D0u},
        {kFolder, "word7.an", 80, 24, 0xFF808080u, 0xFF808080u},
    };
    return pictures;
}

// Returns 73 files: Random.png, and for each of the two puzzles of each sex a normal and a grey
// picture plus four files for each of its four pieces. Names are relative to the UI folder, such
// as `PiecesDlg\male\checked\1\4.png`.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PiecesPictureFiles()
{
    using namespace pieces_starter;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    auto png = [&](const std::string& member, uint32_t w, uint32_t h, uint32_t top, uint32_t bottom) {
        // Only carries the size and the two colours to FrontDoorPixels(); the file's name is
        // `member`.
        const SFrontDoorPicture picture{kFolder, "", w, h, top, bottom};
        files.emplace_back(member, PngBytes(w, h, FrontDoorPixels(picture)));
    };
    png("PiecesDlg\\Random.png", kPieceSide, kPieceSide, 0xFFFFFFFFu, 0xFF808080u);
    const uint32_t side = uint32_t(kPieceSide);
    for (int sex = 0; sex < 2; ++sex) {
        const std::string s = std::string(kFolder) + (sex ? "male" : "female") + "\\";
        const std::string maskFolder = std::string(kFolder) + (sex ? "male" : "female") + "\\mask\\";
        for (int n = 1; n <= kStarterPuzzles; ++n) {
            const std::string number = std::to_string(n);
            // Runs from the colour of piece 1 to that of piece 4, so the whole puzzle's picture
            // matches its pieces.
            png(s + "normal\\" + number + ".png", side, side, StarterPieceColour(sex, n, 1), StarterPieceColour(sex, n, 4));
            // Twice the side of a piece, to fill the 2 x 2 square that the pieces cover.
            png(s + "grey\\" + number + ".png", 2 * side, 2 * side, 0xFF707070u, 0xFF505050u);
            for (int k = 1; k <= kStarterPiecesPerPuzzle; ++k) {
                const std::string piece = number + "\\" + std::to_string(k);
                const uint32_t colour = StarterPieceColour(sex, n, k), checked = StarterCheckedPieceColour(sex, n, k);
                png(s + "unchecked\\" + piece + ".png", side, side, colour, colour);
                png(s + "checked\\" + piece + ".png", side, side, checked, checked);
                png(s + "show\\" + piece + ".png", side, side, colour, colour);
                // The mask accepts every pixel, so the whole 120 x 120 square of a piece counts as
                // hit.
                files.emplace_back(maskFolder + piece + ".msk",
                                   HitMaskFor(side, side, [](uint32_t, uint32_t) { return true; }));
            }
        }
    }
    return files;
}

// Each row is a sentence without spaces and two numbers, parted by single spaces and ended by
// CRLF. The first number repeats the count in the sentence. Rows carry no id, so their order
// matters: add new ones at the end.
std::string StarterTaskInfoText()
{
    // Ids 1..8, then 11..
    return "完成3首歌曲 3 1\r\n"
           "与好友跳舞2次 2 1\r\n"
           "获得5次完美判定连击 5 2\r\n"
           "在情侣模式中完成1首歌 1 2\r\n"
           "赠送好友1朵鲜花 1 1\r\n"
           "在社区大厅发言3次 3 1\r\n"
           "完成1次宠物探险 1 2\r\n"
           "参加1次比赛 1 3\r\n"
           "完成困难难度歌曲2首 2 3\r\n";
}

// The layout and pictures go below `UI\`, but the task table stands at the archive's root.
void AddPiecesData(ArchiveWriter& archive)
{
    archive.Add(std::string("UI\\") + kPiecesLayoutMember, PiecesLayout());
    for (const auto& [member, bytes] : PiecesPictureFiles())
        archive.Add("UI\\" + member, bytes);
    archive.Add("taskinfo.txt", StarterTaskInfoText());
}

void WritePiecesFiles(const std::string& folder)
{
    const std::string layout = PiecesLayout();
    WriteLooseUIMember(folder, kPiecesLayoutMember, layout.data(), layout.size());
    for (const auto& [member, bytes] : PiecesPictureFiles())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
    // The tipped labels and buttons name this layout, so it goes out with the dialog.
    const std::string tip = MatchLobbyTipLayout();
    WriteLooseUIMember(folder, kMatchLobbyTipMember, tip.data(), tip.size());
    WriteLoosePictureFolders(folder, PiecesPictures());
    // An output stream creates a file but not its folder, so the folder must exist first.
    std::filesystem::create_directories(folder + "/Datas");
    // Binary mode keeps the table's CRLF as written; text mode on Windows would turn each into CR
    // CR LF.
    std::ofstream(folder + "/Datas/taskinfo.txt", std::ios::binary) << StarterTaskInfoText();
}

} // namespace testsupport
