/*
 * Decides by duty alone which right-click items a player is offered. Both list builders return the
 * items in display order, and an empty list stands for an unknown duty. MenuItemText turns each
 * item into its label.
 */
#include "state/family/FamilyMemberMenu.h"

namespace familycenter {

namespace {
constexpr uint8_t kHead = 255;

bool KnownDuty(uint8_t duty)
{
    return duty == kDutyMember || duty == kDutyManager || duty == kDutyVice || duty == kHead;
}
} // namespace

const char* MenuItemText(EMenuItem item)
{
    // Indexed by EMenuItem, so the texts must keep the enum's order: index 2 is
    // ITEM_APPOINT_MANAGER.
    static const char* const kTexts[ITEM_COUNT] = {"玩家信息",   "修改头衔",   "任命管理员", "罢免管理员", "任命副族长",
                                                   "罢免副族长", "转让族长",   "开除成员",   "批准加入",   "拒绝加入"};
    return item >= 0 && item < ITEM_COUNT ? kTexts[item] : "";
}

std::vector<EMenuItem> MemberMenuItems(uint8_t ownDuty, uint8_t memberDuty)
{
    if (!KnownDuty(ownDuty) || !KnownDuty(memberDuty))
        return {};
    // Members and managers get the information item whatever the other's duty is.
    if (ownDuty == kDutyMember || ownDuty == kDutyManager)
        return {ITEM_PLAYER_INFO};
    if (ownDuty == kDutyVice) {
        switch (memberDuty) {
        case kDutyMember: return {ITEM_PLAYER_INFO, ITEM_APPOINT_MANAGER};
        case kDutyManager: return {ITEM_PLAYER_INFO, ITEM_DEMOTE_MANAGER};
        // Another vice head and the head both land here, so a vice head cannot act on them.
        default: return {ITEM_PLAYER_INFO};
        }
    }
    // Only the head is left as own duty at this point.
    switch (memberDuty) {
    case kDutyMember: return {ITEM_PLAYER_INFO, ITEM_APPOINT_MANAGER, ITEM_EXPEL};
    case kDutyManager: return {ITEM_PLAYER_INFO, ITEM_TITLE, ITEM_APPOINT_VICE, ITEM_DEMOTE_MANAGER, ITEM_EXPEL};
    case kDutyVice: return {ITEM_PLAYER_INFO, ITEM_TITLE, ITEM_TRANSFER_HEAD, ITEM_DEMOTE_VICE, ITEM_EXPEL};
    // With unknown duties already refused, this case is the head's entry on a head.
    default: return {ITEM_PLAYER_INFO, ITEM_TITLE};
    }
}

std::vector<EMenuItem> ApplicantMenuItems(uint8_t ownDuty)
{
    if (ownDuty == kDutyMember)
        return {ITEM_PLAYER_INFO};
    if (ownDuty == kDutyManager || ownDuty == kDutyVice || ownDuty == kHead)
        return {ITEM_PLAYER_INFO, ITEM_APPROVE, ITEM_REFUSE};
    return {};
}

} // namespace familycenter
