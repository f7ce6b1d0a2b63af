/*
 * Drives one note engine through its life: creation under switched resource packages, a frame
 * update, drawing and teardown. Update brackets the frame with BeginFrame and EndFrame and,
 * between them, moves the engine to each lane key's stamp before HandleKey judges it through
 * KeyDownLane or KeyUp. The public operations on the engine do nothing until CreateNote has run,
 * while the private HandleKey and LocalStamp rely on their callers having checked that a note
 * exists.
 */
#include "note/engine/NoteTrack.h"

#include <cstring>

#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "platform/gfx/Device.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Matrix.h"
#include "sound/SoundMgr.h"
#include "system/files/DataFile.h"
#include "system/files/Package.h"
#include "system/input/KeyMap.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"

namespace {
constexpr uint32_t kMaxSetFile = 64 * 1024; // image and effect sets are a few dozen names

// Appends to the handles already in the vector. For an animation the result only tells whether the
// vector ends up non-empty, so it speaks for this file only when the vector came in empty.
bool LoadFrameList(const char* file, std::vector<uint32_t>& handles)
{
    CTextureMgr* tex = CTextureMgr::Get();
    if (!tex)
        return false;
    const size_t n = std::strlen(file);
    // The length test keeps the three index reads inside the name and asks for at least one
    // character before the dot: "a.an" is an animation, ".an" is loaded as a single texture.
    if (n > 3 && (file[n - 3] == '.') && (file[n - 2] == 'a' || file[n - 2] == 'A') && (file[n - 1] == 'n' || file[n - 1] == 'N')) {
        tex->LoadAnimTextures(file, &handles, 1, false);
        return !handles.empty();
    }
    const uint32_t h = tex->LoadTexture(file, 1, false, false);
    if (h)
        handles.push_back(h);
    return h != 0;
}

// Fails on a file over the size limit or on a short read. After a short read the text already has
// the full size, so its content counts only when the result is true.
bool ReadSetFile(const char* file, std::string& text)
{
    CDataFile f;
    if (!f.Open(file))
        return false;
    const uint32_t size = f.GetSize();
    if (size > kMaxSetFile)
        return false;
    text.resize(size);
    return f.Read(text.data(), size) == size;
}
} // namespace

CNoteTrack::CNoteTrack() = default;

CNoteTrack::~CNoteTrack() = default;

// Lanes 0 and 1 answer to two codes each; their second codes, 0x2A and 0x36, are also the ones
// OnPanelKey takes for panel moves.
int CNoteTrack::LaneOfCode(uint32_t code)
{
    switch (code) {
    case 0x1F: case 0x2A: return 0;
    case 0x20: case 0x36: return 1;
    case 0x21: return 2;
    case 0x39: return 3;
    case 0x24: return 4;
    case 0x25: return 5;
    case 0x26: return 6;
    default: return -1;
    }
}

void CNoteTrack::CreateNote()
{
    m_note = std::make_unique<CNewNote>();
    m_note->SetImageLoaders(LoadFrameList, ReadSetFile);
    m_note->Effects().SetListLoader(LoadFrameList);
    std::string previous;
    // The current package is shared state outside this class, so the caller's choice is remembered
    // here and put back at the end, or reset if there was none. An early return in between would
    // leave later loads reading from the wrong package.
    const bool hadPackage = GetCurrentPackage(previous);
    SetCurrentPackage("Datas\\NoteImage.bin");
    const auto loadTexture = [](const char* name) {
        CTextureMgr* tex = CTextureMgr::Get();
        return tex ? tex->LoadTexture(name, 1, false, false) : 0u;
    };
    m_note->LoadSinglePictures(loadTexture);
    if (m_note->Context().PlimoValue() == 2) {
        SetCurrentPackage("Datas\\UI\\GamePlay\\PlayPli.bin");
        m_note->LoadPlimoPanelPictures(loadTexture);
        // Switched back because the image set chosen below is read from the note image package.
        SetCurrentPackage("Datas\\NoteImage.bin");
    }
    const std::string set = m_note->ChooseImageSet();
    if (!set.empty())
        m_note->LoadNoteImages(set.c_str());
    SetCurrentPackage("Datas\\Effect.bin");
    const std::string effects = m_note->EffectSetFile();
    std::string text;
    // A missing or unreadable effect set does not stop creation; the effect lists are simply not
    // loaded.
    if (!effects.empty() && ReadSetFile(effects.c_str(), text))
        m_note->Effects().LoadImageLists(text.data(), text.size());
    if (hadPackage)
        SetCurrentPackage(previous.c_str());
    else
        ResetCurrentPackage();
}

