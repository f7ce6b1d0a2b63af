#include "support/starter/MailDlgLayout.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/OnePlace.h"

namespace testsupport {

namespace mail_layout {
constexpr const char* kFolder = "MailDlg\\";
constexpr int kWinX = 30, kWinY = 40, kWinW = 740, kWinH = 520;

LayoutAttrs Button(const std::string& name, int x, int y, const std::string& text)
{
    return layout::Btn(layout::Text(layout::Box(name, x, y, 80, 26), text), "mail_button");
}

// The X of a window `windowW` wide in its top right corner: a picture of the button's own size,
// so that all of it lies inside the window and all of it takes the click.
constexpr int kCloseW = 28, kCloseH = 24;
LayoutAttrs CloseButton(const std::string& name, int windowW)
{
    return layout::Btn(layout::Text(layout::Box(name, windowW - kCloseW - 6, 6, kCloseW, kCloseH), "X"), "mail_close");
}
} // namespace mail_layout


std::string MailDlgLayout()
{
    using layout::Box;
    using layout::Bg;
    using layout::Text;
    using layout::With;
    LayoutWriter w("Screen", {{"name", "MailDlgScreen"}});
    // The dialog's opening and closing effects run on its own main window.
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    // The forms come first: a window's first child is drawn last, over the list page.
    // The write form (hidden until a mail is written).
    w.Open("Window", Bg(Box("WinSendMail", mail_layout::kWinX + 120, mail_layout::kWinY + 60, 500, 400), "mail_frame"));
    w.Leaf("Button", mail_layout::CloseButton("CloseSend", 500));
    w.Leaf("Button", mail_layout::Button("CloseSend1", 400, 360, "取消"));
    w.Leaf("Button", mail_layout::Button("Friend", 380, 20, "好友"));
    w.Leaf("Window", Box("WinMap1", 380, 50, 110, 150));
    w.Open("ReportList", With(Box("FriendList", 380, 50, 110, 150), {{"height", "20"}})).Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", "110"}, {"color", "ffffffff"}});
    w.Close().Close();
    w.Leaf("EditBox", With(Box("EditMailAddress", 20, 20, 340, 24), {{"limittext", "16"}}));
    w.Leaf("EditBox", With(Box("EditMailTitle", 20, 50, 340, 24), {{"limittext", "40"}}));
    w.Leaf("EditBox", With(Box("EditMailText", 20, 80, 340, 260), {{"limittext", "400"}}));
    w.Leaf("Button", mail_layout::Button("SendMail", 300, 360, "发送"));
    // The write form's stationery n holds its three pieces (bgnew<n>1 to <n>3).
    for (int i = 0; i <= 16; ++i) {
        w.Open("Window", Box("NewMailBG" + std::to_string(i), 20, 80, 340, 260));
        for (int part = 1; part <= 3 && i >= 1; ++part)
            w.Leaf("Window", Box("bgnew" + std::to_string(i) + std::to_string(part), 0, (part - 1) * 110, 340, 40));
        w.Close();
    }
    w.Close();
    // The pet-naming form: in the write form's place (the two never show together), its box and
    // buttons in the middle.
    w.Open("Window", Bg(Box("namepet", mail_layout::kWinX + 120, mail_layout::kWinY + 60, 500, 400), "mail_frame"));
    w.Leaf("Label", With(Text(Box("PetnameTitle", 100, 130, 300, 20), "给宠物起个名字"), {{"color", "ffffffff"}}));
    w.Leaf("EditBox", With(Box("Petname", 100, 160, 300, 24), {{"limittext", "16"}}));
    w.Leaf("Button", mail_layout::Button("nameok", 130, 210, "确定"));
    w.Leaf("Button", mail_layout::Button("namecansel", 290, 210, "取消"));
    w.Close();
    w.Open("Window", Bg(Box("WinMailList", mail_layout::kWinX, mail_layout::kWinY, mail_layout::kWinW, mail_layout::kWinH), "mail_frame"));
    w.Leaf("Window", Box("winForscroll", 10, 40, 340, 400));
    w.Open("ReportList", With(Box("MailShowList", 10, 40, 340, 400), {{"height", "22"}})).Open("Columns", {{"count", "4"}});
    for (int width : {40, 90, 100, 110})
        w.Leaf("Column", {{"width", std::to_string(width)}, {"color", "ffffffff"}});
    w.Close().Close();
    for (int i = 1; i <= 6; ++i)
        w.Leaf("Window", Box("MailMap" + std::to_string(i), 352, 40 + 22 * (i - 1), 6, 22));
    w.Leaf("Label", Text(Box("MailSenderLabel", 370, 70, 300, 22), ""));
    w.Leaf("Label", Text(Box("MailTitleLabel", 370, 100, 300, 22), ""));
    w.Leaf("Label", Text(Box("MailTextLabel", kMailTextX - mail_layout::kWinX, kMailTextY - mail_layout::kWinY, kMailTextW, kMailTextH), ""));
    w.Leaf("AvtShow", Box("AttachRcv", 600, 330, 120, 120));
    w.Leaf("Window", Box("SetRcv", 600, 330, 120, 120));
    w.Leaf("Label", Text(Box("AttachRcvName", 370, 420, 200, 20), ""));
    w.Leaf("Label", Text(Box("AttachRcvLevel", 370, 445, 200, 20), ""));
    // After the labels, so that they are drawn over it. Stationery n's background holds its two pictures (bgMail<n-1>1 on top, <n-1>2 below).
    for (int i = 0; i <= 18; ++i) {
        w.Open("Window", Box("MailBG" + std::to_string(i), kMailPaneX - mail_layout::kWinX, kMailPaneY - mail_layout::kWinY, kMailPaneW, kMailPaneH));
        for (int part = 1; part <= 2 && i >= 1; ++part)
            w.Leaf("Window", Box("bgMail" + std::to_string(i - 1) + std::to_string(part), 0, part == 1 ? 0 : kMailPaneH - kMailStationeryH,
                                 kMailPaneW, kMailStationeryH));
        w.Close();
    }
    w.Leaf("Button", mail_layout::Button("DelAllMail", 10, 460, "全部删除"));
    w.Leaf("Button", mail_layout::Button("DelMail", 100, 460, "删除"));
    // A read mail shows 回复 and 保存礼物, a request 同意 and 拒绝, in one place.
    const char* answers[][2][2] = {{{"ReplyMail", "回复"}, {"SaveAttachment", "保存礼物"}}, {{"Accept", "同意"}, {"Refuse", "拒绝"}}};
    for (const auto& pair : answers) {
        w.Open("Window", Box(std::string(pair[0][0]) + "Place", 370, 470, 170, 26));
        w.Leaf("Button", mail_layout::Button(pair[0][0], 0, 0, pair[0][1]));
        w.Leaf("Button", mail_layout::Button(pair[1][0], 90, 0, pair[1][1]));
        w.Close();
    }
    // The dialog shows 写信 and 关闭 of one of two sets, by whether the player has a family.
    for (const char* name : {"NewMail", "NewMail2"})
        InOwnPlace(w, name, 190, 460, 80, 26, [name](LayoutWriter& place) { place.Leaf("Button", mail_layout::Button(name, 0, 0, "写信")); });
    w.Leaf("Button", mail_layout::Button("MutiSend", 280, 460, "群发"));
    w.Leaf("Button", mail_layout::CloseButton("Close", mail_layout::kWinW));
    for (const char* name : {"Close1", "Close2"})
        InOwnPlace(w, name, 640, 470, 80, 26, [name](LayoutWriter& place) { place.Leaf("Button", mail_layout::Button(name, 0, 0, "关闭")); });
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& MailDlgPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"maildlg\\", "mail_frame", uint32_t(mail_layout::kWinW), uint32_t(mail_layout::kWinH), kMailFrameColour, kMailFrameColour},
        {"maildlg\\", "mail_button", 80, 26, kMailButtonColour, kMailButtonColour},
        {"maildlg\\", "mail_close", uint32_t(mail_layout::kCloseW), uint32_t(mail_layout::kCloseH), kMailButtonColour,
         kMailButtonColour},
        {"maildlg\\", "maildlg26.an", 16, 16, kMailReadIconColour, kMailReadIconColour},
        {"maildlg\\", "maildlg27.an", 16, 16, kMailUnreadIconColour, kMailUnreadIconColour},
    };
    return pictures;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> MailDlgPictures()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::vector<std::string> textures;
    std::vector<UIPicEntry> entries;
    for (const SFrontDoorPicture& picture : MailDlgPictureList()) {
        const std::string texture = std::string(mail_layout::kFolder) + picture.name + ".png";
        entries.push_back({std::string(picture.folder) + picture.name,
                           {{uint32_t(textures.size()), 0, 0, int32_t(picture.width), int32_t(picture.height), 1}}});
        textures.push_back(texture);
        out.emplace_back(texture, PngBytes(picture.width, picture.height, FrontDoorPixels(picture)));
    }
    out.emplace_back(std::string(mail_layout::kFolder) + "pid.dat", UIPidBytes(textures));
    out.emplace_back(std::string(mail_layout::kFolder) + "ani.dat", UIAniBytes(entries));
    out.emplace_back(std::string(mail_layout::kFolder) + "ann.dat", UIAnnBytes(entries));
    return out;
}

