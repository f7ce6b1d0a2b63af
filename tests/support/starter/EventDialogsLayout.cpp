#include "support/starter/EventDialogsLayout.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/RightsGameLayout.h"

namespace testsupport {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

namespace {

std::string CheerbandLayout()
{
    LayoutWriter w("Screen", {{"name", "Cheerband"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("CheerbandWin", kCheerbandX, kCheerbandY, kCheerbandW, kCheerbandH), "cb_panel"));
    w.Leaf("Label", With(Text(Box("CheerbandTitle", 20, 10, 200, 18), "选择目标"), {{"color", "ffffffff"}}));
    w.Open("ReportList", With(Bg(Box("CheckList", kCheerbandListX, kCheerbandListY, kCheerbandListW, 6 * kCheerbandRowH),
                                  "cb_list"),
                              {{"height", std::to_string(kCheerbandRowH)}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", std::to_string(kCheerbandListW)}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    w.Leaf("Button", Btn(Text(Box("OK", 30, 210, 80, 24), "确定"), "cb_button"));
    w.Leaf("Button", Btn(Text(Box("Close", 130, 210, 80, 24), "取消"), "cb_button"));
    w.Close();
    w.Close();
    return w.Str();
}

std::string TurnPlateLayout()
{
    LayoutWriter w("Screen", {{"name", "TurnPlate"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("TurnPlateWin", kTurnPlateX, kTurnPlateY, kTurnPlateSide, kTurnPlateSide), "tp_plate"));
    w.Open("Effects");
    w.Leaf("Circumgyrate", {{"name", "Cirwin"}, {"start_angle", "0"}, {"end_angle", "360"}, {"elapse", "20"},
                            {"period", "1000"}, {"centerx", std::to_string(kTurnPlateSide / 2)},
                            {"centery", std::to_string(kTurnPlateSide / 2)}, {"repeat_times", "-1"}});
    w.Close();
    w.Close();
    w.Leaf("Window", Bg(Box("TurnPlatePointer", kTurnPlateX + kTurnPlateSide / 2 - 5, kTurnPlateY - 20, 10, 30), "tp_pointer"));
    w.Close();
    return w.Str();
}

std::string InviteLayout()
{
    LayoutWriter w("Screen", {{"name", "Invite"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("InviteWin", kInviteX, kInviteY, kInviteW, kInviteH), "iv_panel"));
    w.Open("Tab", Box("ListTab", 10, 10, kInviteW - 20, 330));
    const char* titles[] = {"全部", "好友", "家族"};
    for (int i = 0; i < 3; ++i)
        w.Leaf("CheckBox", Btn(Text(Box("ListTabCheck" + std::to_string(i), i * 64, 0, 60, 22), titles[i]), "iv_button"));
    const char* lists[] = {"AllUserList", "FriendList", "FamilyList"};
    for (int i = 0; i < 3; ++i) {
        w.Open("Window", Box("ListTabWindow" + std::to_string(i), 0, 0, kInviteW - 20, 330));
        w.Open("ReportList", With(Bg(Box(lists[i], kInviteListX, kInviteListY, kInviteListW, kInviteRows * kInviteRowH), "iv_list"),
                                  {{"height", std::to_string(kInviteRowH)}}));
        w.Open("Columns", {{"count", "6"}});
        for (int width : kInviteColumnWidths)
            w.Leaf("Column", {{"width", std::to_string(width)}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
        w.Close();
    }
    w.Close();
    w.Leaf("Button", Btn(Text(Box("Invite", 40, 350, 80, 24), "邀请"), "iv_button"));
    w.Leaf("Button", Btn(Text(Box("Close1", 160, 350, 80, 24), "取消"), "iv_button"));
    w.Leaf("Button", Btn(Text(Box("Close", kInviteW - 30, 6, 24, 24), "X"), "iv_button"));
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace

std::vector<std::pair<std::string, std::string>> EventDialogLayouts()
{
    return {{kCheerbandLayoutMember, CheerbandLayout()},
            {kTurnPlateLayoutMember, TurnPlateLayout()},
            {kInviteLayoutMember, InviteLayout()},
            {kRightsGameLayoutMember, RightsGameLayout()}};
}

const std::vector<std::string>& EventDialogFolders()
{
    static const std::vector<std::string> folders = {"GamePlayDlg\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& EventDialogPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"CheerbandDlg\\", "cb_panel", uint32_t(kCheerbandW), uint32_t(kCheerbandH), 0xFF603048u, 0xFF401828u},
        {"CheerbandDlg\\", "cb_list", uint32_t(kCheerbandListW), uint32_t(6 * kCheerbandRowH), 0xFF201018u, 0xFF201018u},
        {"CheerbandDlg\\", "cb_button", 80, 24, 0xFFE0A0C0u, 0xFFA06080u},
        {"GamePlayDlg\\", "tp_plate", uint32_t(kTurnPlateSide), uint32_t(kTurnPlateSide), 0xFFF0C020u, 0xFF2040F0u},
        {"GamePlayDlg\\", "tp_pointer", 10, 30, 0xFFFF2020u, 0xFFFF2020u},
        {"invitedlg\\", "iv_panel", uint32_t(kInviteW), uint32_t(kInviteH), 0xFF305060u, 0xFF203040u},
        {"invitedlg\\", "iv_list", uint32_t(kInviteListW), uint32_t(kInviteRows * kInviteRowH), 0xFF102028u, 0xFF102028u},
        {"invitedlg\\", "iv_button", 80, 24, 0xFFB0D0E0u, 0xFF7090A0u},
        {"invitedlg\\", "labman.an", uint32_t(kInviteManSide), uint32_t(kInviteManSide), kInviteManColour, kInviteManColour},
        {"invitedlg\\", "labwoman.an", uint32_t(kInviteWomanSide), uint32_t(kInviteWomanSide), kInviteWomanColour,
         kInviteWomanColour},
    };
    return pictures;
}

void WriteEventDialogFiles(const std::string& folder)
{
    for (const auto& [member, text] : EventDialogLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    WriteLoosePictureFolders(folder, EventDialogPictureList());
}

} // namespace testsupport
