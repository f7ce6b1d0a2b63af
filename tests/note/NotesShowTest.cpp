// The 3D notes display over a chart played through a real note track: models and places after
// the load, the frame's lane positions, removals, held and cut long notes, effects on hits and
// holds, the judge-line press motion and the drag camera; broken charts give their texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "note/chart/ChartContainer.h"
#include "note/show3d/CtlNotesShow.h"
#include "note/show3d/NoteModel.h"
#include "support/files/SceneFiles.h"
#include "system/base/QelException.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/AnimController.h"
#include "system/motion/Motion.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageFixture.h"

#include "NotePlayHarness.h"
#include "NotesShowFixture.h"

using namespace notetest;
using testsupport::CChartWriter;
using testsupport::NoteEvent;

namespace notesshow_test {

using notesshow::DisplayChart;
using notesshow::NotesShowTest;
using notesshow::PlainKey;

TEST_F(NotesShowTest, LoadBuildsOneModelPerShownNoteAtItsTick)
{
    Load(DisplayChart());
    ASSERT_TRUE(show->IsLoaded());
    // Four notes (one a long-note start) and one long model; channel 6 and the stray end are not shown.
    const auto& models = show->GetModels();
    ASSERT_EQ(models.size(), 5u);
    const struct {
        int lane, kind, tick;
    } expected[] = {{0, CNoteModel::kPlain, 192}, {1, CNoteModel::kPlain, 240}, {2, CNoteModel::kLongStart, 288},
                    {3, CNoteModel::kPlain, 336}, {2, CNoteModel::kLongEnd, 384}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        bool found = false;
        for (CNoteModel* m : models)
            if (m->lane == expected[i].lane && m->kind == expected[i].kind && m->ChartTick() == expected[i].tick) {
                found = true;
                EXPECT_FLOAT_EQ(m->localPosition.x, CCtlNotesShowAlias::LaneX(expected[i].lane));
                // Along the lane: z = -tick x 0.8 x speed (speed 1.5 here), up the lane for direction 1.
                EXPECT_FLOAT_EQ(m->localPosition.y, -float(expected[i].tick) * 0.8f * 1.5f);
                EXPECT_FLOAT_EQ(m->localPosition.z, m->kind == CNoteModel::kLongEnd ? 0.0f : -2.0f);
                EXPECT_EQ(m->GetParent(), show->GetLaneNode(expected[i].lane));
            }
        EXPECT_TRUE(found);
    }
    // The long model is cut at its length: (start z - end z) / model scale.
    CNoteModel* tail = Find(CNoteModel::kLongEnd);
    ASSERT_NE(tail, nullptr);
    EXPECT_FLOAT_EQ(tail->cutLength, (384 - 288) * 0.8f * 1.5f / 1.1f);
    EXPECT_EQ(Find(CNoteModel::kLongStart)->endModel, tail);
    // The engine learns the long note with its end tick.
    ASSERT_EQ(h.note->LongNotes().size(), 1u);
    const LongNoteEntry& e = h.note->LongNotes()[0];
    EXPECT_EQ(e.lane, 2);
    EXPECT_EQ(e.measure, 1);
    EXPECT_EQ(e.startTick, 96);
    EXPECT_EQ(e.endTick, 384);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.event, NoteEvent(3, 2));
    // Judge lines: lane x, 92 up the lane, children of the root.
    for (int j = 0; j < 4; ++j) {
        ASSERT_NE(show->GetJudgeLine(j), nullptr);
        EXPECT_FLOAT_EQ(show->GetJudgeLine(j)->localPosition.x, j * 26.8f - 40.2f);
        EXPECT_FLOAT_EQ(show->GetJudgeLine(j)->localPosition.y, 92.0f);
        EXPECT_EQ(show->GetJudgeLine(j)->GetParent(), show->GetRoot());
    }
    ASSERT_NE(show->GetBoard(), nullptr);
    EXPECT_FLOAT_EQ(show->GetRoot()->localScale.x, 0.39375f);
    EXPECT_FLOAT_EQ(show->GetRoot()->localPosition.y, 1.0f);
}

