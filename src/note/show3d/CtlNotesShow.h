#pragma once
// The 3D notes display: one player's notes as models on a 3D board inside the control's
// rectangle, four arrow lanes with a judge-line model each, scrolled with the note engine's
// chart position. It reads its own copy of the chart (NotesShowLoad.cpp), draws each frame
// from the engine's lane states, long-note list and result table (NotesShowDraw.cpp), and
// plays particle effects at the judge lines on the effect layer's hits and holds
// (NotesShowEffects.cpp). A left drag turns and a right drag zooms the camera while the
// camera-drag switch is on.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlDragStatic.h"
#include "2DControl/batch/2DBatch.h"
#include "note/chart/ChartTypes.h"

class CEffectInstance;
class CHierarchy;
class CMesh;
class CMotion;
class CNewNote;
class CNoteModel;
class CNoteTrack;
class CSceneNode;

namespace Ctl2D {

class CCtlNotesShow : public CCtlDragStatic {
public:
    static constexpr const char* kPackage = "Datas\\3DNotes.bin";
    static constexpr const char* kLogFile = ".\\2DControl\\CtlNotesShow";
    static constexpr int kLanes = 4;
    static constexpr int kEffects = 6;
    static constexpr float kTiltAngle = 0.87266463f; // 50 degrees
    static constexpr float kJudgeLineY = 92.0f;
    static constexpr float kRootScale = 0.39375f;
    static constexpr float kBoardScale = 0.39f;
    static constexpr uint32_t kMaxMusicPath = 256;
    static constexpr uint32_t kMaxMeasures = 500;

    explicit CCtlNotesShow(uint8_t variant);
    ~CCtlNotesShow() override;

    bool Create(int32_t id, const SRectI& rect, CCtlBase* parent);
    // Once: the track whose engine the display follows, and its listeners on the engine's
    // effect layer.
    void AttachNoteTrack(CNoteTrack* track);
    // Reads the chart of `musicPath` (its last two characters replaced by "gn") against the
    // room's key block, whose protected block the engine's own load has already made plain.
    // False when the chart cannot be used; a broken chart raises CQelException.
    bool LoadNote(const char* musicPath, const SChartKeyBlock& key);
    // The same over a chart file already read (tools, tests and the fuzz target).
    bool LoadNoteFromMemory(const uint8_t* file, size_t size, const SChartKeyBlock& key, const char* chartName);

    // Element part.
    bool Draw(C2DElement* parent) override;
    // Input part.
    void SetVisible(bool visible) override;
    bool OnInput(const SInputEvent& event) override;
    void UpdateInput() override;

    // The drag handler (registered in the click handlers): 32 / 33 left drag move / end, 34 / 35
    // right drag move / end, the point packed x low, y high, in screen coordinates.
    void OnDrag(int32_t code, uintptr_t control, uintptr_t packed);
    void OnLaneHit(int lane, int hold);
    void OnHoldEnd(int lane);
    void PlayStageEffect();
    void StopEffects();
    void PlayJudgeLineMotion(int lane);
    // Places the root again from the room's view and panel options (the panel camera refresh).
    void RefreshRootPlacement();
    // The models of one frame: lane positions, removals, held and cut long notes, fades, and
    // the list drawn next. False when nothing is drawn (not loaded, no engine, song over).
    bool StepFrame();

    // Set by the creator.
    int32_t direction = 1; // 1 panel up (note view 0), -1 note views 1 and 2
    int32_t level = 0;
    float modelScale = 1.0f;
    // Moves the whole board off its usual place (x, y, z; the PK stage lowers it by 10).
    float offset[3] = {0.0f, 0.0f, 0.0f};
    float tiltAngle = 0.0f;
    float cameraYaw = 0.0f, cameraPitch = 0.0f, cameraZoom = 1.0f;
    uint8_t cameraDrag = 0;

