// The milestone billboards over the stage dancers: every slot dancer carries one 16 x 16
// billboard beside its head; a combo or miss milestone (`OnMilestone`) plays its picture there
// on a 200 ms tick for at least 3000 ms, and the picture stops on its last frame, after which
// the board shows the empty frame and leaves the model until the next milestone.
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "dialog/results/StatisticDlg.h"
#include "state/gameplay/StateGameplay.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"

namespace {

constexpr float kBoardSize = 16.0f;
constexpr uint32_t kBoardQueue = 2;
constexpr uint32_t kBlendSrcAlpha = 4;
constexpr uint32_t kBlendInvSrcAlpha = 5;
constexpr uint32_t kTickMs = 200;
constexpr uint32_t kShowMs = 3000;
constexpr const char* kEmptyPicture = "Expressions\\empty.an";

void ShowBoardFrame(CBillboardSet* set, const STexRect& frame)
{
    set->ShowFrame(frame);
}

} // namespace

void CStateGameplay::CreateMilestoneBoard(int slot)
{
    CDancer* d = GetDancer(slot);
    if (!d)
        return;
    std::vector<STexRect>& frames = m_milestoneFrames[slot];
    frames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(kEmptyPicture, &frames);
    if (!frames.empty())
        m_frameEmpty = frames.front();
    m_nMilestoneFrame[slot] = 0;
    delete d->m_pMilestoneBoard;
    d->m_pMilestoneBoard = nullptr;
    CBillboardSet* set = CBillboardSet::Create();
    if (!set)
        return;
    set->CreateBillboard(plat::math::Vector3(), kBoardSize, kBoardSize);
    set->m_queue = kBoardQueue;
    set->m_srcBlend = kBlendSrcAlpha;
    set->m_destBlend = kBlendInvSrcAlpha;
    ShowBoardFrame(set, frames.empty() ? STexRect{} : frames.front());
    set->localPosition = plat::math::Vector3(15, 60, -20);
    set->dirty = 1;
    set->mode = 1;
    d->m_pMilestoneBoard = set;
}

void CStateGameplay::StepMilestones(uint32_t now)
{
    // The results dialog covers the stage: the pictures wait while it shows.
    if (now - m_dwMilestoneTick <= kTickMs || GetStatisticDlg())
        return;
    for (int s = 0; s < kSlots; ++s) {
        CDancer* d = m_pDancer[s];
        std::vector<STexRect>& frames = m_milestoneFrames[s];
        if (!d || !d->m_pMilestoneBoard || frames.empty())
            continue;
        CBillboardSet* set = d->m_pMilestoneBoard;
        CAvatarModel* model = d->GetAvatar();
        if (now - m_dwMilestoneTime < kShowMs || m_nMilestoneFrame[s] + 1 < frames.size()) {
            m_nMilestoneFrame[s] = (m_nMilestoneFrame[s] + 1) % uint32_t(frames.size());
            ShowBoardFrame(set, frames[m_nMilestoneFrame[s]]);
            if (model && !model->HasChild(set))
                model->AddChild(set);
        } else {
            ShowBoardFrame(set, m_frameEmpty);
            frames.clear();
            if (model && model->HasChild(set))
                model->RemoveChild(set);
        }
    }
    m_dwMilestoneTick = now;
}
