// The 3D notes display's chart: the container read against the room's key block, the fixed
// models (board, judge lines, lane nodes) from the 3D notes package, and one model per note of
// the display's level on lanes 0 to 3. Long notes become a start model and a long model cut to
// the note's length, and the engine's long-note list learns each long note with its end tick.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "note/chart/ChartContainer.h"
#include "note/show3d/CtlNotesShow.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/show3d/NoteModel.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/FileWin32.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/render/TextureMgr.h"
#include "system/scene/Mesh.h"
#include "system/scene/SceneNode.h"

namespace Ctl2D {

namespace {

// Limits the chart name kept for messages, so that it cannot fill the 512-byte warning text by
// itself.
constexpr size_t kMaxNameInText = 255;

// Puts the bytes together lowest first, so it works at any address and on any byte order: 04 01 00
// 00 gives 260.
uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void WarnNotesShowLoad(const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CCtlNotesShow::kLogFile, __LINE__, "Ctl2D::CCtlNotesShow::LoadNote", text);
}

// The models' names by variant: 0 the main display, 1 the lighter second display.
struct SVariantFiles {
    const char* noteMesh;
    const char* noteHierarchy;
    const char* longMesh;
    const char* longHierarchy;
    const char* judgeMesh;
    const char* judgeHierarchy;
    const char* judgeMotion;
    const char* noteMotion;
};
constexpr SVariantFiles kFiles[2] = {
    {"notes.msh", "notes.hrc", "long.msh", "long.hrc", "judgeline.msh", "judgeline.hrc", "judgeline.mot", "fnotes.mot"},
    {"snotes1.msh", "snotes1.hrc", "slong1.msh", "slong1.hrc", "sjudgeline1.msh", "sjudgeline1.hrc", "sjudgeline1.mot",
     "snotes2.mot"},
};

plat::math::Quaternion YawPitchRoll(float yaw, float pitch, float roll)
{
    plat::math::Quaternion q;
    plat::math::QuaternionRotationYawPitchRoll(&q, yaw, pitch, roll);
    return q;
}

} // namespace

// The chart sits beside the music under the same name with the last two characters replaced, so
// "m12.ab" leads to "m12.gn". A path that is null, too short or too long, or a file that cannot be
// opened or fully read, returns false; a file of the wrong size throws.
bool CCtlNotesShow::LoadNote(const char* musicPath, const SChartKeyBlock& key)
{
    if (!musicPath)
        return false;
    // The bounded length keeps the scan from running past kMaxMusicPath, and the minimum of 2
    // keeps `length - 2` from wrapping.
    const size_t length = strnlen(musicPath, kMaxMusicPath);
    if (length >= kMaxMusicPath || length < 2)
        return false;
    const std::string chartName = std::string(musicPath, length - 2) + "gn";
    CFileWin32 file;
    if (!file.OpenRead(chartName.c_str()))
        return false;
    const uint64_t size = file.GetDiskSize();
    // Only a file of the container's own size is read at all.
    if (size != uint64_t(key.ContainerLength()) + chart::kContainerExtra)
        ThrowQelException(kLogFile, 1562, "Ctl2D::CCtlNotesShow::LoadNote", "%s", ChartErrorText(CHART_BAD_CONTAINER));
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (file.Read(bytes.data(), uint32_t(size)) != size)
        return false;
    return LoadNoteFromMemory(bytes.data(), bytes.size(), key, chartName.c_str());
}

