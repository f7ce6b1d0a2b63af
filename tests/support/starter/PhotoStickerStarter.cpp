#include "support/starter/PhotoStickerStarter.h"

#include <cstdio>
#include <iterator>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/HouseStarter.h"

namespace testsupport {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

namespace photostarter {

constexpr uint32_t kPanelColour = 0xFF3A2448u;
constexpr uint32_t kChatColour = 0xFF201830u;
constexpr uint32_t kButtonTop = 0xFFD070A0u, kButtonBottom = 0xFF803060u;
constexpr uint32_t kCellColour = 0xFF2C3850u;

// Tab captions by tag (the costume categories; 4 and 7..15 stay hidden, 11..15 stand for no
// category).
constexpr const char* kTabCaptions[16] = {"上衣", "裤子", "鞋子", "手持", "眼镜",  "发型",  "表情",  "脸型",
                                          "翅膀", "铃铛", "尾巴", "其他1", "其他2", "其他3", "其他4", "其他5"};

} // namespace photostarter



const std::vector<SPhotoStickerButton>& PhotoStickerButtons()
{
    static const std::vector<SPhotoStickerButton> buttons = {
        {"btn_PosPrev", 20, 384, 80, 24, "上个动作"},
        {"btn_PosNext", 188, 384, 80, 24, "下个动作"},
        {"btn_BGPrev", 300, 384, 96, 24, "上个背景"},
        {"btn_BGNext", 404, 384, 96, 24, "下个背景"},
        {"btn_avt_left", 20, 414, 44, 24, "左移"},
        {"btn_avt_right", 68, 414, 44, 24, "右移"},
        {"btn_avt_up", 116, 414, 44, 24, "上移"},
        {"btn_avt_down", 164, 414, 44, 24, "下移"},
        {"btn_avt_in", 212, 414, 44, 24, "拉近"},
        {"btn_avt_out", 260, 414, 44, 24, "推远"},
        {"btn_avt_Reverse", 316, 414, 60, 24, "镜像"},
        {"btn_Preview", 520, 556, 80, 30, "预览"},
        {"btn_TakePhoto", 608, 556, 80, 30, "拍照"},
        {"btn_exit", 696, 556, 80, 30, "退出"},
    };
    return buttons;
}

uint32_t PhotoStickerBackgroundColour(int index)
{
    if (index == 1)
        return kHousePhotoBackgroundColour;
    // Twenty distinct colours: the hue walks round, the brightness alternates.
    const uint32_t r = uint32_t(60 + (index * 53) % 180), g = uint32_t(60 + (index * 97) % 180),
                   b = uint32_t(60 + (index * 31) % 180);
    return 0xFF000000u | r << 16 | g << 8 | b;
}

namespace photostarter {

// A button's look, one picture per size it is shown at (a control draws its picture at the
// picture's own size).
std::string Face(int w, int h)
{
    return "ps_button_" + std::to_string(w) + "x" + std::to_string(h);
}

constexpr int kFaceSizes[][2] = {{80, 24}, {96, 24}, {44, 24}, {60, 24}, {80, 30}, {62, 22}, {96, 28}, {80, 28}};

// A costume cell's click area lies over the costume the cell shows: its face is a frame of its own
// round a clear middle, so the costume shows through it.
constexpr int kCells = 9;
std::string CellFace(int cell) { return "ps_cell_frame_" + std::to_string(cell); }

} // namespace photostarter

// Controls that share a place are drawn in reverse order of the layout: the first one of a
// window lies on top.
std::string PhotoStickerLayout()
{
    using photostarter::Face;
    LayoutWriter w("Screen", {{"name", "PhotoSticker"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // The preview over the middle, on top; the booth disables the main window while it is shown.
    w.Open("Window", Bg(Box("preview", kPhotoPreviewX, kPhotoPreviewY, kPhotoPreviewW, kPhotoPreviewH), "ps_preview"));
    // 关闭 under the picture, clear of the buttons the window covers.
    w.Leaf("Button", Btn(With(Text(Box("btn_Preview_close", 200, 310, 80, 28), "关闭"), {{"color", "ffffffff"}}), Face(80, 28).c_str()));
    w.Leaf("Label", Box("lbl_Avt_photo", kPhotoPreviewPicX, kPhotoPreviewPicY, 408, 280));
    w.Leaf("Label", Box("lbl_Avt_photo_BG", kPhotoPreviewPicX, kPhotoPreviewPicY, 408, 280));
    w.Close();
    w.Open("Window", Bg(Box("Window", 0, 0, 800, 600), "ps_panel"));
    w.Leaf("Label", With(Text(Box("PhotoTitle", 20, 14, 300, 22), "大头贴拍摄"), {{"color", "ffffffff"}}));
    // The stage: both avatars over the background stretched behind them.
    w.Leaf("AvtShow", Box("Avt_Host", kPhotoStageX, kPhotoStageY, kPhotoStageW / 2, kPhotoStageH));
    w.Leaf("AvtShow", Box("Avt_Partner", kPhotoStageX + kPhotoStageW / 2, kPhotoStageY, kPhotoStageW / 2, kPhotoStageH));
    w.Leaf("Label", Box("lbl_AvtBg", kPhotoStageX, kPhotoStageY, kPhotoStageW, kPhotoStageH));
    for (const SPhotoStickerButton& b : PhotoStickerButtons())
        w.Leaf("Button", Btn(With(Text(Box(b.name, b.x, b.y, b.w, b.h), b.caption), {{"color", "ffffffff"}}), Face(b.w, b.h).c_str()));
    w.Leaf("Label", With(Text(Box("lbl_Pose", 104, 384, 80, 24), ""), {{"color", "ffffffff"}}));
    // The chat under the stage.
    w.Open("Window", Bg(Box("Win_Chat", 20, 446, 480, 144), "ps_chat"));
    w.Leaf("Button", Btn(With(Text(Box("expression1", 376, 76, 96, 28), "表情"), {{"color", "ffffffff"}}), Face(96, 28).c_str()));
    w.Leaf("Button", Btn(With(Text(Box("btn_sendText", 376, 110, 96, 28), "发送"), {{"color", "ffffffff"}}), Face(96, 28).c_str()));
    w.Leaf("EditBox", With(Box("edtbox_Text", 6, 114, 360, 22), {{"limittext", "60"}, {"color", "ffffffff"}}));
    w.Open("TextList", Box("txtlst_ChatList", 6, 4, 360, 106));
    w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
    w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "350"}}).Close();
    w.Close();
    w.Close();
    // The costumes on the right: the tabs, the grid (each cell's click area over its show) and
    // its bar, the chosen background.
    for (int i = 0; i < 16; ++i)
        w.Leaf("CheckBox", Btn(With(Text(Box("btn_" + std::to_string(i), 520 + (i % 4) * 66, 44 + (i / 4) * 26, 62, 22),
                                          photostarter::kTabCaptions[i]),
                                     {{"color", "ffffffff"}, {"value", std::to_string(i)}}),
                                Face(62, 22).c_str()));
    for (int i = 0; i < photostarter::kCells; ++i) {
        const int x = kPhotoCellX + (i % 3) * kPhotoCellStepX, y = kPhotoCellY + (i / 3) * kPhotoCellStepY, cw = kPhotoCellW,
                  ch = kPhotoCellH;
        w.Leaf("Button",
               Btn(With(Box("btn_normal_" + std::to_string(i), x, y, cw, ch), {{"value", std::to_string(i)}}), photostarter::CellFace(i).c_str()));
        w.Leaf("AvtShow", Bg(Box("avt_normal_" + std::to_string(i), x, y, cw, ch), "ps_cell"));
    }
    w.Leaf("ScrollBarV", Box("scl_scroll", 772, 152, 14, 296));
    w.Leaf("Label", With(Text(Box("BgTitle", 520, 456, 120, 18), "当前背景"), {{"color", "ffffffff"}}));
    w.Leaf("Label", Box("lbl_AvtBg_chose", 520, 476, 102, 70));
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& PhotoStickerPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list = {
            {"PhotoSticker\\", "ps_panel", 800, 600, photostarter::kPanelColour, photostarter::kPanelColour},
            {"PhotoSticker\\", "ps_preview", uint32_t(kPhotoPreviewW), uint32_t(kPhotoPreviewH), photostarter::kChatColour,
             photostarter::kChatColour},
            {"PhotoSticker\\", "ps_chat", 480, 144, photostarter::kChatColour, photostarter::kChatColour},
            {"PhotoSticker\\", "ps_cell", 80, 96, photostarter::kCellColour, photostarter::kCellColour},
        };
        // The names must outlive the list: kept in a static store.
        static std::vector<std::string> names;
        for (const auto& size : photostarter::kFaceSizes)
            names.push_back(photostarter::Face(size[0], size[1]));
        for (int i = 0; i < photostarter::kCells; ++i)
            names.push_back(photostarter::CellFace(i));
        for (size_t i = 0; i < std::size(photostarter::kFaceSizes); ++i)
            list.push_back({"PhotoSticker\\", names[i].c_str(), uint32_t(photostarter::kFaceSizes[i][0]),
                            uint32_t(photostarter::kFaceSizes[i][1]), photostarter::kButtonTop, photostarter::kButtonBottom});
        // The cells' frames: a clear top colour gives a frame round a clear middle.
        for (size_t i = std::size(photostarter::kFaceSizes); i < names.size(); ++i)
            list.push_back({"PhotoSticker\\", names[i].c_str(), uint32_t(kPhotoCellW), uint32_t(kPhotoCellH), 0, kPhotoCellFrameColour});
        return list;
    }();
    return pictures;
}

void AddPhotoStickerBackgrounds(ArchiveWriter& archive)
{
    for (int i = 0; i < 20; ++i) {
        if (i == 1)
            continue;
        char member[48];
        std::snprintf(member, sizeof member, "UI\\PhotoSticker\\PS_BG_%d.png", i);
        archive.Add(member, PngBytes(408, 280, std::vector<uint32_t>(size_t(408) * 280, PhotoStickerBackgroundColour(i))));
    }
}

} // namespace testsupport
