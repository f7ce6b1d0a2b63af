#include "support/starter/StatisLayouts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/MadeOnce.h"
#include "support/files/UIPicWriter.h"

namespace testsupport {

namespace {
using layout::Box;
using layout::With;

std::string Str(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint32_t> Block(uint32_t w, uint32_t h, uint32_t colour)
{
    std::vector<uint32_t> px(size_t(w) * h, colour);
    for (uint32_t x = 0; x < w; ++x)
        px[x] = 0xFFFFFFFFu;
    return px;
}

struct SPicture {
    const char* name;
    uint32_t w, h, colour;
};
const SPicture kPictures[] = {
    {"statis_panel", 800, 600, 0xFF101828u}, {"statis_row", 680, 44, kStatisRowColour},
    {"statis_win", kStatisWinW, kStatisWinH, kStatisWinColour}, {"statis_lose", kStatisWinW, kStatisWinH, 0xFF6060A0u},
    {"statis_button", 80, 28, 0xFF3080C0u}, {"statis_dialog", 300, 150, 0xFF283850u},
    {"statis_gift", kStatisGiftW, 18, 0xFFC04050u}, {"statis_small", 30, 20, 0xFF3080C0u},
};

// The count columns of a row, in order. The first style judges perfect, cool, bad and miss (its
// dialog fills good only in the move-up, key style 3: that column stands after the combo without
// a heading of its own, so that a plain song shows no empty column); the second style judges a
// great between perfect and cool.
const std::vector<const char*>& StatisCountColumns(EStatisLayout kind)
{
    static const std::vector<const char*> first = {"perfect", "cool", "bad", "miss", "combo"};
    static const std::vector<const char*> second = {"perfect", "great", "cool", "bad", "miss", "combo"};
    return kind == EStatisLayout::kSecondStyle ? second : first;
}

int StatisCountColumnX(int column)
{
    return kStatisCountX + column * (kStatisCountW + 2);
}

const char* CountHeading(std::string_view count)
{
    static const std::pair<std::string_view, const char*> headings[] = {
        {"perfect", "完美"}, {"great", "优秀"}, {"cool", "不错"}, {"bad", "差"}, {"miss", "失误"}, {"combo", "连击"}};
    for (const auto& [name, text] : headings)
        if (name == count)
            return text;
    return "";
}

// One results row, 680 wide: place, marks, name, then a column each for the counts, the score, the
// hit rate (or the move-up's hits and its all-combo mark, or the companion's score) and the
// grade; the gift buttons at the end. Labels that stand for one another in some mode share a
// place, nothing else does: where two groups take turns (the hit rate and the all-combo mark, the
// red packets and the festive gifts) each group has a window of its own over the same box.
void Row(LayoutWriter& w, int n, EStatisLayout kind)
{
    const std::string s = std::to_string(n);
    const LayoutAttrs white = {{"color", "0xFFFFFFFF"}};
    w.Open("Window", With(Box("Rank" + s, kStatisRowX, StatisRowY(n), 680, 44), {{"background", "statis_row"}}));
    for (int f = 0; f < 4; ++f)
        w.Leaf("Label", Box("FriendValue" + s + std::to_string(f), 2 + f * 6, 2, 5, 5));
    w.Leaf("Label", Box("rank" + s, 8, 10, 30, 24));
    w.Leaf("Label", Box("levelup" + s, 8, 10, 30, 24));
    w.Leaf("Label", Box("Star" + s, 40, 10, 10, 10));
    w.Leaf("Label", Box("pad" + s, 52, 10, 10, 10));
    w.Leaf("Label", With(Box("nick" + s, 64, 10, kStatisCountX - 68, 24), white));
    w.Leaf("Label", Box("magic" + s, 0, 0, 1, 1));
    if (kind != EStatisLayout::kStage) {
        const std::vector<const char*>& counts = StatisCountColumns(kind);
        for (size_t i = 0; i < counts.size(); ++i)
            w.Leaf("Label", With(Box(counts[i] + s, StatisCountColumnX(int(i)), 10, kStatisCountW, 24), white));
        // The second style's great and the first style's move-up good stand for one another.
        const int good = kind == EStatisLayout::kSecondStyle ? 1 : int(counts.size());
        for (const char* c : {"great", "good"})
            if (std::find(counts.begin(), counts.end(), std::string_view(c)) == counts.end())
                w.Leaf("Label", With(Box(c + s, StatisCountColumnX(good), 10, kStatisCountW, 24), white));
        w.Leaf("Label", With(Box("score" + s, kStatisScoreX, 10, kStatisScoreW, 24), white));
        if (kind == EStatisLayout::kSecondStyle) {
            w.Leaf("Label", With(Box("petscore" + s, kStatisHitX, 10, kStatisHitW, 24), white));
        } else {
            w.Leaf("Label", Box("petscore" + s, 0, 0, 1, 1));
            w.Open("Window", Box("HitRate" + s, kStatisHitX, 10, kStatisHitW, 24));
            w.Leaf("Label", With(Box("hit" + s, 0, 0, kStatisHitW, 24), white));
            w.Leaf("Label", With(Box("hitint" + s, 0, 0, 28, 24), white));
            w.Leaf("Label", With(Box("dot" + s, 28, 0, 6, 24), {{"labeltext", "."}, {"color", "0xFFFFFFFF"}}));
            w.Leaf("Label", With(Box("hitdeci" + s, 34, 0, 20, 24), white));
            w.Leaf("Label", With(Box("percent" + s, 54, 0, 10, 24), {{"labeltext", "%"}, {"color", "0xFFFFFFFF"}}));
            w.Close();
            w.Open("Window", Box("AllComboMark" + s, kStatisHitX, 10, kStatisHitW, 24));
            w.Leaf("Label", With(Box("AllCombo" + s, 0, 0, kStatisHitW, 24), {{"labeltext", "全连击"}, {"color", "0xFFFFE060"}}));
            w.Close();
        }
    }
    w.Leaf("Label", Box("level" + s, kStatisLevelX - kStatisRowX, 10, int(kStatisGradeW), int(kStatisGradeH)));
    // The red packets of the spring festival and the valentine's gifts, one pair at a time.
    const char* gifts[][3] = {{"RedBags", "redbaoS", "小红包"}, {"RedBags", "redbaoB", "大红包"},
                              {"Gifts", "GiftRose", "玫瑰"}, {"Gifts", "GiftChocolate", "巧克力"}};
    for (int pair = 0; pair < 2; ++pair) {
        w.Open("Window", Box(gifts[pair * 2][0] + s, kStatisGiftX, 2, kStatisGiftW, 40));
        for (int i = 0; i < 2; ++i) {
            const auto& g = gifts[pair * 2 + i];
            w.Leaf("Button", With(Box(g[1] + s, 0, i * 20, kStatisGiftW, 18),
                                  {{"bgnormal", "statis_gift"}, {"labeltext", g[2]}}));
        }
        w.Close();
    }
    w.Leaf("Window", Box("PlayerHead" + s, 0, 0, 1, 1));
    w.Open("Effects");
    w.Leaf("AlphaBlend", {{"name", "tranwinRank" + s}, {"start_alpha_rate", "0"}, {"end_alpha_rate", "1"},
                          {"elapse", "50"}, {"period", "300"}});
    w.Close();
    w.Close();
}

// The column headings over the first row, in the row's columns.
void Headings(LayoutWriter& w, EStatisLayout kind)
{
    const int y = StatisRowY(1) - 22;
    auto heading = [&w, y](const char* name, const char* text, int x, int width) {
        w.Leaf("Label", With(Box(name, kStatisRowX + x, y, width, 18), {{"labeltext", text}, {"color", "0xFFC0D0F0"}}));
    };
    heading("HeadRank", "名次", 4, 34);
    heading("HeadNick", "昵称", 64, kStatisCountX - 68);
    if (kind == EStatisLayout::kStage) {
        heading("HeadPass", "过关", kStatisCountX, 5 * (kStatisPassSide + 1) + 30);
    } else {
        const std::vector<const char*>& counts = StatisCountColumns(kind);
        for (size_t i = 0; i < counts.size(); ++i)
            heading(("HeadCount" + std::to_string(i)).c_str(), CountHeading(counts[i]), StatisCountColumnX(int(i)), kStatisCountW);
        heading("HeadScore", "分数", kStatisScoreX, kStatisScoreW);
        if (kind != EStatisLayout::kSecondStyle)
            heading("HeadHit", "命中率", kStatisHitX, kStatisHitW);
    }
    // The second style's rows show no grade: its dialog hides their grade pictures.
    if (kind != EStatisLayout::kSecondStyle)
        heading("HeadLevel", "评价", kStatisLevelX - kStatisRowX, int(kStatisGradeW));
}
} // namespace

int StatisRowY(int n)
{
    return 90 + (n - 1) * 56;
}

uint32_t StatisStripColour(bool pass, int frame)
{
    // Passed marks green, not-passed grey, award frames by stage in warm hues.
    if (pass)
        return frame < 6 ? 0xFF20C040u : 0xFF606060u;
    return 0xFF000000u | (uint32_t(200 + frame * 5) << 16) | (uint32_t(40 + frame * 20) << 8) | 0x20u;
}

uint32_t StagePortraitColour(int frame)
{
    static const uint32_t colours[kStagePortraitFrames] = {0xFFE040A0u, 0xFF4080E0u, 0xFF40C0C0u,
                                                           0xFFC0C040u, 0xFF80E040u, 0xFFE08040u};
    return colours[frame >= 0 && frame < kStagePortraitFrames ? frame : 0];
}

uint32_t StatisGradeColour(int frame)
{
    // Distinct hues: red rises with the frame, blue falls.
    return 0xFF000000u | (uint32_t(40 + frame * 10) << 16) | (0x60u << 8) | uint32_t(240 - frame * 10);
}

std::string StatisticLayout(EStatisLayout kind)
{
    LayoutWriter w("Screen", {{"name", "QelStatistic"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", With(Box("StatisWin", 0, 0, 800, 600), {{"background", "statis_panel"}}));
    // The dialog never names the song here: the label stays empty and out of the way.
    w.Leaf("Label", Box("songname", 0, 0, 1, 1));
    w.Leaf("Label", With(Box("ResultsTitle", 60, 20, 200, 24), {{"labeltext", "本局成绩"}, {"color", "0xFFFFFFFF"}}));
    w.Leaf("Label", Box("songlevel", 360, 20, 60, 24));
    w.Leaf("Label", Box("songspeed", 420, 20, 60, 24));
    w.Leaf("Label", With(Box("bestscore", 500, 20, 100, 24), {{"color", "0xFFFFFFFF"}}));
    w.Leaf("Label", Box("statis_heart", 620, 20, 20, 20));
    // The stage rows' marks come first, so that they lie over the rows.
    if (kind == EStatisLayout::kStage)
        for (int row = 1; row <= 5; ++row)
            for (int mark = 0; mark < 5; ++mark)
                w.Leaf("Label", Box("pass" + std::to_string(row) + "_" + std::to_string(mark),
                                    kStatisPassX + mark * (kStatisPassSide + 1), StatisRowY(row) + 4,
                                    kStatisPassSide, kStatisPassSide));
    Headings(w, kind);
    for (int n = 1; n <= 6; ++n)
        Row(w, n, kind);
    // What the player earned, each number under its caption.
    const char* numbers[][2] = {{"G1", "G币"},  {"G2", "G币加成"},     {"G", "G币合计"},
                                {"exp", "经验值"}, {"expadd", "经验加成"}, {"expall", "经验合计"}};
    int x = 60;
    for (const auto& n : numbers) {
        w.Leaf("Label", With(Box(std::string("Head") + n[0], x, 418, 60, 18), {{"labeltext", n[1]}, {"color", "0xFFC0D0F0"}}));
        w.Leaf("Label", With(Box(n[0], x, 440, 60, 24), {{"color", "0xFFFFFFFF"}}));
        x += 70;
    }
    // The win and lose pictures pulse in from their own boxes, each with its word.
    const char* outcomes[][5] = {{"YouWin", "statis_win", "scalewin", "胜利", "0xFF302000"},
                                 {"YouLose", "statis_lose", "scalelose", "失败", "0xFFFFFFFF"}};
    for (const auto& o : outcomes) {
        w.Open("Window", Box(std::string(o[0]) + "Box", kStatisWinX, kStatisWinY, kStatisWinW, kStatisWinH));
        w.Leaf("Label", With(Box(o[0], 0, 0, kStatisWinW, kStatisWinH),
                             {{"background", o[1]}, {"labeltext", o[3]}, {"color", o[4]}, {"align", "center"}}));
        w.Open("Effects");
        w.Leaf("Scale", {{"name", o[2]}, {"start_ratex", "1.5"}, {"start_ratey", "1.5"}, {"end_ratex", "1"},
                         {"end_ratey", "1"}, {"elapse", "50"}, {"period", "300"}});
        w.Close();
        w.Close();
    }
    for (const char* g : {"growvalue", "growvalue1", "growvalue2"})
        w.Leaf("Label", Box(g, 520, 440, 40, 20));
    w.Leaf("Button", With(Box("ok", 680, 540, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "OK"}}));
    w.Leaf("Button", With(Box("continute", 590, 540, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "继续"}}));
    w.Leaf("Button", With(Box("saverecord", 500, 540, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "保存录像"}}));
    w.Leaf("Label", Box("LogoOfBoss", 10, 10, 20, 20));
    // The free-mode bonus: the two blinking marks and the players past the first.
    int bonusX = 560;
    for (const char* n : {"eftExp", "FM_Exp", "eftG", "FM_G"}) {
        w.Leaf("NumLabel", With(Box(n, bonusX, 470, 36, 20), {{"number", "0"}, {"labelnum", "0"}, {"diginame", "statis_button"}}));
        bonusX += 40;
    }
    for (const char* n : {"Noticeact1", "Noticeact2", "Noticeact3", "NoticeJar", "NoticeJarIcon"})
        w.Leaf("Label", Box(n, 10, 560, 40, 20));
    for (const char* n : {"acctimes", "gametimes", "actname", "meili", "cishu", "jiazurongyu", "LB_Exp", "LB_Honor", "LB_Bedge"})
        w.Leaf("Label", Box(n, 100, 560, 40, 20));
    w.Leaf("Label", Box("timer", 700, 60, 40, 20));
    w.Leaf("Label", Box("timerWord", 740, 60, 40, 20));
    // The countdown shows one digit at a time, each in its own window over the same place.
    for (int i = 0; i <= 7; ++i) {
        w.Open("Window", Box("counterBox" + std::to_string(i), 720, 60, 20, 20));
        w.Leaf("Label", With(Box("counter" + std::to_string(i), 0, 0, 20, 20), {{"labeltext", std::to_string(i)}}));
        w.Close();
    }
    for (const char* n : {"EquippedRedBag", "HadRedBagNotice", "RedBagNum", "FatRedBagNum", "HadFatRedBagNotice",
                          "NotHadRedBagNotice", "ValentineNoticeNoGift", "ValentineNoticeHadGift"})
        w.Leaf("Label", Box(n, 20, 520, 60, 20));
    w.Open("Window", Box("MissionDlg", 200, 200, 400, 120));
    for (const char* n : {"Mission0", "Mission1", "Notice0", "Notice1"})
        w.Leaf("Label", Box(n, 10, 10, 380, 24));
    w.Close();
    w.Open("Window", With(Box("GetEmblem", 250, 200, 300, 150), {{"background", "statis_dialog"}}));
    w.Leaf("Label", Box("emblemlabel", 10, 10, 280, 24));
    w.Leaf("Label", Box("emblemshow", 10, 40, 64, 64));
    w.Leaf("Label", Box("emblemnum", 90, 60, 60, 24));
    w.Leaf("Button", With(Box("emblemok", 110, 110, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "确定"}}));
    w.Close();
    w.Open("Window", With(Box("win_lingqu", 250, 200, 300, 150), {{"background", "statis_dialog"}}));
    w.Leaf("Label", Box("bai", 10, 10, 100, 24));
    w.Leaf("Label", Box("hua", 10, 40, 100, 24));
    w.Leaf("Label", Box("hqian", 10, 70, 100, 24));
    w.Leaf("Button", With(Box("close", 110, 110, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "关闭"}}));
    w.Close();
    if (kind != EStatisLayout::kSecondStyle) {
        // The gift form: the gift, how many (up and down beside the count), send or cancel, and
        // the close button in the form's corner.
        w.Open("Window", With(Box("WinSendDlg", 250, 200, 300, 150), {{"background", "statis_dialog"}}));
        w.Leaf("Label", Box("WinSendDlg:Gift", 20, 30, 40, 40));
        w.Leaf("Label", With(Box("WinSendDlg:Number", 80, 38, 60, 24), {{"labeltext", "1"}, {"color", "0xFFFFFFFF"}}));
        const struct {
            const char* name;
            const char* text;
            int x, y, w, h;
        } buttons[] = {{"WinSendDlg:Up", "+", 150, 30, 30, 20},          {"WinSendDlg:Down", "-", 150, 54, 30, 20},
                       {"WinSendDlg:Enter", "赠送", 50, 110, 80, 28},   {"WinSendDlg:Cancel", "取消", 170, 110, 80, 28},
                       {"WinSendDlg:Close", "X", 266, 4, 30, 20}};
        for (const auto& b : buttons)
            w.Leaf("Button", With(Box(b.name, b.x, b.y, b.w, b.h),
                                  {{"bgnormal", b.w == 30 ? "statis_small" : "statis_button"}, {"labeltext", b.text}}));
        w.Close();
    }
    if (kind == EStatisLayout::kMatch) {
        const char* panels[][2] = {{"GetItem", "matchitem"}, {"GetItemPiece", "itempiece"}, {"GetLibao", "libao"}};
        for (const auto& p : panels) {
            w.Open("Window", Box(p[0], 300, 250, 200, 100));
            w.Leaf("Label", Box(p[1], 10, 10, 64, 64));
            w.Close();
        }
    } else if (kind == EStatisLayout::kStage) {
        // Where the gift form stands: the two never show together.
        // The window itself has no picture: the dialog waits for its picture's animation to end.
        w.Open("Window", Box("stage_win", 250, 200, 300, 150));
        w.Leaf("Label", Box("stage_time", 10, 10, 280, 24));
        w.Leaf("Label", Box("stage_title", 10, 40, 280, 24));
        w.Leaf("Button", With(Box("stage_over", 20, 100, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "结束"}}));
        w.Leaf("Button", With(Box("stage_continute", 200, 100, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "继续"}}));
        w.Leaf("Label", With(Box("stage_panel", 0, 0, 300, 150), {{"background", "statis_dialog"}}));
        w.Close();
        w.Leaf("Label", Box("NPCRank", 0, 0, 10, 10));
        // The stage results: the award panel, the final table behind the rows with each row's
        // five stage marks, the confirm buttons.
        w.Leaf("Label", With(Box("StageItem", 260, 50, 280, 24), {{"color", "0xFFFFFFFF"}}));
        w.Leaf("Label", Box("StageItemPic", 260, 80, kStatisAwardSide, kStatisAwardSide));
        w.Leaf("Label", Box("StageItemPic1", 320, 80, kStatisAwardSide, kStatisAwardSide));
        w.Open("Window", Box("GetItem", 380, 80, 80, 80));
        w.Leaf("AvtShow", Box("AvtMatchItem", 8, 8, 64, 64));
        w.Close();
        w.Leaf("Button", With(Box("ItemOK", 470, 100, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "领取"}}));
        w.Leaf("Button", With(Box("stage_OK", 590, 500, 80, 28), {{"bgnormal", "statis_button"}, {"labeltext", "确定"}}));
        w.Leaf("Window", Box("statictable", 40, 80, 720, 300));
        for (int i = 0; i <= 9; ++i)
            w.Leaf("Label", Box("MyGetItem" + std::to_string(i), 20 + i * 20, 570, 16, 16));
    }
    w.Close();
    w.Close();
    return w.Str();
}

