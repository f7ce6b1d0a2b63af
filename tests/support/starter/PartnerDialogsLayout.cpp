/*
 * Builds the XML text of two partner team dialogs and the flat pictures they show, and packs both
 * as archive members. The file-local helpers each write one control through a LayoutWriter, which
 * nests whatever is written between an Open and its Close. PartnerDialogsFiles joins the two
 * layouts to the generated pictures. The constants at the top feed the layout, the picture sizes
 * and the two box functions alike, so moving or resizing the page or its columns through them
 * keeps all three in step.
 */
#include "support/starter/PartnerDialogsLayout.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/GameplayPictures.h"

namespace testsupport {

namespace {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// The team page's window on the screen. Controls inside it are placed relative to it, so the
// layout uses kColumnX and kColumnY as they are, while PartnerColumnBox has to add kX and kY.
constexpr int kX = 120, kY = 60, kW = 560, kH = 460;
constexpr int kColumnX = 20, kColumnY = 250, kColumnW = 170, kColumnH = 150, kColumnGap = 10;

std::string PtName(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

void PtLabel(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text = "")
{
    // White text, to be read on the dark panel; the buttons and edit boxes below use a dark text
    // colour on their light pictures.
    w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
}

// `picture` has the button's size: a picture is drawn at its own size.
void PtButton(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text,
              const char* picture = "pt_button.an")
{
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, height), text), {{"color", "ff202020"}}), picture));
}

void PtEdit(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Leaf("EditBox", With(Bg(Box(name, x, y, width, height), "pt_edit.an"), {{"limittext", "16"}, {"color", "ff202020"}}));
}

} // namespace

SPartnerBox PartnerInfoPanelBox()
{
    return {kX, kY, kW, kH};
}

// Gives screen coordinates for columns 0 to 2; the index isn't checked. Column 1 starts at x = 120
// + 20 + 1 * (170 + 10) = 320 and y = 60 + 250 = 310, and is 170 by 150.
SPartnerBox PartnerColumnBox(int column)
{
    return {kX + kColumnX + column * (kColumnW + kColumnGap), kY + kColumnY, kColumnW, kColumnH};
}

std::string PartnerDlgLayout()
{
    LayoutWriter w("Screen", {{"name", "PartnerDlg"}});
    w.Open("Window", Bg(Box("WinMainEffect", 250, 200, 300, 160), "pt_panel.an"));
    PtLabel(w, "caption", 20, 10, 200, 22, "创建搭档队伍");
    PtLabel(w, "name_caption", 20, 50, 80, 22, "队伍名称");
    PtEdit(w, "group_name", 100, 50, 180, 22);
    PtButton(w, "check_name", 20, 110, 80, 28, "检查");
    PtButton(w, "create_group", 110, 110, 80, 28, "创建");
    PtButton(w, "close", 200, 110, 80, 28, "关闭");
    w.Close();
    return w.Str();
}