// Replaces what the display showed. The old models go first, so a failed load does not bring them
// back. A body that cannot be decoded or has a wrong tag throws, while a level with too many
// measures returns false.
bool CCtlNotesShow::LoadNoteFromMemory(const uint8_t* file, size_t size, const SChartKeyBlock& key, const char* chartName)
{
    ReleaseModels();
    CNewNote* note = Engine();
    // Read once per load: the notes' places are computed with this speed and StepFrame scrolls
    // with the same value, so the two must not drift apart.
    m_scrollSpeed = note ? note->GetScrollSpeed() : 1.0f;
    for (int i = 0; i < chart::kLanes; ++i)
        m_laneMap[i] = uint16_t(i);
    m_chartName = chartName ? std::string(chartName, strnlen(chartName, kMaxNameInText)) : std::string();

    std::vector<uint8_t> body;
    const EChartError err = DecodeChartBodyWithPlainKey(file, size, key, body);
    if (err == CHART_BAD_CONTAINER)
        ThrowQelException(kLogFile, 1562, "Ctl2D::CCtlNotesShow::LoadNote", "%s", ChartErrorText(err));
    if (err != CHART_OK)
        ThrowQelException(kLogFile, 1582, "Ctl2D::CCtlNotesShow::LoadNote", "%s", ChartErrorText(CHART_BAD_BODY_CHECK));
    // The header is copied just when the body is long enough, and the test below checks the size
    // before the tag, so TagOk never judges a header this body did not fill.
    if (body.size() >= chart::kChartHeaderSize)
        std::memcpy(m_header.bytes, body.data(), chart::kChartHeaderSize);
    if (body.size() < chart::kChartHeaderSize || !m_header.TagOk()) {
        // The chart's name is an argument of the text, never its format.
        char text[512];
        std::snprintf(text, sizeof(text), "读取音符文件失败,请删除音乐文件夹里的%s文件之后重新下载.", m_chartName.c_str());
        WarnNotesShowLoad(text);
        ThrowQelException(kLogFile, 1603, "Ctl2D::CCtlNotesShow::LoadNote", "%s", ChartErrorText(CHART_BAD_TAG));
    }
    // A level outside 0 to 2 falls back to 0.
    const int lvl = level < 0 || level > 2 ? 0 : level;
    if (m_header.MeasureCount(lvl) > kMaxMeasures)
        return false;
    m_packageOffset = m_header.PackageOffset(lvl);
    m_packageCount = m_header.PackageCount(lvl);
    m_measureCount = m_header.MeasureCount(lvl);

    SetCurrentPackage(kPackage);
    // Must come before ReadPackages: the notes hang from the lane nodes and point to the texture
    // lists that are made here.
    BuildFixedModels();
    for (int j = 0; j < kLanes; ++j) {
        CNoteModel* line = m_judgeLines[j];
        if (!line)
            continue;
        // Judge lines hang from the root and not from a lane node, so they stay put while the
        // lanes scroll.
        m_root->AddChild(line);
        line->SetScale(modelScale, modelScale, modelScale);
        LaneOrientation(line, j);
        line->SetPosition(LaneX(j), float(direction) * kJudgeLineY, 0.0f);
    }
    ReadPackages(body, m_header);
    ResetCurrentPackage();
    // Set last, because Draw and StepFrame refuse to work until it is set.
    m_loaded = 1;
    return true;
}

// Chooses tilt and place from the direction and the room's view. Direction -1 with a view other
// than 1 or 2 keeps no tilt and no shift; the caller's `offset` is added in every case.
void CCtlNotesShow::RefreshRootPlacement()
{
    const INoteContext& room = Engine() ? Engine()->Context() : INoteContext::Get();
    const int view = room.NoteView();
    const bool aside = !room.NotePanelCentred() || room.ModeByte() == 1 || room.GameMode() == 5;
    float tilt = 0.0f;
    plat::math::Vector3 place(0.0f, 0.0f, 0.0f);
    if (direction == -1 && view == 2) {
        tilt = tiltAngle;
        place = plat::math::Vector3(aside ? -39.4f : 0.0f, 2.0f, 0.0f);
    } else if (direction == -1 && view == 1) {
        // View 1 puts the angle back to the fixed one, while view 2 uses whatever tiltAngle holds.
        // StepModelList and the effects read the same field later.
        tiltAngle = kTiltAngle;
        tilt = tiltAngle;
        // Makes up for the movement the tilt gives to a point at y = direction x 36.225, so the
        // board seems to turn about that line. At 60 degrees and direction -1 the shift is about
        // -18.1 in y and 31.4 in z.
        place = plat::math::Vector3(0.0f, (1.0f - std::cos(tilt)) * float(direction) * 36.225f,
                                    float(direction) * std::sin(tilt) * -36.225f);
    } else if (direction == 1) {
        place = plat::math::Vector3(aside || room.RoomKind() == 6 ? -39.4f : 0.0f, 1.0f, 0.0f);
    }
    // Kept because StepFrame sets the root's rotation anew each frame, as this tilt plus the mouse
    // camera's pitch.
    m_rootTilt = tilt;
    m_root->SetRotation(tilt, 0.0f, 0.0f);
    m_root->localPosition = place + plat::math::Vector3(offset[0], offset[1], offset[2]);
    m_root->localScale = plat::math::Vector3(kRootScale, kRootScale, kRootScale);
    m_root->dirty = 1;
}

