// The milestone billboards over the stage dancers: every slot dancer carries one 16 x 16
// billboard beside its head; a combo or miss milestone (`OnMilestone`) plays its picture there
// on a 200 ms tick for at least 3000 ms, and the picture stops on its last frame, after which
// the board shows the empty frame and leaves the model until the next milestone.
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "dialog/results/StatisticDlg.h"
#include "state/gameplay/DancerBoard.h"
#include "state/gameplay/StateGameplay.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"

namespace {

constexpr float kBoardSize = 16.0f;
constexpr uint32_t kBoardQueue = 2;
constexpr uint32_t kBlendSrcAlpha = 4;
constexpr uint32_t kBlendInvSrcAlpha = 5;

} // namespace

void gameplay::ShowBoardFrame(CBillboardSet* set, const STexRect& frame)
{
    set->ShowFrame(frame);
}

CBillboardSet* gameplay::MakeDancerBoard(const plat::math::Vector3& at, const STexRect& frame)
{
    CBillboardSet* set = CBillboardSet::Create();
    if (!set)
        return nullptr;
    set->CreateBillboard(plat::math::Vector3(), kBoardSize, kBoardSize);
    set->m_queue = kBoardQueue;
    set->m_srcBlend = kBlendSrcAlpha;
    set->m_destBlend = kBlendInvSrcAlpha;
    ShowBoardFrame(set, frame);
    set->localPosition = at;
    set->dirty = 1;
    set->mode = 1;
    return set;
}

void gameplay::StepDancerBoard(CDancer& d, CBillboardSet* set, std::vector<STexRect>& frames, uint32_t& frame,
                               const STexRect& empty, uint32_t shownMs)
{
    if (!set || frames.empty())
        return;
    CAvatarModel* model = d.GetAvatar();
    if (shownMs < kBoardShowMs || frame + 1 < frames.size()) {
        frame = (frame + 1) % uint32_t(frames.size());
        ShowBoardFrame(set, frames[frame]);
        if (model && !model->HasChild(set))
            model->AddChild(set);
    } else {
        ShowBoardFrame(set, empty);
        frames.clear();
        if (model && model->HasChild(set))
            model->RemoveChild(set);
    }
}

void CStateGameplay::CreateMilestoneBoard(int slot, float depth)
{
    CDancer* d = GetDancer(slot);
    if (!d)
        return;
    std::vector<STexRect>& frames = m_milestoneFrames[slot];
    frames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(gameplay::kEmptyExpression, &frames);
    if (!frames.empty())
        m_frameEmpty = frames.front();
    m_nMilestoneFrame[slot] = 0;
    delete d->m_pMilestoneBoard;
    d->m_pMilestoneBoard = nullptr;
    d->m_pMilestoneBoard =
        gameplay::MakeDancerBoard(plat::math::Vector3(15, 60, depth), frames.empty() ? STexRect{} : frames.front());
}

void CStateGameplay::StepMilestones(uint32_t now)
{
    // The results dialog covers the stage: the pictures wait while it shows.
    if (now - m_dwMilestoneTick <= gameplay::kBoardTickMs || GetStatisticDlg())
        return;
    // The duellists of a team game show no expressions.
    for (int s = 0; s < kSlots; ++s)
        if (CDancer* d = m_pDancer[s]; d && !m_pk.IsDuellist(d))
            gameplay::StepDancerBoard(*d, d->m_pMilestoneBoard, m_milestoneFrames[s], m_nMilestoneFrame[s], m_frameEmpty,
                                      now - m_dwMilestoneTime);
    m_dwMilestoneTick = now;
}
