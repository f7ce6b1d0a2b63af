#pragma once
// Our layouts of the shared house's two dialogs and their pictures, and a house-set file:
// - the house information (`CohabitDlg\CohabitHouseInfoDlg\MyCohabitHouseInfo.xml`): the tabs
//   基本信息, 植物信息, 宝宝信息, the base page (both avatars side by side, the two names, level,
//   bonus, address, date, the three level pictures), the plant page (six pot views in one place,
//   the arrows, the plant's texts and growth bar, twelve harvest badges in two rows, the tip
//   strip), 确定, 解散小屋 and 恢复小屋; pictures in `CohabitDlg\`;
// - the house style dialog (`CohabitHouseSetDlg\Cohabitation.xml`): the tabs 墙纸 and 特效, the
//   twelve wallpaper previews and four effect previews in one place, four rows (选择, name, price),
//   the balances, the price, 购买 and 返回; pictures in `CohabitHouseSetDlg\`;
// - `CohabitHouseSet.dat` (Datas.bin): three wallpapers and two effects, no house style.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kHouseInfoLayoutMember = "CohabitDlg\\CohabitHouseInfoDlg\\MyCohabitHouseInfo.xml";
constexpr const char* kCohabitationLayoutMember = "CohabitHouseSetDlg\\Cohabitation.xml";
constexpr const char* kHouseSetMember = "CohabitHouseSet.dat";

std::string HouseInfoDlgLayout();
std::string CohabitationDlgLayout();
const std::vector<SFrontDoorPicture>& HouseDialogPictures();

// One record of the set file.
struct SHouseSetRecord {
    int32_t itemId;
    uint8_t currency;
    int32_t price;
    std::string name; // GBK
};
// A set file: tag 100, then sections 1..3 with their counts and 41-byte records.
std::string HouseSetFile(const std::vector<SHouseSetRecord>& styles, const std::vector<SHouseSetRecord>& wallpapers,
                         const std::vector<SHouseSetRecord>& effects);
// The starter's set: wallpapers 400101 粉色花纹 (300 M), 400102 蓝色星空 (500 G), 400103 绿色森林
// (800 M); effects 400201 飘落花瓣 (1000 M), 400202 闪烁星光 (1500 G).
std::string StarterHouseSetFile();

// The centre of a control on the screen (for clicks); (-1, -1) for an unknown name.
struct SHouseDlgPoint {
    int x, y;
};
SHouseDlgPoint HouseInfoDlgPoint(const std::string& name);
SHouseDlgPoint CohabitationDlgPoint(const std::string& name);

// The base page's avatar show on the screen.
constexpr int kHouseInfoX = 150, kHouseInfoY = 60;
constexpr int kHouseInfoAvatarX = kHouseInfoX + 20, kHouseInfoAvatarY = kHouseInfoY + 54;
constexpr int kHouseInfoAvatarW = 460, kHouseInfoAvatarH = 220;
constexpr uint32_t kHouseInfoPanelColour = 0xFF5A3A60u;

} // namespace testsupport