TEST_F(NotesShowTest, CutAtClampsTheFarVerticesAndTheirTextureRow)
{
    Load(DisplayChart());
    CNoteModel* tail = Find(CNoteModel::kLongEnd);
    ASSERT_NE(tail, nullptr);
    // The fixture's long mesh has quads at z 0 and 10 (XYZ | DIFFUSE | TEX1, 24 bytes).
    tail->CutAt(4.0f);
    const std::vector<float> z = VertexZ(*tail);
    ASSERT_EQ(z.size(), 8u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(z[i], 0.0f);
    for (size_t i = 4; i < 8; ++i)
        EXPECT_FLOAT_EQ(z[i], 4.0f);
    EXPECT_FLOAT_EQ(VertexV(*tail, 5), 1.0f - 4.0f * 0.03205128f);
    tail->CutAt(0.0f); // nothing for a length of 0
    EXPECT_FLOAT_EQ(tail->cutLength, 4.0f);
}

TEST_F(NotesShowTest, JudgeLinesStandDownTheLaneForTheOtherDirection)
{
    Make(0, -1, 2);
    Load(DisplayChart());
    for (int j = 0; j < 4; ++j)
        EXPECT_FLOAT_EQ(show->GetJudgeLine(j)->localPosition.y, -92.0f);
    // Note view 2, panel not centred: the root stands left.
    EXPECT_FLOAT_EQ(show->GetRoot()->localPosition.x, -39.4f);
    EXPECT_FLOAT_EQ(show->GetRoot()->localPosition.y, 2.0f);
}

TEST_F(NotesShowTest, TheOffsetMovesTheWholeBoard)
{
    Make(0, -1, 2);
    show->offset[1] = -10.0f;
    Load(DisplayChart());
    EXPECT_FLOAT_EQ(show->GetRoot()->localPosition.x, -39.4f);
    EXPECT_FLOAT_EQ(show->GetRoot()->localPosition.y, 2.0f - 10.0f);
    EXPECT_FLOAT_EQ(show->GetRoot()->localPosition.z, 0.0f);
    show->RefreshRootPlacement();
    EXPECT_FLOAT_EQ(show->GetRoot()->localPosition.y, -8.0f) << "kept over a later placement";
}

TEST_F(NotesShowTest, TheTiltedViewLeansTheRootBackAndFadesByDepth)
{
    Make(0, -1, 1);
    Load(DisplayChart());
    const float a = 0.87266463f;
    EXPECT_FLOAT_EQ(show->tiltAngle, a);
    EXPECT_NEAR(show->GetRoot()->localPosition.y, (1 - std::cos(a)) * -36.225f, 1e-4f);
    EXPECT_NEAR(show->GetRoot()->localPosition.z, -std::sin(a) * -36.225f, 1e-4f);
    CNoteModel* note = Find(CNoteModel::kPlain);
    // Near the judge line opaque, far away transparent.
    note->FadeByDepth(-200.0f);
    EXPECT_EQ(VertexColour(*note, 0) >> 24, 255u);
    note->FadeByDepth(300.0f);
    EXPECT_EQ(VertexColour(*note, 0) >> 24, 0u);
}

TEST_F(NotesShowTest, ASecondAttachIsIgnored)
{
    Load(DisplayChart());
    const size_t listeners = h.note->Effects().EffectListeners().size();
    notetest::Harness other(0);
    other.track.CreateNote();
    show->AttachNoteTrack(&other.track);
    EXPECT_EQ(h.note->Effects().EffectListeners().size(), listeners);
    EXPECT_TRUE(other.note == nullptr || other.track.GetNote()->Effects().EffectListeners().empty());
    other.track.DestroyNote();
}

TEST_F(NotesShowTest, FramesFollowTheEngineRemoveBestHitsAndHoldLongNotesOnTheLine)
{
    Load(DisplayChart());
    h.note->Set3DDisplay(true);
    h.StartWithoutIntro();
    ASSERT_TRUE(show->StepFrame());
    // Lane nodes move with the position: (speed x 0.8 x position + 92) x direction.
    EXPECT_NEAR(show->GetLaneNode(0)->localPosition.y, 1.5f * 0.8f * float(h.note->GetPosition()) + 92.0f, 1e-3f);

    // Lane 0 hit right on tick 192 (class 4), lane 1 late on tick 240 (class 2).
    const std::vector<SKey> keys = {{At(192), 0x1F, true}, {At(192) + 30, 0x1F, false},
                                    {At(240, 60), 0x20, true}, {At(240, 60) + 30, 0x20, false},
                                    {At(288), 0x21, true}};
    Run(keys, At(200));
    EXPECT_EQ(CountLane(0), 0) << "class 4 leaves at the next frame";
    // The hit started the lane's spark (58) at the judge line.
    EXPECT_EQ(show->GetEffect(0).GetEffectId(), 58);
    EXPECT_FLOAT_EQ(show->GetEffect(0).GetScale().x, 18.0f);
    EXPECT_FLOAT_EQ(show->GetEffect(0).GetRotation().z, 90.0f);
    Run(keys, At(260));
    EXPECT_EQ(CountLane(1), 1) << "other classes stay and scroll on";

    // The long note is held from tick 288: its start stands on the judge line, its model shrinks.
    Run(keys, At(300));
    ASSERT_EQ(h.note->LongNotes()[0].state, 2);
    CNoteModel* head = Find(CNoteModel::kLongStart);
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->localPosition.y + show->GetLaneNode(2)->localPosition.y, 92.0f, 1e-3f);
    EXPECT_EQ(show->GetEffect(2).GetEffectId(), 59) << "the hold glow";
    CNoteModel* tail = Find(CNoteModel::kLongEnd);
    const float before = tail->cutLength;
    Run(keys, At(340));
    EXPECT_LT(tail->cutLength, before);
    EXPECT_GT(tail->cutLength, 0.0f);

    // Released after the end: the hold-end burst (60); the start and the long model hide.
    const std::vector<SKey> release = {{At(384, 10), 0x21, false}};
    Run(release, At(400));
    EXPECT_EQ(show->GetEffect(2).GetEffectId(), 60);
    EXPECT_EQ(head->visible, 0);
    EXPECT_EQ(tail->visible, 0);
    EXPECT_TRUE(tail->HasLongTextures());
}