void CNoteTrack::DestroyNote()
{
    if (!m_note)
        return;
    INoteContext& room = INoteContext::Get();
    // The three image set values are cleared together, and only when a set was chosen; with 0
    // chosen the other two keep their values.
    if (room.ChosenImageSet() != 0) {
        room.ChosenImageSet() = 0;
        room.PlimoImageSet() = 0;
        room.LastDrawnImageSet() = 0;
    }
    m_note->UnloadNote();
    m_note.reset();
}

CKeyMap* CNoteTrack::KeyMap() const { return m_keyMap ? m_keyMap : CKeyMap::Get(); }

uint32_t CNoteTrack::LocalStamp(uint32_t stamp) const
{
    // Key stamps are on the input clock, the source the local clock ticks on. The offset between
    // the two is the one of the tick that set the frame's time: read now instead, it would carry
    // the time the frame has already spent and judge every key early by that much.
    const ILocalTime* clock = m_note->LocalClock();
    const uint32_t offset = clock ? clock->GetTime() - clock->GetTickSourceTime() : 0;
    const uint32_t now = m_note->NowStamp();
    const uint32_t from = m_note->FrameStartStamp();
    uint32_t local = stamp + offset;
    // The signed differences keep the comparisons right when the 32-bit clock wraps. With offset
    // 500, frame start 10000 and now 10016, stamp 9505 becomes 10005 and is kept, stamp 9490
    // becomes 9990 and is raised to 10000, and stamp 9530 becomes 10030 and is lowered to 10016.
    if (static_cast<int32_t>(local - from) < 0)
        local = from;
    if (static_cast<int32_t>(local - now) > 0)
        local = now;
    return local;
}

void CNoteTrack::Update(bool judge)
{
    if (!m_note)
        return;
    if (m_note->GetState() == CNewNote::PLAY_OVER) {
        if (CSoundMgr* sound = CSoundMgr::Get()) {
            sound->StopAllKeySamples();
            sound->StopGameMusic();
        }
        return;
    }
    // Keeps the queue from being read twice in a frame. Keys not taken in the running branch, for
    // example while the engine is not advancing, go through ReadKeys without moving the position.
    // With input off neither path runs and the queue is left as it is.
    bool keysRead = false;
    if (m_note->GetState() == CNewNote::PLAY_RUNNING) {
        m_note->BeginFrame();
        CKeyMap* keys = KeyMap();
        if (m_note->IsAdvancing() && !m_note->IsInputOff() && keys) {
            // Each key is judged at the position of its own stamp, not the frame's.
            for (const SInputEvent& e : keys->GetEvents()) {
                // Events that are not lane keys must not move the position, so they are filtered
                // here as well as in HandleKey.
                if ((e.nType == INPUT_KEY_DOWN || e.nType == INPUT_KEY_UP) && LaneOfCode(e.nParam) >= 0)
                    m_note->AdvanceTo(LocalStamp(e.nTime));
                HandleKey(e, judge);
            }
            keys->ClearEvents();
            keysRead = true;
        }
        m_note->EndFrame();
    }
    if (!keysRead && !m_note->IsInputOff())
        ReadKeys(judge);
}

// A blocked key is dropped whole, changing neither the pressed nor the held mark. Without judging,
// only the pressed mark follows the key.
void CNoteTrack::HandleKey(const SInputEvent& e, bool judge)
{
    if (e.nType != INPUT_KEY_DOWN && e.nType != INPUT_KEY_UP)
        return;
    const int lane = LaneOfCode(e.nParam);
    if (lane < 0 || m_note->IsKeyInputBlocked())
        return;
    if (e.nType == INPUT_KEY_DOWN) {
        if (judge)
            KeyDownLane(lane);
        m_note->SetPressed(lane, 1);
    } else {
        if (judge)
            KeyUp(lane);
        m_note->SetPressed(lane, 0);
    }
}