std::string PartnerInfoDlgLayout()
{
    LayoutWriter w("Screen", {{"name", "PartnerInfoDlg"}});
    // This outer window has no picture of its own. The page's panel comes from win_partner_info,
    // which fills it from corner to corner.
    w.Open("Window", Box("WinMainEffect", kX, kY, kW, kH));
    // The invitation window and its friend list lie over the page (earlier children are drawn
    // later).
    w.Open("Window", Bg(Box("win_invite", 150, 120, 260, 150), "pt_window.an"));
    PtEdit(w, "friend_name", 20, 20, 160, 22);
    PtButton(w, "friend", 190, 20, 50, 22, "好友", "pt_button_small.an");
    PtButton(w, "invite_ok", 40, 100, 80, 28, "邀请", "pt_button_window.an");
    PtButton(w, "invite_cancel", 140, 100, 80, 28, "取消", "pt_button_window.an");
    w.Open("Window", Bg(Box("win_friend_lst", 20, 44, 160, 50), "pt_list.an"));
    w.Open("ReportList", With(Box("friend_list", 2, 2, 156, 46), {{"height", "16"}}));
    w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "150"}, {"color", "ff7a000e"}}).Close();
    // The three closes end the friend list, its window and the invitation window, in that order.
    // With one fewer, the page's window would be written as a child of the invitation.
    w.Close();
    w.Close();
    w.Close();
    w.Open("Window", Bg(Box("win_partner_info", 0, 0, kW, kH), "pt_panel.an"));
    PtLabel(w, "lbl0", 20, 10, 200, 22);
    PtLabel(w, "lbl1", 240, 10, 80, 22);
    // Ten stars, lbl2 to lbl11, stand 20 apart and are 18 wide, so a gap of 2 stays between them.
    // The last one starts at x = 330 + 9 * 20 = 510.
    for (int s = 0; s < 10; ++s)
        w.Leaf("Label", Bg(Box(PtName("lbl", 2 + s), 330 + s * 20, 12, 18, 18), "pt_star.an"));
    PtLabel(w, "lbl12", 20, 40, 120, 22);
    PtLabel(w, "lbl13", 150, 40, 120, 22);
    w.Leaf("AvtShow", Box("avt_show", 20, 70, 260, 170));
    PtLabel(w, "lbl14", 290, 80, 130, 40);
    PtLabel(w, "lbl15", 420, 80, 130, 40);
    w.Leaf("Label", Box("levelEmblem", 290, 125, 40, 20));
    w.Leaf("Label", Box("levelEmblemMember", 420, 125, 40, 20));
    PtLabel(w, "lbl16", 290, 160, 100, 22);
    PtLabel(w, "lbl17", 420, 160, 100, 22);
    // One pass for each prize column. The columns start at x = 20, 200 and 380 inside the page,
    // and the last ends at 550, within the page's width of 560.
    for (int j = 0; j < 3; ++j) {
        const int x = kColumnX + j * (kColumnW + kColumnGap);
        // The column's button lies over its texts (earlier children are drawn later) and is
        // clear: a click anywhere on the column selects it. Each column's has a face of its own.
        w.Leaf("Button", Btn(Box(PtName("btn_tip", j), x, kColumnY, kColumnW, kColumnH), ("pt_clear" + std::to_string(j) + ".an").c_str()));
        PtLabel(w, PtName("title", j), x + 4, kColumnY + 2, 100, 18);
        // The description lines count from 1, giving tip0_1 to tip0_5 in the first column. They
        // start 16 to 72 below the column's top, and the last ends at 86, just above the caption
        // at 90.
        for (int t = 1; t < 6; ++t)
            PtLabel(w, "tip" + std::to_string(j) + "_" + std::to_string(t), x + 4, kColumnY + 2 + t * 14, 80, 14);
        PtLabel(w, PtName("caption", j), x + 4, kColumnY + 90, 120, 16);
        w.Leaf("Label", Box(PtName("need", j), x + 130, kColumnY + 90, 24, 24));
        w.Leaf("AvtShow", Box(PtName("eft", j), x + 90, kColumnY + 20, 76, 66));
        w.Leaf("Label", Bg(Box(PtName("lbl", 18 + j), x + 60, kColumnY + 40, 50, 20), "pt_lock.an"));
        // Three pairs of a 24 by 24 picture label and a text label to its right. The numbers run
        // on across the columns: j = 1 and s = 2 give lbl26 for the picture and lbl35 for its
        // text.
        for (int s = 0; s < 3; ++s) {
            w.Leaf("Label", Box(PtName("lbl", 21 + j * 3 + s), x + 4 + s * 55, kColumnY + 112, 24, 24));
            PtLabel(w, PtName("lbl", 30 + j * 3 + s), x + 28 + s * 55, kColumnY + 116, 30, 18);
        }
        w.Leaf("Label", Bg(Box(PtName("lbl", 40 + j), x, kColumnY + kColumnH - 6, kColumnW, 6), "pt_mark.an"));
        // The column's background has to be its last child here. Since earlier children are drawn
        // later, it would cover the column's texts and pictures if it were written before them.
        w.Leaf("Label", Bg(Box(PtName("blackbg", j), x, kColumnY, kColumnW, kColumnH), "pt_column.an"));
    }
    // The position in this array is the number in the button's name, so btn0 is close and btn10 is
    // exchange. Inserting or reordering a text moves it to another button.
    const char* buttons[] = {"关闭", "报名", "取消报名", "移交队长", "解散", "离开", "邀请", "踢除", "<", ">", "兑换"};
    // Six buttons stand on the first row and five on the second. Button 10 lands at x = 20 + 4 *
    // 88 = 372 and y = 405 + 26 = 431, and ends at 455, inside the page's height of 460.
    for (int n = 0; n < 11; ++n)
        PtButton(w, PtName("btn", n), 20 + (n % 6) * 88, 405 + (n / 6) * 26, 84, 24, buttons[n]);
    w.Close();
    w.Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> PartnerDialogsFiles()
{
    // Each picture has the size of the controls that show it.
    const std::vector<SGameplayPicture> pictures = {
        {"Partner\\PartnerDlg\\", "pt_panel.an", 300, 160, 1, kPartnerPanelColour},
        {"Partner\\PartnerDlg\\", "pt_button.an", 80, 28, 1, 0xFFC0A060u},
        {"Partner\\PartnerDlg\\", "pt_edit.an", 180, 22, 1, 0xFFF4F6FAu},
        {"Partner\\PartnerInfoDlg\\", "pt_panel.an", uint32_t(kW), uint32_t(kH), 1, kPartnerPanelColour},
        {"Partner\\PartnerInfoDlg\\", "pt_button.an", 84, 24, 1, 0xFFC0A060u},
        {"Partner\\PartnerInfoDlg\\", "pt_button_small.an", 50, 22, 1, 0xFFC0A060u},
        {"Partner\\PartnerInfoDlg\\", "pt_button_window.an", 80, 28, 1, 0xFFC0A060u},
        {"Partner\\PartnerInfoDlg\\", "pt_window.an", 260, 150, 1, 0xFFD8DCE4u},
        {"Partner\\PartnerInfoDlg\\", "pt_edit.an", 160, 22, 1, 0xFFF4F6FAu},
        {"Partner\\PartnerInfoDlg\\", "pt_list.an", 160, 50, 1, 0xFFF0E0E8u},
        {"Partner\\PartnerInfoDlg\\", "pt_star.an", 18, 18, 1, 0xFFFFD040u},
        {"Partner\\PartnerInfoDlg\\", "pt_column.an", uint32_t(kColumnW), uint32_t(kColumnH), 1, kPartnerColumnColour},
        {"Partner\\PartnerInfoDlg\\", "pt_clear0.an", uint32_t(kColumnW), uint32_t(kColumnH), 1, 0x00000000u},
        {"Partner\\PartnerInfoDlg\\", "pt_clear1.an", uint32_t(kColumnW), uint32_t(kColumnH), 1, 0x00000000u},
        {"Partner\\PartnerInfoDlg\\", "pt_clear2.an", uint32_t(kColumnW), uint32_t(kColumnH), 1, 0x00000000u},
        {"Partner\\PartnerInfoDlg\\", "pt_lock.an", 50, 20, 1, 0xFF606060u},
        {"Partner\\PartnerInfoDlg\\", "pt_mark.an", uint32_t(kColumnW), 6, 1, 0xFFFF4040u},
        {"Partner\\PartnerInfoDlg\\", "gems.an", 24, 24, 15, 0xFF2080E0u},
        {"Partner\\PartnerInfoDlg\\", "level_pic191.an", 40, 20, 1, 0xFF40C040u},
        {"Partner\\PartnerInfoDlg\\", "level_pic192.an", 40, 20, 1, 0xFF40C080u},
        {"Partner\\PartnerInfoDlg\\", "level_pic193.an", 40, 20, 1, 0xFF40C0C0u},
        {"Partner\\PartnerInfoDlg\\", "level_pic194.an", 40, 20, 1, 0xFF4080C0u},
        {"Partner\\PartnerInfoDlg\\", "level_pic195.an", 40, 20, 1, 0xFF4040C0u},
        {"Partner\\PartnerInfoDlg\\", "empty.an", 8, 8, 1, 0x00000000u},
    };
    // The pictures come first and the two layouts are appended to the same list, so a caller gets
    // one flat list of members.
    auto files = PictureFolderFiles(pictures);
    // Both pairs must have the same type, a member name and a std::string, for the braced list to
    // compile. The text's bytes are copied into the member one for one.
    for (const auto& [member, text] : {std::pair{kPartnerDlgLayoutMember, PartnerDlgLayout()},
                                       std::pair{kPartnerInfoDlgLayoutMember, PartnerInfoDlgLayout()}})
        files.emplace_back(member, std::vector<uint8_t>(text.begin(), text.end()));
    return files;
}

} // namespace testsupport
