/*
 * Builds the layout of a three-object guessing game and the pictures of its folder, and returns
 * both as archive members. The objects' places come from the constants in the header, which are
 * screen coordinates; the layout turns them into window coordinates by taking off the window's own
 * corner at (100, 100). PartnerGameFiles calls PartnerGameLayout and appends its text to the
 * generated pictures. The layout names its pictures without the ".an" ending that the picture list
 * carries.
 */
#include "support/starter/PartnerGameLayout.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/GameplayPictures.h"

namespace testsupport {

std::string PartnerGameLayout()
{
    LayoutWriter w("Screen", {{"name", "PartnerGameDLG"}});
    w.Open("Window", layout::Bg(layout::Box("WinMainEffect", 100, 100, 600, 400), "pg_panel"));
    w.Leaf("Button", layout::Btn(layout::Box("BnLeaveCheckInDlg", 560, 10, 30, 30), "pg_close"));
    w.Leaf("Label", layout::Bg(layout::Box("LabelOpen", 200, 40, 200, 40), "pg_open"));
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // The window stands at x = 100, so 200, 360 and 520 become 100, 260 and 420 inside it. If
        // the window moves, each 100 taken off here and below must change with it.
        const int x = kPartnerGameObjectX[i] - 100;
        // The mark lies right below the object: y = 260 - 100 + 60 = 220, where the 60-high object
        // ends.
        w.Leaf("Label", layout::Bg(layout::Box("LabelGame" + n, x, kPartnerGameObjectY - 100 + 60, 60, 20), "pg_mark"));
        // The opened pictures play once.
        w.Leaf("Label", layout::With(layout::Bg(layout::Box("LabelGameopen" + n, x, kPartnerGameObjectY - 100, 60, 60), "pg_opened"),
                                     {{"anirepeattimes", "1"}}));
        w.Leaf("Label", layout::With(layout::Bg(layout::Box("LabelGameopenNo" + n, x, kPartnerGameObjectY - 100, 60, 60), "pg_empty"),
                                     {{"anirepeattimes", "1"}}));
    }
    // The buttons have a loop of their own, after all the labels. Earlier children are drawn
    // later, so an opened picture with the same box as its button appears over it.
    for (int i = 0; i < 3; ++i)
        w.Leaf("Button", layout::Btn(layout::Box("BnGame" + std::to_string(i), kPartnerGameObjectX[i] - 100,
                                                 kPartnerGameObjectY - 100, 60, 60),
                                     "pg_object"));
    // No digit positions: the countdown shows as a number without digit pictures of its own.
    w.Leaf("NumLabel", layout::With(layout::Box("time", 280, 20, 40, 30), {{"number", "5"}, {"labelnum", "0"}, {"diginame", "pg_digits"}}));
    // The three hints share one box, so their texts would run into each other if two were shown at
    // once.
    w.Leaf("Label", layout::Text(layout::Box("Labelmouse", 200, 340, 200, 20), "请选择"));
    w.Leaf("Label", layout::Text(layout::Box("Labelsorry", 200, 340, 200, 20), "很遗憾"));
    w.Leaf("Label", layout::Text(layout::Box("Labelgiveup", 200, 340, 200, 20), "放弃"));
    w.Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> PartnerGameFiles()
{
    // The fifth value is the number of frames. The opened and empty pictures have three, which is
    // what gives their single play something to run through.
    const std::vector<SGameplayPicture> pictures = {
        {"PartnerGameDLG\\", "pg_panel.an", 64, 64, 1, 0xFF203040u},
        {"PartnerGameDLG\\", "pg_close.an", 30, 30, 1, 0xFFC04040u},
        {"PartnerGameDLG\\", "pg_open.an", 64, 32, 1, 0xFFE0C040u},
        {"PartnerGameDLG\\", "pg_mark.an", 32, 16, 1, 0xFFFFE080u},
        {"PartnerGameDLG\\", "pg_opened.an", 32, 32, 3, 0xFF40E040u},
        {"PartnerGameDLG\\", "pg_empty.an", 32, 32, 3, 0xFF808080u},
        {"PartnerGameDLG\\", "pg_object.an", 60, 60, 1, 0xFF8040C0u},
    };
    auto files = PictureFolderFiles(pictures);
    const std::string text = PartnerGameLayout();
    files.emplace_back(kPartnerGameLayoutMember, std::vector<uint8_t>(text.begin(), text.end()));
    return files;
}

} // namespace testsupport
