/*
 * Builds the ordered list of folder loads for one state number. The preloader registers the
 * entries in the order given and stops at the first failure, so their sequence matters. The folder
 * pointers refer to string literals, so the result stays valid after the call.
 */
#include "ui/StatePicGroups.h"

SStatePicGroup GetStatePicGroup(int id, int current)
{
    SStatePicGroup g;
    auto add = [&g](uint32_t group, std::initializer_list<const char*> folders) {
        for (const char* f : folders)
            g.loads.push_back({f, group});
    };
    switch (id) {
    case 2:
        add(2, {"TeachingDlg\\", "NewPlayerDlg\\", "LobbyselHelp\\"});
        // From state 16 only the three folders above remain; from other states 13 more entries
        // follow.
        if (current != 16)
            add(2, {"MerryDlg\\", "IntimateFriend\\", "GamingDlg\\", "StateCommunityHall\\", "ActDlg\\",
                    "ActiveDegree\\", "EventInquires\\", "StateCommunityHall\\", "lobbysel\\", "MiniGame\\",
                    "Partner\\", "AngelBadge\\", "CohabitDlg\\"});
        break;
    case 16:
        // Every folder listed below is also in the full list of state 2, so from there the result
        // stays empty.
        if (current == 2)
            break;
        add(16, {"MerryDlg\\"});
        add(2, {"IntimateFriend\\"});
        add(16, {"GamingDlg\\", "lobbysel\\", "StateCommunityHall\\", "StateCommunityHall\\", "ActDlg\\"});
        add(2, {"ActiveDegree\\", "EventInquires\\"});
        add(16, {"MiniGame\\", "Partner\\", "AngelBadge\\", "CohabitDlg\\"});
        break;
    case 6:
        add(6, {"room\\", "roomdlg\\", "invitedlg\\", "Bubble2\\", "myhousedlg\\", "MoveUpHelp\\"});
        // States 6 and 10 both list this folder, so moving between them leaves it out.
        if (current != 10)
            add(6, {"arrow\\"});
        break;
    case 10:
        add(10, {"gameplay\\", "PlayingExp\\"});
        if (current != 6)
            add(10, {"arrow\\"});
        add(10, {"Statis\\"});
        g.unloads = {"lobbydlg\\", "maildlg\\", "itemdlg\\", "Item2D_Pack\\", "MatchItems\\", "RefineDlg\\",
                     "TreasureHouse\\", "RightsGame\\", "RainbowDlg\\"};
        break;
    case 13:
        add(13, {"GamePlay_VZ\\"});
        break;
    case 14:
        add(14, {"shop\\", "shopdlg\\", "Item2D_Pack_In_Shop\\"});
        break;
    case 15:
        add(15, {"My3dHouse\\", "room\\", "myhousedlg\\", "arrow\\"});
        break;
    case 23:
        add(23, {"FamilyCenter\\"});
        break;
    default:
        break;
    }
    return g;
}
