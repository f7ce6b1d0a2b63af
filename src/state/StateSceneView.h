#pragma once
// State 32, the scene viewer: shows the test scene "scn0001" through a free camera and plays the
// effect preview on E. The viewer's rotation, scale and offsets are kept process-wide for the
// preview; the arrow keys move the offsets with a sound, the left mouse button turns, M doubles
// the scale and Q resets it all.
#include <cstdint>
#include <memory>

#include "state/StateBase.h"

class CFreeCamera;
class CModelNode;
namespace Ctl2D {
class C2DElement;
}

class CStateSceneView : public IState {
public:
    static constexpr const char* kPackage = "Datas\\Scene\\scn0001.bin";
    static constexpr const char* kHierarchy = "scn0001.hrc";
    static constexpr const char* kMesh = "scn0001.msh";
    static constexpr uint32_t kEffectUpdateMs = 10;
    // DirectInput key codes.
    static constexpr uint32_t kKeyE = 18;
    static constexpr uint32_t kKeyX = 45;
    static constexpr uint32_t kKeyM = 50;
    static constexpr uint32_t kKeyQ = 16;
    static constexpr uint32_t kKeyUp = 0xC8;
    static constexpr uint32_t kKeyDown = 0xD0;
    static constexpr uint32_t kKeyLeft = 0xCB;
    static constexpr uint32_t kKeyRight = 0xCD;

    // The process-wide values of the viewer.
    struct SViewer {
        CFreeCamera* camera = nullptr; // made by Initialize, deleted with the state
        int previewHandle = -1;        // the last preview effect's slot
        float angle = 0.0f;            // degrees
        float scale = 1.0f;
        float x = 0.0f;
        float y = 0.0f;
    };
    static SViewer& Viewer();

    CStateSceneView();
    ~CStateSceneView() override;

    void Initialize() override;
    void UnloadPicFolders() override {}
    void MainStep() override;
    // The effects of pass 0.
    void Render() override;
    void RenderOverlay() override {}

    CModelNode* GetModel() const { return m_model; }
    uint32_t GetLastEffectUpdate() const { return m_lastEffectUpdate; }

private:
    void LoadScene();
    void ReadKeys();

    uint32_t m_lastEffectUpdate = 0;
    std::unique_ptr<Ctl2D::C2DElement> m_element;
    // The test scene's model under the scene root; removed and deleted with the state.
    CModelNode* m_model = nullptr;
};
