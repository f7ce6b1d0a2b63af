/*
 * Builds the password window's layout and its two pictures, then delivers them either into an
 * archive or as loose files. Layout and pictures both read their sizes from a default
 * `SSecurityPasswordPlaces`, so each picture is as large as the box that shows it. Both ways of
 * delivery call the same two builders and so hold the same members; only the archive adds the
 * `UI\` prefix here.
 */
#include "support/starter/SecurityPasswordLayout.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

namespace {
constexpr const char* kFolder = "SecurityPassword\\";

} // namespace

std::string SecurityPasswordLayout()
{
    using layout::Bg;
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    using layout::With;
    const SSecurityPasswordPlaces p;
    LayoutWriter w("Screen", {{"name", "SecurityPasswordScreen"}});
    w.Open("Window", Bg(Box("SecurityPassword", p.windowX, p.windowY, p.windowW, p.windowH), "secpass_frame"));
    w.Leaf("Label", Text(Box("SecPasswordText", 40, 20, 220, 24), "请输入安全密码"));
    // The window's corner is subtracted from the edit and button places, because the struct keeps
    // them in the window's own coordinates while the boxes inside it are offsets from that corner.
    w.Leaf("EditBox", With(Box("SecPassword", p.editX - p.windowX, p.editY - p.windowY, p.editW, p.editH),
                           {{"limittext", "16"}, {"ispassword", "true"}}));
    w.Leaf("Button", Btn(Text(Box("OK", p.okX - p.windowX, p.buttonY - p.windowY, p.buttonW, p.buttonH), "确定"),
                         "secpass_button"));
    w.Leaf("Button", Btn(Text(Box("Cancel", p.cancelX - p.windowX, p.buttonY - p.windowY, p.buttonW, p.buttonH), "取消"),
                         "secpass_button"));
    w.Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> SecurityPasswordPictures()
{
    const SSecurityPasswordPlaces p;
    // The names must match those the layout gives to `Bg` and `Btn`.
    const struct {
        const char* name;
        uint32_t w, h, colour;
    } pictures[] = {{"secpass_frame", uint32_t(p.windowW), uint32_t(p.windowH), kSecurityPasswordFrameColour},
                    {"secpass_button", uint32_t(p.buttonW), uint32_t(p.buttonH), kSecurityPasswordButtonColour}};
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::vector<std::string> textures;
    std::vector<UIPicEntry> entries;
    for (const auto& picture : pictures) {
        const std::string texture = std::string(kFolder) + picture.name + ".png";
        // Controls look pictures up under the folder of their layout, in lower case.
        entries.push_back({std::string("securitypassword\\") + picture.name,
                           {{uint32_t(textures.size()), 0, 0, int32_t(picture.w), int32_t(picture.h), 1}}});
        // Pushed only after the entry has taken the list's size as its texture index: 0 for the
        // frame, 1 for the button. Pushing first would make each index one too high.
        textures.push_back(texture);
        out.emplace_back(texture, PngBytes(picture.w, picture.h, FramedBlock(picture.w, picture.h, picture.colour)));
    }
    // The tables are written after the loop, since they need the complete lists.
    out.emplace_back(std::string(kFolder) + "pid.dat", UIPidBytes(textures));
    out.emplace_back(std::string(kFolder) + "ani.dat", UIAniBytes(entries));
    out.emplace_back(std::string(kFolder) + "ann.dat", UIAnnBytes(entries));
    return out;
}

void AddSecurityPasswordData(ArchiveWriter& archive)
{
    archive.Add(std::string("UI\\") + kSecurityPasswordLayoutMember, SecurityPasswordLayout());
    for (const auto& [member, bytes] : SecurityPasswordPictures())
        archive.Add("UI\\" + member, bytes);
}

void WriteSecurityPasswordFiles(const std::string& folder)
{
    // Held in a local so that the pointer and the size come from one string that outlives the
    // call.
    const std::string layout = SecurityPasswordLayout();
    WriteLooseUIMember(folder, kSecurityPasswordLayoutMember, layout.data(), layout.size());
    for (const auto& [member, bytes] : SecurityPasswordPictures())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
}

} // namespace testsupport
