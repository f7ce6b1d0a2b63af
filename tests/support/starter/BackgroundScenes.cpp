/*
 * Supplies the full-screen backgrounds shown behind some of the client's states. One table drives
 * the folder list, the picture list and the layout texts, so a new scene takes one new row.
 * StateEntryFolders() stands apart from that table and names further picture folders.
 */
#include "support/starter/BackgroundScenes.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

namespace {
// One scene. Its layout asks for the picture by the same name under which the picture is listed,
// and this shared field keeps the two in step.
struct SBackgroundScene {
    const char* folder;
    const char* layout;
    const char* picture;
    uint32_t top, bottom;
};

// The channel lobby's scene (state 3), the lesson's (state 9) and the shop's (state 14).
const SBackgroundScene kBackgroundScenes[] = {
    {"BG\\BG_Lobby\\", "BG\\BG_Lobby\\BG_Lobby.xml", "bg_lobby", 0xFF101830u, 0xFF283860u},
    {"BG\\BG_Teaching\\", "BG\\BG_Teaching\\BG_Teaching.xml", "bg_teaching", 0xFF182818u, 0xFF305030u},
    {"BG\\BG_Shop\\", "BG\\BG_Shop\\BG_Shop.xml", "bg_shop", 0xFF182018u, 0xFF304030u},
    // The match lobby's scene (state 4 in match and partner channels).
    {"BG\\BG_MatchLobby\\", "BG\\BG_MatchLobby\\BG_Match.xml", "bg_match", 0xFF281830u, 0xFF503060u},
};

// Makes a screen whose single 800 x 600 window bears the scene's picture, which is listed at that
// same size.
std::string BackgroundSceneLayout(const SBackgroundScene& scene)
{
    LayoutWriter w("Screen", {{"name", "BackScene"}});
    w.Leaf("Window", layout::Bg(layout::Box("BackScene", 0, 0, 800, 600), scene.picture));
    w.Close();
    return w.Str();
}
} // namespace

// Built on the first call and kept, so the reference stays good for later use.
const std::vector<std::string>& BackgroundSceneFolders()
{
    static const std::vector<std::string> folders = [] {
        std::vector<std::string> out;
        for (const SBackgroundScene& s : kBackgroundScenes)
            out.push_back(s.folder);
        return out;
    }();
    return folders;
}

const std::vector<SFrontDoorPicture>& BackgroundScenePictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out;
        for (const SBackgroundScene& s : kBackgroundScenes)
            out.push_back({s.folder, s.picture, 800, 600, s.top, s.bottom});
        return out;
    }();
    return pictures;
}

// Built anew on each call and returned by value, unlike the cached lists.
std::vector<std::pair<std::string, std::string>> BackgroundSceneLayouts()
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const SBackgroundScene& s : kBackgroundScenes)
        out.emplace_back(s.layout, BackgroundSceneLayout(s));
    return out;
}

const std::vector<std::string>& StateEntryFolders()
{
    static const std::vector<std::string> folders = {"gameplay\\ChatSysMgr\\", "PlayingExp\\", "SuperCallDlg\\",
                                                       "Statis\\ValentineSendDlg\\", "Statis\\Public\\"};
    return folders;
}

} // namespace testsupport
