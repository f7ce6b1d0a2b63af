#pragma once
// What the rich list's files share: the log, names cut to their fields, pictures by name, a
// player's look read into a record and shown on an avatar show.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

class CMsg;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
} // namespace Ctl2D

namespace plutocrat {

void Log(const char* function, const std::string& text);
// The reply's leading result code; false when the body is too short to hold it.
bool ReadResult(CMsg& msg, int32_t& result);
// The information box of a reply's result code: the text of its row, else `other` (none for
// null).
void NoticeOfCode(int32_t code, std::initializer_list<std::pair<int32_t, const char*>> texts, const char* other);
Ctl2D::CCtlScrollBar* ScrollBar(const char* name);
// The name cut to `bytes` between two characters (logged when it was longer).
std::string CutName(const std::string& name, size_t bytes, const char* function);
// A static shows the frames of a picture named with its folder (nothing when it is missing).
void ShowPicture(Ctl2D::CCtlBase* control, const std::string& picture);
// Places one worn item id in the record's slot of its part kind (ids the dress table does not
// know, or kinds past the record's slots, are skipped).
void PlaceItem(CPlayerInfo& record, int32_t item);
// The item list of a look: u32 count, then the ids; false when the body cannot hold them.
bool ReadItems(CMsg& msg, CPlayerInfo& record, const char* function);
// The top player's look: name, sex, two bytes, a skipped u32, four u32, the item list.
bool ReadLook(CMsg& msg, CPlayerInfo& record, const char* function);
// The record's avatar on a show: placement 0, model scale 2.5, motion 3 looped.
void ShowAvatar(Ctl2D::CCtlBase* control, const CPlayerInfo& record);

} // namespace plutocrat
