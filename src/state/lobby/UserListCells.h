#pragma once
// What the channel lobby and the match lobby share of their user lists (everybody in the
// channel, friends, family, black list): rows found by the name in column 0, cell writes that
// skip a missing list or row, names read from the server and bounded to the record's name
// field, the two player look-ups, and the whisper prefix put into the chat input.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

class CFamilyData;
class CMsg;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
} // namespace Ctl2D

namespace userlists {

// The row whose column 0 holds the name; -1 when none (or no list).
int FindRow(Ctl2D::CCtlReportList* list, const char* name);
// The first frame of the list as the cell's picture; no frames clear the picture.
void SetCellPic(Ctl2D::CCtlReportList* list, int row, int column, const std::vector<STexRect>& frames);
// The cell's text in the cell's own colour; a missing row or column is skipped.
void SetCellText(Ctl2D::CCtlReportList* list, int row, int column, const std::string& text);
void SetCellColour(Ctl2D::CCtlReportList* list, int row, int column, uint32_t colour);
// Removes the row of the name from the list when it is there.
void RemoveNamedRow(Ctl2D::CCtlReportList* list, const std::string& name);

// A name from the server, cut on a character so that it fits the record's name field.
std::string ReadName(CMsg& msg);

// Reads a name from the server (as ReadName) and gives its record; null for a cut body or a
// name without a record.
CPlayerInfo* ReadKnownPlayer(CMsg& msg, std::string& name);
// Removes the all-user list's row of a player who left the channel and fits its scroll bar.
void RemoveLeaverRow(Ctl2D::CCtlReportList* list, const std::string& name);

// 2011 {i32, u8 waiting}: reads the waiting flag (false for a cut body); when it is 0, empties
// the all-user list and appends a row for every present record, in the manager's order, and
// has `fill` fill its columns.
bool ReadUserList(CMsg& msg, bool& waiting, const std::function<void(Ctl2D::CCtlReportList*, int, const CPlayerInfo&)>& fill);

// The family list emptied for a refill. Null, with nothing changed, while the family data's
// members are incomplete or without the list. `family` is the family data when the own
// player has a family, else null (the list stays empty).
Ctl2D::CCtlReportList* StartFamilyRefill(CFamilyData*& family);

// The record of a player present in the channel (null when none or absent).
CPlayerInfo* OnlinePlayer(const char* name);
// The own record (null before the login data).
CPlayerInfo* OwnPlayer();

// Puts "[" name "] " into `ChatEdit` with the keyboard focus; nothing for an empty name or the
// own name (compared up to the name field's length).
void WhisperTo(const std::string& name);

// The four tab buttons and their lists, in the same order.
extern const char* const kListTabs[4];
extern const char* const kUserLists[4];
// A click on a tab: all tabs unchecked and all lists hidden and disabled, then the clicked
// tab's list shown and enabled. False, with nothing changed, when the clicked tab is
// `FriendButton` and friend notices wait: the caller opens their dialog and calls
// KeepFriendTabState.
bool SwitchListTab(Ctl2D::CCtlBase* clicked);
void KeepFriendTabState();
// The list of the checked tab (null when none).
Ctl2D::CCtlReportList* CheckedList();

} // namespace userlists