static std::vector<std::pair<std::string, std::string>> MakeStatisFiles()
{
    std::vector<std::pair<std::string, std::string>> files;
    const std::string folder = kStatisFolder;
    files.push_back({folder + "QelStatistic.xml", StatisticLayout(EStatisLayout::kPlain)});
    files.push_back({"MatchStatis\\QelStatistic.xml", StatisticLayout(EStatisLayout::kMatch)});
    files.push_back({"MatchStatisStage\\QelStatisticStage.xml", StatisticLayout(EStatisLayout::kStage)});
    // The other modes show the plain rows until they get layouts of their own.
    for (const char* other : {"MatchStatis\\QelItemStatistic.xml", "MatchStatis\\QelShowTimeStatistic.xml",
                              "Statis\\ShowTimeStatistic\\QelShowTimeStatistic.xml",
                              "Statis\\ItemStatistic\\QelItemStatistic.xml",
                              "Statis\\MoveUpStatistic\\QelMoveUpStatistic.xml",
                              "Statis\\PetStatistic\\QelPetStatistic.xml",
                              "Statis\\plimoStatistic\\QelplimoStatistic.xml",
                              "Statis\\StatisticDegree\\QelStatisticDegree.xml",
                              "Statis\\StatisticHunter\\QelStatisticMonster.xml"})
        files.push_back({other, StatisticLayout(EStatisLayout::kPlain)});
    for (const char* secondStyle : {"Statis\\Statistic_VZ\\QelStatistic_VZ.xml", "Statis\\Statistic_VZ_Pet\\QelStatistic_VZ_Pet.xml"})
        files.push_back({secondStyle, StatisticLayout(EStatisLayout::kSecondStyle)});
    // A results dialog takes its pictures from its own layout's folder: every folder has the same
    // pictures under its own names (without them a mode's results would be numbers on black, with
    // no OK to be seen).
    std::vector<std::string> pictureFolders = {folder, "MatchStatis\\", "MatchStatisStage\\"};
    for (const auto& file : files) {
        const std::string layoutFolder = file.first.substr(0, file.first.rfind('\\') + 1);
        if (std::find(pictureFolders.begin(), pictureFolders.end(), layoutFolder) == pictureFolders.end())
            pictureFolders.push_back(layoutFolder);
    }
    for (const std::string& pictureFolder : pictureFolders) {
        std::string prefix = pictureFolder;
        for (char& c : prefix)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        std::vector<std::string> textures;
        std::vector<UIPicEntry> pictures;
        for (const SPicture& p : kPictures) {
            pictures.push_back({prefix + p.name, {{uint32_t(textures.size()), 0, 0, int32_t(p.w), int32_t(p.h), 1}}});
            textures.push_back(pictureFolder + p.name + ".png");
            files.push_back({pictureFolder + p.name + ".png", Str(PngBytes(p.w, p.h, Block(p.w, p.h, p.colour)))});
        }
        files.push_back({pictureFolder + "pid.dat", Str(UIPidBytes(textures))});
        files.push_back({pictureFolder + "ani.dat", Str(UIAniBytes(pictures))});
        files.push_back({pictureFolder + "ann.dat", Str(UIAnnBytes(pictures))});
    }
    // The grade frames, which the plain results show by hit rate; the second style's dialogs take
    // their layout folder's frames too (and show none).
    for (const std::string& gradeFolder : {folder, std::string("Statis\\Statistic_VZ\\"), std::string("Statis\\Statistic_VZ_Pet\\")}) {
        std::string strip;
        for (int f = 0; f < kStatisGradeFrames; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "Level%02d.png", f);
            strip += std::string(name) + "\r\n";
            files.push_back({gradeFolder + name, Str(PngBytes(kStatisGradeW, kStatisGradeH,
                                                              Block(kStatisGradeW, kStatisGradeH, StatisGradeColour(f))))});
        }
        files.push_back({gradeFolder + "Level.an", strip});
    }
    const struct {
        const char* folder;
        const char* name;
        uint32_t colour;
    } anims[] = {
        {"Statis\\Public\\", "PinkBalloon", 0xFFF080C0u},
        {"Statis\\Public\\", "RedBalloon", 0xFFE02020u},
        {"Statis\\Public\\", "VioletBalloon", 0xFF8030C0u},
        {"Statis\\ValentineSendDlg\\", "WhiteChocolate", 0xFFF0E8D0u},
        {"Statis\\ValentineSendDlg\\", "DarkChocolate", 0xFF402010u},
    };
    // The stage results' marks (frames 0-5 passed, 6-11 not) and the five stages' two award
    // frames each.
    const struct {
        const char* folder;
        const char* name;
        int frames;
        uint32_t side;
    } strips[] = {{"MatchStatisStage\\", "pass", 12, kStatisPassSide},
                  {"GamePlay\\PlayMatchStage\\", "award", 10, kStatisAwardSide},
                  {"GamePlay\\PlayMatchStage\\", "touxiang", kStagePortraitFrames, kStagePortraitSide},
                  {"GamePlay\\PlayMatchStage\\", "normalmove", 2, kStatisAwardSide}};
    for (const auto& st : strips) {
        std::string list;
        for (int f = 0; f < st.frames; ++f) {
            const std::string png = std::string(st.name) + std::to_string(f) + ".png";
            list += png + "\r\n";
            files.push_back({std::string(st.folder) + png,
                             Str(PngBytes(st.side, st.side,
                                          Block(st.side, st.side,
                                                st.name[0] == 't' ? StagePortraitColour(f)
                                                                  : StatisStripColour(st.name[0] == 'p', f))))});
        }
        files.push_back({std::string(st.folder) + st.name + ".an", list});
    }
    for (const auto& a : anims) {
        files.push_back({std::string(a.folder) + a.name + "0.png", Str(PngBytes(32, 32, Block(32, 32, a.colour)))});
        files.push_back({std::string(a.folder) + a.name + ".an", std::string(a.name) + "0.png\r\n"});
    }
    return files;
}

std::vector<std::pair<std::string, std::string>> StatisFiles()
{
    return MadeOnce<MakeStatisFiles>();
}

void WriteStatisFiles(const std::string& folder)
{
    for (const auto& [member, bytes] : StatisFiles()) {
        std::string path = folder + "/Datas/UI/" + member;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

} // namespace testsupport