    uint8_t GetVariant() const { return m_variant; }
    bool IsLoaded() const { return m_loaded != 0; }
    float GetScrollSpeed() const { return m_scrollSpeed; }
    const std::string& GetChartName() const { return m_chartName; }
    const std::vector<CNoteModel*>& GetModels() const { return m_models; }
    const std::vector<CNoteModel*>& GetSecondModels() const { return m_secondModels; }
    const std::vector<CNoteModel*>& GetDrawList() const { return m_drawList; }
    CNoteModel* GetJudgeLine(int lane) const { return lane >= 0 && lane < kLanes ? m_judgeLines[lane] : nullptr; }
    CNoteModel* GetBoard() const { return m_board; }
    CSceneNode* GetRoot() const { return m_root; }
    CSceneNode* GetLaneNode(int lane) const { return lane >= 0 && lane < kLanes ? m_laneNodes[lane] : nullptr; }
    CEffectInstance& GetEffect(int i) const { return *m_effects[i < 0 || i >= kEffects ? 0 : i]; }
    uint8_t GetPressByte(int lane) const { return lane >= 0 && lane < kLanes ? m_pressed[lane] : 0; }
    bool HasMirrorModels() const { return m_mirrorBuilt != 0; }
    static float LaneX(int lane) { return float(lane) * 26.8f - 40.2f; }
    // The camera's last drag values.
    float GetLastDragX() const { return m_lastDx; }
    float GetLastDragY() const { return m_lastDy; }

private:
    struct SDrawItem : I2DObject3D {
        CCtlNotesShow* owner = nullptr;
        void Render() override;
    };
    struct SOpenLong {
        bool open = false;
        float z = 0.0f;
        int32_t tick = 0;
        CNoteModel* start = nullptr;
    };

    CNewNote* Engine() const;
    bool TiltedView() const;
    bool NearCamera() const;
    void ReleaseModels();
    void BuildFixedModels();
    void LoadTextureList(std::vector<uint32_t>& list, const char* format, int count, int modulo);
    void ReleaseTextures();
    // A model of `mesh` with a private skeleton of `hierarchy`; a private mesh for models whose
    // vertices change. Null when either file is missing.
    CNoteModel* MakeModel(const char* mesh, const char* hierarchy, bool privateMesh);
    CMesh* PrivateMesh(const char* name);
    void ReadPackages(const std::vector<uint8_t>& body, const SChartHeader& header);
    void AddLongEnd(int lane, int32_t measure, int32_t tick, int32_t row, uint32_t code, float z);
    void AddNote(int lane, int32_t measure, int32_t tick, int32_t row, uint32_t code, float z);
    void LaneOrientation(CNoteModel* model, int lane) const;
    void StepModelList(std::vector<CNoteModel*>& list, bool second);
    bool JudgedAway(const CNoteModel& model) const;
    void BuildMirrorModels();
    void Render3D();
    // The effect placement's screen size (128 wide) for the rectangle; back with RestoreEffectScreen.
    void SetEffectScreen();
    void RestoreEffectScreen();
    void PlayLaneEffect(int lane, int effectId, bool stopFirst);
    CSceneNode* LaneNodeFor(int lane) const { return m_laneNodes[lane]; }

    uint8_t m_variant;
    int32_t m_loaded = 0;
    float m_scrollSpeed = 1.0f;
    CNoteTrack* m_track = nullptr;
    uint16_t m_laneMap[chart::kLanes] = {};
    std::string m_chartName;
    SChartHeader m_header;
    uint32_t m_packageOffset = 0, m_packageCount = 0, m_measureCount = 0;
    float m_rootTilt = 0.0f;

    CSceneNode* m_root = nullptr;
    CSceneNode* m_laneNodes[kLanes] = {};
    CNoteModel* m_judgeLines[kLanes] = {};
    CNoteModel* m_board = nullptr;
    CMotion* m_judgeMotion = nullptr;
    CMotion* m_noteMotion = nullptr;
    std::vector<uint32_t> m_noteTextures[3], m_longTextures[2], m_judgeTextures, m_boxTextures;
    std::vector<CNoteModel*> m_models, m_secondModels, m_drawList;
    std::unique_ptr<CEffectInstance> m_effects[kEffects];
    uint8_t m_pressed[kLanes] = {};
    SOpenLong m_open[kLanes];
    uint8_t m_mirrorBuilt = 0;
    float m_lastDx = 0, m_lastDy = 0, m_lastZoomDy = 0;
    std::map<std::string, std::vector<uint8_t>> m_meshFiles; // files of private meshes, read once
    SDrawItem m_item;
    SRectI m_screenRect{};
};

} // namespace Ctl2D
