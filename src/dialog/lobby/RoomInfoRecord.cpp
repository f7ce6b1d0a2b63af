/*
 * Decodes the room information answer and turns the decoded numbers into the texts for state, mode
 * and song. ReadRoomInfo walks the body in its fixed order and hands over a record only once the
 * room's own fields are complete; the player list may be shorter than announced. The text
 * functions work from that record alone, except that the song text also looks into the song lists.
 * Null and the empty string differ for the caller: null asks it to leave its label alone.
 */
#include "dialog/lobby/RoomInfoRecord.h"

#include <cstdio>

#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "system/base/TextCopy.h"

// The index is the game mode number. RoomInfoModeText answers many modes itself; from there only
// 1, 2, 3, 10 and 11 reach this table.
const char* const kGameModeNames[12] = {"普通模式", "男女PK模式", "搭档模式", "倾斜模式",     "反键模式",       "ShowTime",
                                        "倾斜情侣模式", "倾斜ShowTime", "激战模式", "宠舞模式", "星舞模式(普通)", "自由模式"};

namespace {

// A string into its fixed field, cut at a character; a cut is logged.
void ReadField(CMsg& msg, char* field, size_t size, const char* what)
{
    // The string is read whole before it is cut, so the next field starts at the right byte
    // however long the text is. The size includes the end mark: a field of 25 holds 24 bytes, and
    // a text of 25 is already cut.
    std::string text;
    msg.ReadString(text);
    CopyTextCut(field, size, text.c_str());
    if (text.size() >= size)
        lobbydlg::LogWarning("ReadRoomInfo", std::string("2085: the ") + what + " is longer than its field; cut");
}

} // namespace

bool ReadRoomInfo(CMsg& msg, SRoomInfoRecord& out)
{
    // Filled locally and copied to the caller at the very end, so no early return can leave a
    // half-filled record behind.
    SRoomInfoRecord r;
    msg.Read(r.result);
    if (msg.HasError() || r.result != 0) {
        if (msg.HasError())
            lobbydlg::LogWarning("ReadRoomInfo", "2085 without its result; ignored");
        return false;
    }
    ReadField(msg, r.name, sizeof r.name, "room name");
    msg.Read(r.state).Read(r.kind).Read(r.secondNameFlag);
    // The second name and its byte are in the body only when the flag is set. Reading them
    // regardless would shift every field that follows.
    if (r.secondNameFlag != 0) {
        msg.Read(r.secondNameByte);
        ReadField(msg, r.secondName, sizeof r.secondName, "second name");
    }
    msg.Read(r.gameMode).Read(r.keyStyle).Read(r.players).Read(r.playerLimit).Read(r.audience).Read(r.audienceLimit);
    msg.Read(r.song).Read(r.difficulty).Read(r.songChoice);
    if (msg.HasError()) {
        lobbydlg::LogWarning("ReadRoomInfo", "2085 ends inside the room's fields; ignored");
        return false;
    }
    // The loop follows the announced number, while playerCount counts the records kept: with 8
    // announced and complete, 6 are stored and 2 are read and dropped.
    for (int i = 0; i < r.players; ++i) {
        SRoomInfoPlayer player;
        msg.Read(player.sex);
        std::string name;
        msg.ReadString(name);
        msg.Read(player.level);
        // Tested before anything is stored, so a player of whom only a part arrived never enters
        // the list.
        if (msg.HasError()) {
            lobbydlg::LogWarning("ReadRoomInfo", "2085 ends inside player " + std::to_string(i) + "; the list ends there");
            break;
        }
        CopyTextCut(player.name, sizeof player.name, name.c_str());
        if (name.size() >= sizeof player.name)
            lobbydlg::LogWarning("ReadRoomInfo", "2085: a player name is longer than its field; cut");
        if (r.playerCount >= SRoomInfoRecord::kPlayers) {
            lobbydlg::LogWarning("ReadRoomInfo", "2085: a player past the sixth; dropped");
            continue;
        }
        r.playerRecords[r.playerCount++] = player;
    }
    out = r;
    return true;
}

const char* RoomInfoStateText(const SRoomInfoRecord& r)
{
    if (r.state == 1)
        return r.players == 6 ? "(满员)" : "(等待)";
    if (r.state == 2)
        return "(游戏)";
    return nullptr;
}

const char* RoomInfoModeText(const SRoomInfoRecord& r)
{
    // The room kind goes before the game mode: kind 2 gives 怪物狩猎 whatever the mode. Kind 0, or one
    // above 3, leaves the decision to mode and key style.
    switch (r.kind) {
    case 1: return "天舞模式";
    case 2: return "怪物狩猎";
    case 3: return "炫彩模式";
    default: break;
    }
    switch (r.gameMode) {
    case 0:
        switch (r.keyStyle) {
        case 1: return "倾斜模式";
        case 2: return "反键模式";
        case 3: return "星舞模式";
        case 4: return "激鼓模式普通版";
        case 5: return "六键模式";
        default: return "普通模式";
        }
    case 5: return "激战模式";
    case 6: return "宠舞模式";
    case 7: return "家族徽章战";
    case 8: return "宝石对战模式";
    case 9: return "普通模式";
    case 4:
        return r.keyStyle == 0 ? "ShowTime" : r.keyStyle == 1 ? "倾斜ShowTime" : nullptr;
    default: break;
    }
    // Mode 2 depends on the key style: style 1 has this text, any other takes 搭档模式 from the table.
    if (r.gameMode == 2 && r.keyStyle == 1)
        return "倾斜情侣模式";
    if (r.gameMode < 12)
        return kGameModeNames[r.gameMode];
    lobbydlg::LogWarning("RoomInfoModeText", "game mode " + std::to_string(r.gameMode) + " has no name");
    return "";
}

std::string RoomInfoSongText(const SRoomInfoRecord& r)
{
    if (r.songChoice != 255)
        return "随机";
    CSongListMgr* songs = CSongListMgr::Get();
    // Kind 3 is tested first, so it decides the list even when the key style is 3.
    const int list = r.kind == 3 ? CSongListMgr::MODE_NEWLEAN : r.keyStyle == 3 ? CSongListMgr::MODE_MOVEUP : CSongListMgr::MODE_NORMAL;
    // Widened before the subtraction, so a very low number from the body cannot overflow it. A
    // sent 16777220 gives song 5.
    const int id = int(int64_t(r.song) - SRoomInfoRecord::kSongBase);
    const SSongRecord* song = songs ? CSongListMgr::FindSongById(id, songs->m_songs[list]) : nullptr;
    if (!song) {
        lobbydlg::LogWarning("RoomInfoSongText", "song " + std::to_string(id) + " is not in the room's song list");
        return "";
    }
    // A level is looked up only for difficulties 0 to 2; the byte from the body could hold up to
    // 255.
    if (r.difficulty > 2) {
        lobbydlg::LogWarning("RoomInfoSongText", "difficulty " + std::to_string(r.difficulty) + " is past the song's levels");
        return "";
    }
    char text[256];
    std::snprintf(text, sizeof text, "%s (%d级)", song->Title().c_str(), int(song->LevelRating(r.difficulty)));
    return text;
}