uint32_t MailStationeryColour(int stationery, int part, bool writeForm)
{
    // Distinct per stationery and piece; the read pane's and the write form's apart.
    const uint32_t r = 0x40u + uint32_t(stationery) * 11u;
    const uint32_t g = 0x30u + uint32_t(part) * 0x38u;
    const uint32_t b = writeForm ? 0xE0u : 0x90u;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> MailStationeryPictures()
{
    // In Datas.bin below `Item2D\`: "<n-1><part>.an" for the read pane, "new<n><part>.an" for
    // the write form, each a frame list of one picture.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    auto add = [&out](const std::string& stem, uint32_t colour, uint32_t w, uint32_t h) {
        const SFrontDoorPicture picture{"Item2D\\", "", w, h, colour, colour};
        out.emplace_back("Item2D\\" + stem + ".an", std::vector<uint8_t>{});
        const std::string list = stem + "_0.png\r\n";
        out.back().second.assign(list.begin(), list.end());
        out.emplace_back("Item2D\\" + stem + "_0.png", PngBytes(w, h, FrontDoorPixels(picture)));
    };
    for (int stationery = 1; stationery <= 18; ++stationery)
        for (int part = 1; part <= 2; ++part)
            add(std::to_string(stationery - 1) + std::to_string(part), MailStationeryColour(stationery, part, false),
                uint32_t(kMailPaneW), uint32_t(kMailStationeryH));
    for (int stationery = 1; stationery <= 16; ++stationery)
        for (int part = 1; part <= 3; ++part)
            add("new" + std::to_string(stationery) + std::to_string(part), MailStationeryColour(stationery, part, true), 340, 40);
    return out;
}

void AddMailDlgData(ArchiveWriter& archive)
{
    // The pictures join the common folder's tables (MailDlgPictureList).
    archive.Add(std::string("UI\\") + kMailDlgLayoutMember, MailDlgLayout());
    for (const auto& [member, bytes] : MailStationeryPictures())
        archive.Add(member, bytes);
}

void WriteMailDlgFiles(const std::string& folder)
{
    const std::string layout = MailDlgLayout();
    WriteLooseUIMember(folder, kMailDlgLayoutMember, layout.data(), layout.size());
    for (const auto& [member, bytes] : MailDlgPictures())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
}

} // namespace testsupport