TEST_F(NotesShowTest, HoldingALaneStartsItsJudgeLineMotionOnce)
{
    Load(DisplayChart());
    h.StartWithoutIntro();
    h.note->SetLaneHeld(3, true);
    ASSERT_TRUE(show->StepFrame());
    EXPECT_EQ(show->GetPressByte(3), 1);
    CAnimController* anim = show->GetJudgeLine(3)->GetAnimController();
    ASSERT_NE(anim, nullptr);
    EXPECT_NE(anim->GetMotion(), nullptr);
    // Another motion put on the line is not replaced while the lane stays held.
    fixture::MotTrack track;
    track.translationKeys = {{{0, 0, 0}, 0.0f}, {{1, 0, 0}, 5.0f}};
    const std::vector<uint8_t> bytes = fixture::WriteMot({track}, 5.0f);
    CMotion other;
    other.Load(bytes.data(), bytes.size(), 0, 0.0f);
    show->GetJudgeLine(3)->PlayMotion(&other, false, false, 0, 0);
    ASSERT_TRUE(show->StepFrame());
    EXPECT_EQ(anim->GetMotion(), &other) << "not started again while held";
    h.note->SetLaneHeld(3, false);
    ASSERT_TRUE(show->StepFrame());
    EXPECT_EQ(show->GetPressByte(3), 0);
}

TEST_F(NotesShowTest, TheSecondDisplayShowsNoHoldEndBurst)
{
    Make(1, 1, 0);
    Load(DisplayChart());
    // Variant 1 keeps a spinning model beside every note.
    EXPECT_EQ(show->GetSecondModels().size(), 4u);
    show->OnLaneHit(1, 0);
    EXPECT_EQ(show->GetEffect(1).GetEffectId(), 62);
    EXPECT_FLOAT_EQ(show->GetEffect(1).GetScale().x, 10.0f);
    show->OnHoldEnd(1);
    EXPECT_EQ(show->GetEffect(1).GetEffectId(), -1);
}