// Appends `count` entries, with the number in the name wrapping at `modulo` when it is not 0: 4
// entries with modulo 2 load 0, 1, 0, 1. Without a texture manager the entries are 0, so the list
// keeps its length.
void CCtlNotesShow::LoadTextureList(std::vector<uint32_t>& list, const char* format, int count, int modulo)
{
    CTextureMgr* tm = CTextureMgr::Get();
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), format, modulo ? i % modulo : i);
        list.push_back(tm ? tm->LoadTexture(name, 1, true, false) : 0);
    }
}

// Builds a new mesh on every call, so that vertex edits on one model do not show on others. The
// file's bytes are read once and kept by name. The caller receives a reference it has to release.
CMesh* CCtlNotesShow::PrivateMesh(const char* name)
{
    auto it = m_meshFiles.find(name);
    if (it == m_meshFiles.end()) {
        std::vector<uint8_t> bytes;
        // A failed read is remembered as empty bytes, so later calls for the name return null
        // without reading again.
        if (!ReadDataFile(name, bytes))
            bytes.clear();
        it = m_meshFiles.emplace(name, std::move(bytes)).first;
    }
    if (it->second.empty())
        return nullptr;
    auto* mesh = new CMesh();
    try {
        SetResourceFolder("");
        mesh->Load(it->second.data(), it->second.size(), 0, 0.0f);
        mesh->OnLoaded();
    } catch (const CQelException&) {
        WarnNotesShowLoad("a model of the 3D notes package is damaged");
        delete mesh;
        // Emptying the bytes makes later calls return null at once, so the damaged file is parsed
        // and reported a single time.
        it->second.clear();
        return nullptr;
    }
    return mesh;
}

// Returns null unless both the mesh and the hierarchy are there. `privateMesh` must be true for a
// model whose vertices will be cut, scrolled or faded, since the other meshes come from the
// resource manager and are shared.
CNoteModel* CCtlNotesShow::MakeModel(const char* meshName, const char* hierarchyName, bool privateMesh)
{
    CResourceMgr* resources = CResourceMgr::Get();
    if (!resources)
        return nullptr;
    CMesh* mesh = privateMesh ? PrivateMesh(meshName) : dynamic_cast<CMesh*>(resources->LoadMesh(meshName));
    IResource* hierarchy = resources->LoadHierarchy(hierarchyName);
    CNoteModel* model = nullptr;
    if (mesh && hierarchy)
        model = new CNoteModel(mesh, dynamic_cast<CHierarchy*>(hierarchy));
    // The model holds its own references.
    if (mesh)
        mesh->Release();
    if (hierarchy)
        hierarchy->Release();
    return model;
}

// Turns a model by its lane: -90, 180, 0 and 90 degrees of yaw for lanes 0 to 3, combined with a
// pitch of -90 that is the same for all. The order of the product matters, as the two turns do not
// commute.
void CCtlNotesShow::LaneOrientation(CNoteModel* model, int lane) const
{
    static const float kYaw[kLanes] = {-plat::math::kPi / 2, plat::math::kPi, 0.0f, plat::math::kPi / 2};
    const plat::math::Quaternion yaw = YawPitchRoll(kYaw[lane & 3], 0.0f, 0.0f);
    const plat::math::Quaternion pitch = YawPitchRoll(0.0f, -plat::math::kPi / 2, 0.0f);
    plat::math::Quaternion q;
    plat::math::QuaternionMultiply(&q, &yaw, &pitch);
    model->SetOrientation(q);
}

