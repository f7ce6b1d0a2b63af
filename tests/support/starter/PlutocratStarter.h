#pragma once
// The rich list (`PlutocratSystem\PlutocratSystem.xml`: the current list, the previous list and
// the player page) and the VIP dialog (`VipSystem\VipSystem.xml`) of the starter set, the
// pictures of their folders and `VipTex.txt`.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kPlutocratLayoutMember = "PlutocratSystem\\PlutocratSystem.xml";
constexpr const char* kVipLayoutMember = "VipSystem\\VipSystem.xml";
constexpr int kPlutocratX = 100, kPlutocratY = 60, kPlutocratW = 600, kPlutocratH = 480;
// The list rows: 7 rows of 30 from y 120 inside the window.
constexpr int kPlutocratRowY = 120, kPlutocratRowH = 30;
constexpr int kVipX = 150, kVipY = 80, kVipW = 500, kVipH = 440;
constexpr uint32_t kPlutocratPanelColour = 0xFF402060u, kVipPanelColour = 0xFF503010u;

std::string PlutocratSystemLayout();
std::string VipSystemLayout();
// The privilege texts of VIP levels 0..5 ("VIP<level>特权<line>"), one line per privilege.
std::string StarterVipTexText();
// The pictures of `PlutocratSystem\` and `VipSystem\` (the icons, medals, tags and VIP levels
// each in a colour of its own).
const std::vector<SFrontDoorPicture>& PlutocratPictures();
const std::vector<std::string>& PlutocratFolders();
// The layouts and `VipTex.txt` into the data archive (the pictures join the folders' tables).
void AddPlutocratData(ArchiveWriter& archive);
// Writes the layouts and pictures below `folder`/Datas/UI and `VipTex.txt` to `folder`/Datas as
// the client reads loose files.
void WritePlutocratFiles(const std::string& folder);

} // namespace testsupport