TEST_F(NotesShowTest, StageEffectsPlayAtTheirPlaces)
{
    Load(DisplayChart());
    show->PlayStageEffect();
    EXPECT_EQ(show->GetEffect(4).GetEffectId(), 39);
    EXPECT_EQ(show->GetEffect(5).GetEffectId(), 39);
    EXPECT_FLOAT_EQ(show->GetEffect(4).GetPosition().x, -58.89f);
    EXPECT_FLOAT_EQ(show->GetEffect(5).GetPosition().x, -16.68f);
    EXPECT_FLOAT_EQ(show->GetEffect(5).GetScale().y, 10.0f);
    show->StopEffects();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(show->GetEffect(i).GetEffectId(), -1);
}

TEST_F(NotesShowTest, TheDragCameraTurnsAndZoomsWithinItsLimits)
{
    Load(DisplayChart());
    const auto packed = [](int x, int y) { return uintptr_t(uint32_t(x & 0xFFFF) | uint32_t(y & 0xFFFF) << 16); };
    show->OnDrag(32, 0, packed(50, 50));
    EXPECT_FLOAT_EQ(show->cameraYaw, 0.0f) << "the switch is off";
    show->cameraDrag = 1;
    show->m_leftPress = {10, 10};
    show->m_rightPress = {10, 10};
    const struct {
        int code, x, y;
        float yaw, pitch, zoom;
    } steps[] = {
        {32, 20, 15, -4.0f, -2.0f, 1.0f},  {32, 30, 15, -8.0f, -2.0f, 1.0f},  {33, 0, 0, -8.0f, -2.0f, 1.0f},
        {32, 10, 200, -8.0f, -30.0f, 1.0f}, {33, 0, 0, -8.0f, -30.0f, 1.0f},   {34, 10, 110, -8.0f, -30.0f, 0.9f},
        {34, 10, 410, -8.0f, -30.0f, 0.8f}, {35, 0, 0, -8.0f, -30.0f, 0.8f},   {34, 10, -390, -8.0f, -30.0f, 1.2f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.code);
        show->OnDrag(s.code, 0, packed(s.x, s.y));
        EXPECT_NEAR(show->cameraYaw, s.yaw, 1e-4f);
        EXPECT_NEAR(show->cameraPitch, s.pitch, 1e-4f);
        EXPECT_NEAR(show->cameraZoom, s.zoom, 1e-4f);
    }
}

TEST_F(NotesShowTest, BrokenChartsGiveTheirTexts)
{
    const CChartWriter w = DisplayChart();
    const struct {
        const char* name;
        int edit; // 0 size, 1 body, 2 tag
        const char* text;
    } cases[] = {{"size", 0, "Note文件破损[0]!"}, {"body", 1, "Note文件破损[2]!"}, {"tag", 2, "音乐文件读取错误!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CChartWriter broken = w;
        if (c.edit == 2)
            broken.tag[0] = 'x';
        auto container = broken.Build();
        ASSERT_TRUE(PlainKey(container));
        if (c.edit == 0)
            container.file.push_back(0);
        if (c.edit == 1)
            container.file.back() ^= 0x5A;
        try {
            show->LoadNoteFromMemory(container.file.data(), container.file.size(), container.key, "music/%s%n.gn");
            ADD_FAILURE() << "no exception";
        } catch (const CQelException& e) {
            EXPECT_STREQ(e.GetMessage(), c.text);
        }
        EXPECT_FALSE(show->IsLoaded());
    }
}

TEST_F(NotesShowTest, ChartsItCannotUseReturnFalse)
{
    EXPECT_FALSE(show->LoadNote(std::string(256, 'a').c_str(), SChartKeyBlock{}));
    EXPECT_FALSE(show->LoadNote("music/none.ogg", SChartKeyBlock{}));
    CChartWriter many = DisplayChart();
    many.measureCount[0] = 501;
    auto c = many.Build();
    ASSERT_TRUE(PlainKey(c));
    EXPECT_FALSE(show->LoadNoteFromMemory(c.file.data(), c.file.size(), c.key, "x.gn"));
    EXPECT_FALSE(show->IsLoaded());
}

TEST_F(NotesShowTest, APackagePastTheBodyStopsTheRead)
{
    CChartWriter w;
    w.tempo = 150;
    w.Add(0, 1, 2, {NoteEvent(1)});
    w.Add(0, 1, 3, {NoteEvent(1)});
    std::vector<uint8_t> body = w.Body();
    // The second package claims 200 events: it reaches past the end.
    const size_t second = body.size() - 12;
    body[second + 6] = 200;
    auto c = CChartWriter::Wrap(body, 0x1234567u, 0x89ABCDEu);
    ASSERT_TRUE(PlainKey(c));
    ASSERT_TRUE(show->LoadNoteFromMemory(c.file.data(), c.file.size(), c.key, "x.gn"));
    EXPECT_EQ(show->GetModels().size(), 1u);
}

} // namespace notesshow_test

