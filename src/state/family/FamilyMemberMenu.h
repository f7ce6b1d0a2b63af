#pragma once
// The own family's right-click menus: which items a player of one duty sees on a member of
// another duty, and on an applicant. Duties: 0 member, 1 manager, 2 vice head, 255 head.
#include <cstdint>
#include <vector>

namespace familycenter {

enum EMenuItem {
    ITEM_PLAYER_INFO,     // 玩家信息
    ITEM_TITLE,           // 修改头衔
    ITEM_APPOINT_MANAGER, // 任命管理员
    ITEM_DEMOTE_MANAGER,  // 罢免管理员
    ITEM_APPOINT_VICE,    // 任命副族长
    ITEM_DEMOTE_VICE,     // 罢免副族长
    ITEM_TRANSFER_HEAD,   // 转让族长
    ITEM_EXPEL,           // 开除成员
    ITEM_APPROVE,         // 批准加入
    ITEM_REFUSE,          // 拒绝加入
    ITEM_COUNT
};

constexpr uint8_t kDutyMember = 0;
constexpr uint8_t kDutyManager = 1;
constexpr uint8_t kDutyVice = 2;

// The item's text in the menu.
const char* MenuItemText(EMenuItem item);
// The member menu's items in their order; none for a duty outside 0, 1, 2 and 255.
std::vector<EMenuItem> MemberMenuItems(uint8_t ownDuty, uint8_t memberDuty);
// The applicant menu's items; none for an own duty outside 0, 1, 2 and 255.
std::vector<EMenuItem> ApplicantMenuItems(uint8_t ownDuty);

} // namespace familycenter
