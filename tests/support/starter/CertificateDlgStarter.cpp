/*
 * Writes the certificate dialog's layout as text, lists the pictures made for it and works out
 * where a partner's name label lies on the screen. The layout and the name box read the same place
 * constants, so moving a label moves both. The layout text is built anew on every call, while the
 * picture list is built at the first call and then kept.
 */
#include "support/starter/CertificateDlgStarter.h"

#include <deque>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

namespace certificatestarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Places inside the panel, not on the screen. Each avatar shares its x and width with the name
// label below it: the avatar ends at 240 + 190 = 430, the label starts at 440.
constexpr int kNameY = 440, kNameW = 160, kNameH = 22, kBoyX = 40, kGirlX = 400;

std::string Screen()
{
    LayoutWriter w("Screen", {{"name", "CertificateDlg"}});
    w.Open("Window", Bg(Box("CertificateMain", kCertificateX, kCertificateY, 600, 540), "cd_panel"));
    // The theme's place is set by the certificate item.
    w.Leaf("Window", Bg(Box("CateBackground", 177, 74, 280, 180), "BGKoreanWedding.an"));
    w.Leaf("Label", With(Text(Box("CateTitle", 20, 10, 300, 24), "情侣登记证"), {{"color", "ffffffff"}}));
    w.Leaf("Label", With(Text(Box("CateNumber", 420, 10, 160, 22), ""), {{"color", "ffffffff"}}));
    w.Leaf("EditBox", With(Bg(Box("CateEdtLoversName", 180, 270, 240, 22), "cd_edit"),
                           {{"limittext", "19"}, {"color", "ffffffff"}}));
    w.Leaf("EditBox", With(Bg(Box("CateEdtContent", 120, 300, 360, 80), "cd_edit"),
                           {{"limittext", "299"}, {"color", "ffffffff"}}));
    w.Leaf("AvtShow", Box("CateRingAvt", 260, 390, 80, 80));
    w.Leaf("AvtShow", Box("CateAvtBoy", kBoyX, 240, kNameW, 190));
    w.Leaf("AvtShow", Box("CateAvtGirl", kGirlX, 240, kNameW, 190));
    w.Leaf("Label", With(Text(Box("CateNickNameBoy", kBoyX, kNameY, kNameW, kNameH), ""), {{"color", "ffffffff"}}));
    w.Leaf("Label", With(Text(Box("CateNickNameGirl", kGirlX, kNameY, kNameW, kNameH), ""), {{"color", "ffffffff"}}));
    const char* buttons[][2] = {{"CateAcceptBtn", "保存"}, {"CateModifyBtn", "修改"}, {"CateQuitBtn", "关闭"}};
    // Buttons 100 wide at a step of 120 start at x 130, 250 and 370, so 20 stays free between
    // them.
    for (int i = 0; i < 3; ++i)
        w.Leaf("Button", Btn(With(Text(Box(buttons[i][0], 130 + i * 120, 490, 100, 30), buttons[i][1]), {{"color", "ff202020"}}),
                             "cd_button"));
    w.Close();
    return w.Str();
}

} // namespace certificatestarter

std::pair<std::string, std::string> CertificateDlgLayout()
{
    return {"CertificateDlg\\CertificateDlg.xml", certificatestarter::Screen()};
}

SCertificateBox CertificateNameBox(bool boy)
{
    using namespace certificatestarter;
    // The panel's corner turns the inner place into a screen place: the boy's label starts at 100
    // + 40 = 140, the girl's at 100 + 400 = 500, both at y 30 + 440 = 470.
    return {kCertificateX + (boy ? kBoyX : kGirlX), kCertificateY + kNameY, kNameW, kNameH};
}

const std::vector<SFrontDoorPicture>& CertificateDlgPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {"CertificateDlg\\", "cd_panel", 600, 540, kCertificatePanelColour, kCertificatePanelColour},
            {"CertificateDlg\\", "cd_edit", 240, 22, 0xFF5A4070u, 0xFF4A3060u},
            {"CertificateDlg\\", "cd_button", 100, 30, 0xFFF0A0C0u, 0xFFC07090u},
            {"CertificateDlg\\", "BGKoreanWedding.an", 280, 180, kCertificateKoreanColour, kCertificateKoreanColour},
            {"CertificateDlg\\", "BGHappyDuo.an", 280, 180, 0xFFF8E0A0u, 0xFFE0C080u},
            {"CertificateDlg\\", "sun.an", 280, 180, 0xFFFFD060u, 0xFFF0A030u},
        };
        // A deque keeps its elements in place on push_back, so the c_str() pointers taken below
        // stay good; a vector could move the strings as it grows. It is static because the
        // pictures outlive this lambda.
        static std::deque<std::string> names;
        const std::pair<const char*, int> frameSets[] = {{"hkt", 4}, {"bear", 8}};
        for (const auto& [prefix, count] : frameSets)
            for (int i = 0; i < count; ++i) {
                names.push_back(std::string(prefix) + std::to_string(i) + ".an");
                // Each frame is lighter by 0x10 in red, green and blue. Frame 7 gives 0xFFF0D0B0;
                // a frame 8 would carry out of the red byte into the alpha, so a set can't grow
                // past eight with this step.
                const uint32_t shade = 0xFF806040u + uint32_t(i) * 0x00101010u;
                out.push_back({"CertificateDlg\\", names.back().c_str(), 280, 180, shade, shade});
            }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
