#pragma once
// Small helpers of the song selection dialog over its controls and its services: texts,
// numbers, check marks, pictures, the log, the clock, sending, and the text fields of a song
// record read inside their own bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

class CMsg;
class CRoomSession;
class CSongListMgr;
struct SSongRecord;
namespace Ctl2D {
class CCtlBase;
} // namespace Ctl2D

namespace musicsel {

constexpr const char* kSource = ".\\dialog\\MusicSelDlg";

void Text(Ctl2D::CCtlBase* c, const std::string& text);
void Number(Ctl2D::CCtlBase* c, int32_t value);
void Check(Ctl2D::CCtlBase* c, bool on);
bool IsChecked(Ctl2D::CCtlBase* c);
bool IsEnabled(Ctl2D::CCtlBase* c);
bool IsShown(Ctl2D::CCtlBase* c);
void SetFrames(Ctl2D::CCtlBase* c, const std::vector<STexRect>& frames);
// The frame list of a picture of the UI folders ("RoomDlg\\label_wyx.an"); empty when none.
std::vector<STexRect> Frames(const std::string& name);
// A picture file of the UI archive as one frame (an empty handle when it is missing).
STexRect LoadPicture(const std::string& path);
void LogWarning(const char* function, const std::string& text);
uint32_t Now();
void Send(const CMsg& msg, int flag);

// The record's text fields, each read inside its own bytes.
std::string IconName(const SSongRecord& r);
std::string LabelName(const SSongRecord& r);
std::string SongName(const SSongRecord& r);
std::string Title(const SSongRecord& r);
std::string Producer(const SSongRecord& r);
uint16_t Level(const SSongRecord& r, int difficulty);
int32_t NoteCount(const SSongRecord& r, int difficulty);
uint32_t Length(const SSongRecord& r, int difficulty);
uint8_t Mark(const SSongRecord& r, int mark);

// Characters of a GBK text (a double-byte character counts once).
size_t GbkCharCount(const std::string& text);

} // namespace musicsel