void CNoteTrack::ReadKeys(bool judge)
{
    CKeyMap* keys = KeyMap();
    if (!m_note || !keys)
        return;
    for (const SInputEvent& e : keys->GetEvents())
        HandleKey(e, judge);
    keys->ClearEvents();
}

void CNoteTrack::KeyDownLane(int lane)
{
    if (!m_note || lane < 0 || lane >= chart::kLanes)
        return;
    switch (INoteContext::Get().KeyStyle()) {
    case 4:
        // The drum style marks the lane before judging and asks whether the other one is held:
        // lane 0 alone judges as 0, lane 1 alone as 1, and whichever comes second while the other
        // is down as 2. Further lanes are only marked.
        m_note->SetLaneHeld(lane, true);
        if (lane == 0)
            m_note->JudgeDrumKey(m_note->IsLaneHeld(1) ? 2 : 0, true);
        else if (lane == 1)
            m_note->JudgeDrumKey(m_note->IsLaneHeld(0) ? 2 : 1, true);
        break;
    case 3:
        m_note->JudgeMoveUpKey(lane, true);
        m_note->SetLaneHeld(lane, true);
        break;
    default:
        m_note->KeyDown(lane, true);
        m_note->SetLaneHeld(lane, true);
        break;
    }
}

// Only a lane marked held has its release judged, and the mark is cleared afterwards so the engine
// still sees it during the judgement. The lane must already be valid; HandleKey passes 0 to 6.
void CNoteTrack::KeyUp(int lane)
{
    if (!m_note)
        return;
    if (m_note->IsLaneHeld(lane))
        m_note->KeyUp(lane);
    m_note->SetLaneHeld(lane, false);
}

void CNoteTrack::OnPanelKey(uint32_t scanCode)
{
    if (!m_note)
        return;
    if (scanCode == 0x2A)
        m_note->BeginPanelMove(7);
    else if (scanCode == 0x36)
        m_note->BeginPanelMove(8);
}

void CNoteTrack::SetOrtho2D()
{
    IRenderSys* rs = IRenderSys::Get();
    if (!rs)
        return;
    // Used when there is no device or either back buffer dimension is 0.
    float w = 800, h = 600;
    if (plat::gfx::Device* dev = rs->GetDevice()) {
        const auto& pp = dev->GetPresentParameters();
        if (pp.BackBufferWidth && pp.BackBufferHeight)
            w = static_cast<float>(pp.BackBufferWidth), h = static_cast<float>(pp.BackBufferHeight);
    }
    plat::math::Matrix identity, ortho;
    plat::math::MatrixIdentity(&identity);
    // Bottom is h and top is 0, so one unit is one pixel, with the origin at the top left and y
    // growing downwards.
    plat::math::MatrixOrthoOffCenterLH(&ortho, 0, w, h, 0, 0, 1024);
    rs->SetViewTransform(&identity);
    rs->SetProjectionTransform(&ortho);
    rs->SetLighting(false);
    rs->SetBlendMode(4, 5);
    rs->SetAlphaTest(1, 0);
}

void CNoteTrack::Render(bool effects)
{
    if (!m_note)
        return;
    SetOrtho2D();
    m_note->Render(effects);
}

void CNoteTrack::BeginShowTime()
{
    if (!m_note)
        return;
    m_note->SetShowTimeMark(1);
    m_note->BeginShowTime();
}

void CNoteTrack::EndShowTime()
{
    if (!m_note)
        return;
    m_note->SetShowTimeMark(0);
    m_note->EndShowTime();
}

void CNoteTrack::ShowTimeEnding()
{
    if (m_note)
        m_note->ShowTimeEnding();
}

void CNoteTrack::SetNotesBlink()
{
    if (m_note)
        m_note->SetBlink(true);
}

void CNoteTrack::ClearNotesBlink()
{
    if (m_note)
        m_note->SetBlink(false);
}

void CNoteTrack::StartItemEffect(uint8_t kind)
{
    if (m_note)
        m_note->StartItemEffect(kind);
}

void CNoteTrack::EndItemEffect(uint8_t kind)
{
    if (m_note)
        m_note->EndItemEffect(kind);
}
