/*
 * Reads a player's look from a message body into a player record and builds an avatar from such a
 * record on a control, with small helpers for notices, pictures and logging. ReadLook takes the
 * leading fields and leaves the rest to ReadItems, which hands each id to PlaceItem. The readers
 * move the message's read position, so they have to be called in the order of the body.
 */
#include "dialog/events/PlutocratUi.h"

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/items/WornSlots.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

namespace plutocrat {

void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\events", 0, function, text.c_str());
}

bool ReadResult(CMsg& msg, int32_t& result)
{
    // Set before the read, so a caller's old value cannot be taken for the code when the body is
    // too short.
    result = -1;
    msg.Read(result);
    return !msg.HasError();
}

void NoticeOfCode(int32_t code, std::initializer_list<std::pair<int32_t, const char*>> texts, const char* other)
{
    const char* text = other;
    // The loop does not stop at a match: if a code is listed twice, the last row wins.
    for (const auto& [value, row] : texts)
        if (value == code)
            text = row;
    if (text)
        lobbydlg::Notice(1, text);
}

Ctl2D::CCtlScrollBar* ScrollBar(const char* name) { return dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl(name)); }

std::string CutName(const std::string& name, size_t bytes, const char* function)
{
    if (name.size() <= bytes)
        return name;
    Log(function, "a name over " + std::to_string(bytes) + " bytes was cut");
    return popups::CutGbk(name, bytes);
}

void ShowPicture(Ctl2D::CCtlBase* control, const std::string& picture)
{
    auto* statik = dynamic_cast<Ctl2D::CCtlStatic*>(control);
    if (!statik)
        return;
    const std::vector<STexRect> frames = PictureFrames(picture.c_str());
    if (frames.empty())
        Log("plutocrat::ShowPicture", "no picture " + picture);
    // An empty list is passed on as well, after the log line, instead of leaving the control
    // untouched.
    statik->SetFrameList(frames);
}

void PlaceItem(CPlayerInfo& record, int32_t item)
{
    const int slot = WornSlotOfItem(item);
    // The test guards the array write. Two items of the same slot are no error: the later one
    // replaces the earlier.
    if (slot >= 0 && slot < CPlayerInfo::kWornSlots)
        record.m_wornItems[slot] = item;
}

bool ReadItems(CMsg& msg, CPlayerInfo& record, const char* function)
{
    uint32_t count = 0;
    msg.Read(count);
    // The product is taken in 64 bits: a count of 0x40000001 times 4 would wrap to 4 in 32 bits
    // and pass the test.
    if (msg.HasError() || uint64_t(count) * 4 > msg.GetRemaining()) {
        Log(function, "item count " + std::to_string(count) + " does not fit the body");
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        int32_t item = 0;
        msg.Read(item);
        PlaceItem(record, item);
    }
    return !msg.HasError();
}

bool ReadLook(CMsg& msg, CPlayerInfo& record, const char* function)
{
    std::string name;
    msg.ReadString(name);
    // The cut leaves one byte for the terminator, so snprintf never has to shorten the name itself
    // and split a character.
    std::snprintf(record.m_name, sizeof record.m_name, "%s", CutName(name, sizeof record.m_name - 1, function).c_str());
    uint32_t skipped = 0;
    msg.Read(record.m_gender).Read(record.m_extraBytes[0]).Read(record.m_extraBytes[1]).Read(skipped);
    for (int i = 0; i < 4; ++i)
        msg.Read(record.m_values2[i]);
    // Fields go straight into the record, so after a false return it may be partly filled.
    if (msg.HasError())
        return false;
    return ReadItems(msg, record, function);
}

void ShowAvatar(Ctl2D::CCtlBase* control, const CPlayerInfo& record)
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control);
    if (!show)
        return;
    show->Clear();
    show->m_vFramePos[0] = show->m_vFramePos[1] = show->m_vFramePos[2] = 0.0f;
    show->m_fFrameScale = 2.5f;
    std::string previous;
    // The current package is shared state: it is remembered here and put back below, or reset if
    // there was none.
    const bool hadPackage = GetCurrentPackage(previous);
    SetCurrentPackage("Datas\\Avatar.bin");
    show->SetAvatar(CreatePlayerAvatar(record, false, true, false), record.m_gender == 1);
    show->SetMotion(3, true);
    if (hadPackage)
        SetCurrentPackage(previous.c_str());
    else
        ResetCurrentPackage();
}

} // namespace plutocrat