void CCtlNotesShow::BuildFixedModels()
{
    RefreshRootPlacement();
    // One node per lane lets StepFrame scroll all its notes by moving a single y.
    for (auto& lane : m_laneNodes) {
        lane = new CSceneNode();
        m_root->AddChild(lane);
    }
    // LoadTextureList only appends, so the lists have to be emptied before they are filled again.
    ReleaseTextures();
    // The name has no number in it, so all four entries ask for the same texture.
    LoadTextureList(m_boxTextures, "baoxiang.dds", 4, 0);
    const SVariantFiles& f = kFiles[m_variant ? 1 : 0];
    if (m_variant) {
        for (auto& list : m_noteTextures)
            LoadTextureList(list, "snotes1_%d_.dds", 4, 2);
        for (auto& list : m_longTextures)
            LoadTextureList(list, "slong1_%d.dds", 2, 0);
        LoadTextureList(m_judgeTextures, "sjudgeline1_%d_.dds", 3, 0);
    } else {
        LoadTextureList(m_noteTextures[0], "notes_%d.dds", 4, 0);
        LoadTextureList(m_noteTextures[1], "notes1_%d.dds", 4, 0);
        LoadTextureList(m_noteTextures[2], "notes2_%d.dds", 4, 0);
        LoadTextureList(m_longTextures[0], "long_0_%d.dds", 2, 0);
        LoadTextureList(m_longTextures[1], "long_1_%d.dds", 2, 0);
        LoadTextureList(m_judgeTextures, "judgeline_%d.dds", 3, 0);
    }
    if (CResourceMgr* resources = CResourceMgr::Get()) {
        m_judgeMotion = dynamic_cast<CMotion*>(resources->LoadMotion(f.judgeMotion));
        m_noteMotion = dynamic_cast<CMotion*>(resources->LoadMotion(f.noteMotion));
    }
    // The tilted view fades and scrolls vertices, so its judge lines and board get meshes of their
    // own.
    const bool tilted = TiltedView();
    for (auto& line : m_judgeLines) {
        line = MakeModel(f.judgeMesh, f.judgeHierarchy, tilted);
        if (line) {
            line->kind = CNoteModel::kJudgeLine;
            // Comes after the list is filled, because SetTextureList applies the first entry at
            // once.
            line->SetTextureList(&m_judgeTextures);
        }
    }
    const bool farBoard = direction == 1 || (Engine() ? Engine()->Context() : INoteContext::Get()).NoteView() == 2;
    m_board = MakeModel(farBoard ? "notes_board.msh" : "notes_board2.msh", "judgeline.hrc", tilted);
    if (m_board) {
        m_board->kind = CNoteModel::kBoard;
        m_root->AddChild(m_board);
        if (direction == -1)
            m_board->SetRotation(plat::math::kPi / 2, 0.0f, plat::math::kPi);
        else
            m_board->SetRotation(-plat::math::kPi / 2, 0.0f, 0.0f);
        m_board->SetPosition(0.0f, 0.0f, 0.0f);
        m_board->SetScale(kBoardScale, kBoardScale, kBoardScale);
    }
}

