// The lesson drawn on OpenGL and read back: the billboard over the tutor shows the lesson's
// greeting frame and then the play frame (each frame of the starter list its own colour), and the
// state draws the note panel with its notes once the lesson is built. (The starter set's avatars
// have no meshes, so the tutor itself draws nothing; the billboard hangs on its model.)
#include <cstdlib>

#include "2DControl/batch/2DBatch.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/ScenePixels.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/CameraMgr.h"
#include "TeachingStateFixture.h"

namespace stateteachingpixeltest {

using S = CStateTeaching;
constexpr uint32_t kNoteColour = 0xFFFF2020u;

bool Near(uint32_t got, uint32_t want, int tolerance = 24)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

class TeachingPixels : public teachingstatefixture::CTeachingStateTest {
protected:
    plat::gfx::BackendKind Backend() const override { return plat::gfx::BackendKind::OpenGL; }

    // The billboard's spot: the tutor stands at the origin, the board 20, 75, 30 from it.
    uint32_t BoardPixel(CStateTeaching* st)
    {
        st->GetBillboard()->m_lighting = 0;
        m_h.cameras->Update();
        const std::vector<uint32_t> px = testsupport::DrawSceneFrame(*m_h.rs, m_scene, *m_h.cameras);
        return testsupport::WorldPixel(px, *m_h.cameras, 20, 75, 30);
    }
    std::vector<uint32_t> PanelFrame(CStateTeaching* st)
    {
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_h.Begin2D();
        st->Render();
        m_h.batch->Flush();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    static int Count(const std::vector<uint32_t>& px, uint32_t colour)
    {
        int n = 0;
        for (uint32_t p : px)
            n += Near(p, colour);
        return n;
    }
};

TEST_F(TeachingPixels, TheBillboardShowsTheGreetingAndThenThePlayFrame)
{
    CStateTeaching* st = Enter(2, 2);
    ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == S::STAGE_WAIT_GREETING; }, 200, 10));
    ASSERT_NE(st->GetBillboard(), nullptr);
    EXPECT_TRUE(Near(BoardPixel(st), testsupport::TeachingFrameColour(S::GreetingFrame(2)) & 0xFFFFFF));
    ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == S::STAGE_PLAY_READY; }, 1000, 100));
    EXPECT_TRUE(Near(BoardPixel(st), testsupport::TeachingFrameColour(S::kPlayFrame) & 0xFFFFFF));
}

TEST_F(TeachingPixels, TheNotePanelIsDrawnOnceTheLessonIsBuilt)
{
    CStateTeaching* st = Enter(0, 0);
    EXPECT_EQ(Count(PanelFrame(st), kNoteColour), 0) << "nothing while loading";
    ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == S::STAGE_WAIT_GREETING; }, 200, 10));
    CNewNote* note = st->GetNoteTrack()->GetNote();
    std::vector<uint32_t> pics;
    for (int i = 0; i < 64; ++i)
        pics.push_back(m_h.MakeTexture(("lesson_note" + std::to_string(i)).c_str(), 40, 20, kNoteColour));
    note->SetImageLoaders(
        [&](const char* file, std::vector<uint32_t>& handles) {
            if (std::string(file) == "n0.an")
                handles = pics;
            return true;
        },
        [](const char*, std::string& text) {
            text = "k.an\nf.an\nn0.an\n";
            return true;
        });
    ASSERT_TRUE(note->LoadNoteImages("set.dgn"));
    ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == S::STAGE_PLAY_READY; }, 1000, 100));
    // The first notes scroll into the panel.
    ASSERT_TRUE(Frames(st, [note] { return note->GetPosition() > 96; }, 200, 50));
    EXPECT_GT(Count(PanelFrame(st), kNoteColour), 200);
}

} // namespace stateteachingpixeltest
