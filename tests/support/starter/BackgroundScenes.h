#pragma once
// The background scenes behind the built states (the background scene holder's picture folders
// and layouts): one full-screen gradient each, on the layer under the state's screen. A state
// that gets a background scene needs its folder and layout here, or entering the state ends the
// client with "Fail to Load CUIPics <folder>!".
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

// The scenes' UI folders ("BG\BG_Lobby\").
const std::vector<std::string>& BackgroundSceneFolders();
// Their pictures (one full-screen gradient a scene).
const std::vector<SFrontDoorPicture>& BackgroundScenePictures();
// Member name below the UI package and layout text of each scene.
std::vector<std::pair<std::string, std::string>> BackgroundSceneLayouts();

// Picture folders that built states load as they enter and that no other starter list holds
// (the song's chat and experience pictures): the folder pictures alone.
const std::vector<std::string>& StateEntryFolders();

} // namespace testsupport
