#pragma once
// One model of the 3D notes display: a note, a long note, a judge line, the board or a mirror
// note. It is a model node with the chart place of its note, and the vertex operations the
// display runs on it (cut a long note, scroll and fade the board, fade by depth, step through
// its texture list). Models whose vertices change own a private mesh; the others share theirs.
#include <cstdint>
#include <vector>

#include "system/scene/ModelNode.h"

class CMesh;
class CHierarchy;

class CNoteModel : public CModelNode {
public:
    // The kind of note a model shows (the chart's note types, and the fixed models).
    enum EKind : uint8_t { kPlain = 0, kLongStart = 2, kLongEnd = 3, kJudgeLine = 10, kBoard = 11, kMirror = 12 };
    // Per unit of length, the texture v that a cut moves (1 / 31.2).
    static constexpr float kCutTexturePerUnit = 0.03205128f;

    CNoteModel(CMesh* mesh, CHierarchy* skeleton);

    // Every vertex whose z exceeds `length` gets z = length and v = 1 - length x 0.03205128;
    // the cut length is kept. Nothing for a length of 0 or less.
    void CutAt(float length);
    // Vertices within 2 units of the smallest z turn transparent, the others opaque white, and
    // every texture v grows by `step`.
    void ScrollBoard(float step);
    // Vertex alpha by the depth of the vertex on the tilted board: 255 near, 0 far.
    void FadeByDepth(float offset);
    // The next texture of the list, once 200 ms passed since the last step.
    void StepTexture(uint32_t now);
    // Subsets 0 and 1 take textures 0 and 1 of the list (once).
    void SetLongTextures();
    void SetTextureList(const std::vector<uint32_t>* list);

    uint8_t lane = 0;
    uint8_t kind = kPlain;
    int32_t measure = 0;
    int32_t tick = 0;     // within the measure
    int32_t row = 0;      // row of the note in its package
    uint32_t code = 0;    // the note's event word
    float scale = 1.0f;
    uint8_t visible = 1;
    int32_t judgedAway = 0;
    float cutLength = 0.0f;
    int32_t longState = 0;
    CNoteModel* endModel = nullptr; // a long-note start's end model
    uint8_t startMet = 0;           // an end model whose start was met in this frame's pass

    int32_t ChartTick() const { return measure * 192 + tick; }
    const std::vector<uint32_t>* GetTextureList() const { return m_textures; }
    int GetTextureFrame() const { return m_frame; }
    bool HasLongTextures() const { return m_longTextures != 0; }

private:
    // Calls `edit(position, colour or null, texture coordinates or null)` for every vertex of
    // every part, then uploads the changed vertices.
    template <class Edit>
    void EditVertices(Edit edit);

    const std::vector<uint32_t>* m_textures = nullptr;
    int m_frame = 0;
    uint32_t m_frameTime = 0;
    bool m_frameTimeSet = false;
    uint8_t m_longTextures = 0;
};