// Walks the level's packages: 4 bytes of measure, 2 of channel, 2 of event count, then 4 bytes per
// event, so 16 events take 72 bytes. A package that runs past the body ends the reading, and the
// notes found so far stay.
void CCtlNotesShow::ReadPackages(const std::vector<uint8_t>& body, const SChartHeader& header)
{
    (void)header;
    for (auto& open : m_open)
        open = SOpenLong{};
    const size_t size = body.size();
    size_t pos = m_packageOffset;
    for (uint32_t i = 0; i < m_packageCount; ++i) {
        // The first test keeps `size - pos` from wrapping below zero when the offset already lies
        // past the body.
        if (pos > size || size - pos < 8) {
            WarnNotesShowLoad("chart package past the end of the body: the rest is not read");
            return;
        }
        const uint8_t* p = body.data() + pos;
        const int32_t measure = int32_t(ReadU32(p));
        const uint16_t channel = uint16_t(p[4] | p[5] << 8);
        const uint16_t n = uint16_t(p[6] | p[7] << 8);
        if ((size - pos - 8) / 4 < n) {
            WarnNotesShowLoad("chart package past the end of the body: the rest is not read");
            return;
        }
        // Moved on before the checks below, so a skipped package still leads to the next one.
        pos += 8 + 4 * size_t(n);
        // Measures outside the level are not read, as the engine does not read them.
        if (channel < 2 || channel > 5 || n == 0 || measure < 0 || uint32_t(measure) > m_measureCount)
            continue;
        const int lane = m_laneMap[channel - 2];
        for (uint16_t r = 0; r < n; ++r) {
            const uint32_t e = ReadU32(p + 8 + 4 * r);
            // A zero word is an empty row; it still counts towards the spacing of the others.
            if (!e)
                continue;
            if (m_models.size() >= size_t(chart::kMaxNotes) * 2) {
                WarnNotesShowLoad("chart has more notes than the display holds");
                return;
            }
            // The rows share the measure evenly: with 192 ticks to a measure, row 3 of 16 is tick
            // 36.
            const int32_t t = int32_t(r) * chart::kTicksPerMeasure / int32_t(n);
            const int32_t chartTick = measure * chart::kTicksPerMeasure + t;
            // Later notes lie further in the negative direction. At speed 1, tick 36 of measure 1
            // is chart tick 228 and gives -182.4.
            const float z = -float(chartTick) * 0.8f * m_scrollSpeed;
            const uint32_t type = chart::NoteType(e);
            if (type == 3) {
                AddLongEnd(lane, measure, t, r, e, z);
                continue;
            }
            AddNote(lane, measure, t, r, e, z);
            if (type == 2) {
                // Remembers the start until the lane's next type 3 event closes it. There is one
                // slot per lane, so a second start before the end takes the place of the first.
                SOpenLong& open = m_open[lane];
                open.open = true;
                open.z = z;
                open.tick = chartTick;
                open.start = m_models.empty() ? nullptr : m_models.back();
                CNewNote* note = Engine();
                // Just the main display adds entries, so a second display reading the same chart
                // does not enter each long note twice. The end tick is filled in by AddLongEnd.
                if (!m_variant && note) {
                    LongNoteEntry entry;
                    entry.lane = int8_t(lane);
                    entry.measure = measure;
                    entry.startTick = t;
                    entry.event = e;
                    note->LongNotes().push_back(entry);
                }
            }
        }
    }
}