namespace notesshow_test {

TEST_F(NotesShowTest, MirrorNotesJoinTheSecondListOnceTheEngineAppliesThem)
{
    // Key style 2 picks mirror notes at load and applies them at the first frame of play.
    h.room.keyStyle = 2;
    CChartWriter w;
    w.tempo = 150;
    for (int m = 1; m <= 8; ++m)
        for (uint16_t ch = 2; ch <= 5; ++ch) {
            std::vector<uint32_t> row(4, 0);
            row[size_t(ch - 2)] = NoteEvent(1); // one lane at a time: every note a candidate
            w.Add(0, m, ch, row);
        }
    h.track.CreateNote();
    h.note = h.track.GetNote();
    h.note->SetLocalTime(h.local.get());
    SNoteLoadInput in;
    in.keyStyle = 2;
    h.note->SetLoadInput(in);
    auto c = w.Build();
    ASSERT_TRUE(h.note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key));
    ASSERT_FALSE(h.note->GetMirrorPicks().empty());
    const Ctl2D::SRectI rect{0, 0, 800, 600};
    show->Create(0, rect, nullptr);
    show->AttachNoteTrack(&h.track);
    ASSERT_TRUE(show->LoadNoteFromMemory(c.file.data(), c.file.size(), c.key, "music/m.gn"));
    show->UpdateInput();
    EXPECT_TRUE(show->GetSecondModels().empty()) << "not before the engine applied them";
    h.StartWithIntro(); // the engine marks its mirror picks as the intro begins
    ASSERT_TRUE(h.note->IsMirrorApplied());
    show->UpdateInput();
    ASSERT_EQ(show->GetSecondModels().size(), h.note->GetMirrorPicks().size());
    for (CNoteModel* m : show->GetSecondModels()) {
        EXPECT_EQ(m->kind, CNoteModel::kMirror);
        EXPECT_FLOAT_EQ(m->localPosition.y, -float(m->ChartTick()) * 0.8f);
        EXPECT_EQ(m->row, m->tick / 48);
    }
    show->UpdateInput();
    EXPECT_EQ(show->GetSecondModels().size(), h.note->GetMirrorPicks().size()) << "built once";
}

} // namespace notesshow_test

namespace notesshow_test {

TEST_F(NotesShowTest, TheTiltedBoardScrollsAndItsNearEdgeIsTransparent)
{
    Make(0, -1, 1);
    Load(DisplayChart());
    CNoteModel* board = show->GetBoard();
    ASSERT_NE(board, nullptr);
    const float v0 = VertexV(*board, 0);
    board->ScrollBoard(0.002f);
    // Quads at z 0 (the smallest z: transparent) and z 10 (opaque white); every v moved on.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(VertexColour(*board, i), i < 4 ? 0u : 0xFFFFFFFFu) << i;
    EXPECT_FLOAT_EQ(VertexV(*board, 0), v0 + 0.002f);
}

TEST_F(NotesShowTest, TexturesStepEvery200Milliseconds)
{
    Load(DisplayChart());
    CNoteModel* line = show->GetJudgeLine(0);
    ASSERT_EQ(line->GetTextureList()->size(), 3u);
    const struct {
        uint32_t now;
        int frame;
    } steps[] = {{1000, 0}, {1150, 0}, {1200, 1}, {1399, 1}, {1400, 2}, {1600, 0}};
    for (const auto& s : steps) {
        line->StepTexture(s.now);
        EXPECT_EQ(line->GetTextureFrame(), s.frame) << s.now;
    }
}

} // namespace notesshow_test
