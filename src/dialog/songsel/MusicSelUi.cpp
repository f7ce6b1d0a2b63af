#include "dialog/songsel/MusicSelUi.h"

#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "net/Msg.h"
#include "note/chart/SongRecord.h"
#include "platform/clock/LocalTime.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace musicsel {

namespace {
// Offsets and widths of the record's text fields.
constexpr size_t kIconAt = 64, kIconBytes = 32;
constexpr size_t kLabelAt = 96, kLabelBytes = 64;
constexpr size_t kSongAt = 160, kSongBytes = 36;
constexpr size_t kTitleAt = 564, kTitleBytes = 64;
constexpr size_t kProducerAt = 628, kProducerBytes = 100;

std::string Field(const SSongRecord& r, size_t at, size_t width)
{
    const char* p = reinterpret_cast<const char*>(r.bytes + at);
    return std::string(p, strnlen(p, width));
}

template <class T>
T At(const SSongRecord& r, size_t at)
{
    T v;
    std::memcpy(&v, r.bytes + at, sizeof v);
    return v;
}

int Clamp(int difficulty)
{
    return difficulty < 0 || difficulty > 2 ? 0 : difficulty;
}
} // namespace

void Text(Ctl2D::CCtlBase* c, const std::string& text)
{
    lobbyui::SetText(c, text);
}

void Number(Ctl2D::CCtlBase* c, int32_t value)
{
    if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(c))
        number->SetSignedNumber(value);
    else
        lobbyui::SetText(c, std::to_string(value));
}

void Check(Ctl2D::CCtlBase* c, bool on)
{
    lobbyui::Check(c, on);
}

bool IsChecked(Ctl2D::CCtlBase* c)
{
    return lobbyui::IsChecked(c);
}

bool IsEnabled(Ctl2D::CCtlBase* c)
{
    return c && !c->IsDisabled();
}

bool IsShown(Ctl2D::CCtlBase* c)
{
    return c && c->IsVisible();
}

void SetFrames(Ctl2D::CCtlBase* c, const std::vector<STexRect>& frames)
{
    lobbyui::SetFrames(c, frames);
}

std::vector<STexRect> Frames(const std::string& name)
{
    std::vector<STexRect> frames = lobbyui::Frames(name.c_str());
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (frames.empty() && pics) {
        // Not in a folder's tables: a frame-list file of the UI archive.
        SetCurrentPackage("Datas\\UI.bin");
        pics->GetAnimPic(name.c_str(), &frames);
        ResetCurrentPackage();
    }
    return frames;
}

STexRect LoadPicture(const std::string& path)
{
    CTextureMgr* textures = CTextureMgr::Get();
    return textures ? textures->LoadTextureInfo(path.c_str(), 1, false, false) : STexRect{};
}

void LogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, 0, function, text.c_str());
}

uint32_t Now()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void Send(const CMsg& msg, int flag)
{
    StateNetSend(msg, flag);
}

std::string IconName(const SSongRecord& r) { return Field(r, kIconAt, kIconBytes); }
std::string LabelName(const SSongRecord& r) { return Field(r, kLabelAt, kLabelBytes); }
std::string SongName(const SSongRecord& r) { return Field(r, kSongAt, kSongBytes); }
std::string Title(const SSongRecord& r) { return Field(r, kTitleAt, kTitleBytes); }
std::string Producer(const SSongRecord& r) { return Field(r, kProducerAt, kProducerBytes); }

uint16_t Level(const SSongRecord& r, int difficulty)
{
    return At<uint16_t>(r, 476 + 2 * size_t(Clamp(difficulty)));
}

int32_t NoteCount(const SSongRecord& r, int difficulty)
{
    return At<int32_t>(r, 496 + 4 * size_t(Clamp(difficulty)));
}

uint32_t Length(const SSongRecord& r, int difficulty)
{
    return At<uint32_t>(r, 728 + 4 * size_t(Clamp(difficulty)));
}

uint8_t Mark(const SSongRecord& r, int mark)
{
    return r.Flag(mark);
}

size_t GbkCharCount(const std::string& text)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        i += (uint8_t(text[i]) >= 0x81 && i + 1 < text.size()) ? 2 : 1;
    return count;
}

} // namespace musicsel