// Adds one note model to its lane and to m_models. With a variant set, a second model goes to the
// same place and into m_secondModels.
void CCtlNotesShow::AddNote(int lane, int32_t measure, int32_t tick, int32_t row, uint32_t code, float z)
{
    const SVariantFiles& f = kFiles[m_variant ? 1 : 0];
    CNoteModel* model = MakeModel(f.noteMesh, f.noteHierarchy, TiltedView());
    if (!model)
        return;
    model->lane = uint8_t(lane);
    model->kind = chart::NoteType(code) == 2 ? CNoteModel::kLongStart : CNoteModel::kPlain;
    model->measure = measure;
    model->tick = tick;
    model->row = row;
    model->code = code;
    // Colours notes by their place in the beat. Ticks 0 and 48 give group 0 and list 0, tick 24
    // gives group 2 and list 1, and ticks 12 and 36 give groups 1 and 3 and list 2.
    const int group = (tick / 12) % 4;
    model->SetTextureList(&m_noteTextures[group == 0 ? 0 : group == 2 ? 1 : 2]);
    model->SetPosition(LaneX(lane), float(direction) * z, -2.0f);
    const float s = modelScale * model->scale;
    model->SetScale(s, s, s);
    if (m_variant)
        model->SetRotation(-plat::math::kPi / 2, 0.0f, 0.0f);
    else
        LaneOrientation(model, lane);
    m_laneNodes[lane]->AddChild(model);
    m_models.push_back(model);
    if (!m_variant)
        return;
    CNoteModel* spin = MakeModel("snotes2.msh", "snotes2.hrc", TiltedView());
    if (!spin)
        return;
    // The second model carries the same place and row, because JudgedAway looks up each model by
    // itself. It gets no texture list, so StepTexture leaves it alone.
    spin->lane = model->lane;
    spin->kind = model->kind;
    spin->measure = measure;
    spin->tick = tick;
    spin->row = row;
    spin->code = code;
    spin->SetPosition(LaneX(lane), float(direction) * z, -2.0f);
    spin->SetScale(s, s, s);
    spin->SetRotation(plat::math::kPi / 2, 0.0f, 0.0f);
    if (m_noteMotion)
        spin->PlayMotion(m_noteMotion, true, false, 0.0f, 0.0f);
    m_laneNodes[lane]->AddChild(spin);
    m_secondModels.push_back(spin);
}

// Makes the body of a long note from the start remembered on its lane. It is placed at the end
// tick and cut to reach back to the start.
void CCtlNotesShow::AddLongEnd(int lane, int32_t measure, int32_t tick, int32_t row, uint32_t code, float z)
{
    SOpenLong& open = m_open[lane];
    if (!open.open) {
        WarnNotesShowLoad("long-note end without a start on its lane skipped");
        return;
    }
    // Closed before the model is made, so the slot is free even if that fails.
    open.open = false;
    const SVariantFiles& f = kFiles[m_variant ? 1 : 0];
    // Always a private mesh, whatever the view, because CutAt changes its vertices.
    CNoteModel* model = MakeModel(f.longMesh, f.longHierarchy, true);
    if (!model)
        return;
    model->lane = uint8_t(lane);
    model->kind = CNoteModel::kLongEnd;
    model->measure = measure;
    model->tick = tick;
    model->row = row;
    model->code = code;
    model->SetTextureList(&m_longTextures[1]);
    model->SetPosition(LaneX(lane), float(direction) * z, 0.0f);
    // The cut works in mesh units, before scaling, hence the division. At speed 1 a note from tick
    // 0 to 192 spans 153.6 in the lane, which is 153.6 / modelScale in the mesh.
    const float length = (open.z - z) / modelScale;
    model->CutAt(length);
    model->SetScale(modelScale, modelScale, modelScale);
    plat::math::Quaternion q = YawPitchRoll(0.0f, -plat::math::kPi / 2, 0.0f);
    // With direction -1 the lane runs the other way, so the body gets an extra half turn.
    if (direction == -1) {
        const plat::math::Quaternion roll = YawPitchRoll(0.0f, 0.0f, plat::math::kPi);
        plat::math::Quaternion turned;
        plat::math::QuaternionMultiply(&turned, &q, &roll);
        q = turned;
    }
    model->SetOrientation(q);
    m_laneNodes[lane]->AddChild(model);
    m_models.push_back(model);
    // Through this link StepModelList flags the end each time it meets the start.
    if (open.start)
        open.start->endModel = model;
    // Finds the engine's entry by lane and start tick and stores the end tick. StepModelList later
    // finds the same entry from the end model by comparing this value with ChartTick, so both must
    // count ticks alike.
    if (CNewNote* note = Engine())
        for (LongNoteEntry& entry : note->LongNotes())
            if (entry.lane == lane && entry.measure * chart::kTicksPerMeasure + entry.startTick == open.tick) {
                entry.endTick = measure * chart::kTicksPerMeasure + tick;
                break;
            }
}

} // namespace Ctl2D
