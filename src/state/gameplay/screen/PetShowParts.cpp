/*
 * Sets a pet's frame position, frame scale and model scale by species, starting from a default
 * that the matching branch may overwrite.
 */
#include "state/gameplay/screen/PetShowParts.h"

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"

namespace gameplay {

void ApplyPetShowParts(Ctl2D::CCtlAvtShow* show, Ctl2D::CCtlAvtShow* screenShow, const CPetInfo* pet)
{
    if (!show || !pet)
        return;
    // A preset: the frame's height, the frame's scale and the model's scale.
    auto preset = [](Ctl2D::CCtlAvtShow* s, float y, float frame, float model) {
        // The screen's own show is not tested on entry, so a null one ends here.
        if (!s)
            return;
        // The frame values are set even without a model, but the model's scale is applied only if
        // one is present during this call.
        s->m_vFramePos[0] = 0.0f;
        s->m_vFramePos[1] = y;
        s->m_vFramePos[2] = 0.0f;
        s->m_fFrameScale = frame;
        if (s->m_pMain)
            s->m_pMain->SetScale(model, model, model);
    };
    // Runs first so that unlisted species, and stages outside 1 to 3, keep these values.
    preset(show, 0.0f, 2.0f, 2.5f);
    const int32_t species = pet->m_kind;
    if (species == 1000122 || species == 1000123) {
        static constexpr float kByStage[3] = {2.5f, 1.5f, 1.0f};
        // Stages count from 1: stage 2 reads kByStage[1], a model scale of 1.5.
        if (pet->m_stage >= 1 && pet->m_stage <= 3)
            preset(show, 0.0f, 2.0f, kByStage[pet->m_stage - 1]);
    } else if (species == 1000125) {
        preset(show, 0.0f, 2.0f, 1.5f);
    } else if (species == 1000137) {
        preset(show, -140.0f, 2.0f, 2.0f);
    } else if (species == 1000138 || species == 1000139) {
        preset(show, -120.0f, 2.0f, 2.0f);
    } else if (species == 1000140) {
        preset(show, -160.0f, 2.0f, 2.0f);
    } else if (species >= 1000145 && species <= 1000167) {
        // These species are framed on the screen's own pet show.
        Ctl2D::CCtlAvtShow* own = screenShow;
        // Species 1000150, for example, matches none of these tests and gets height -20, frame
        // scale 1.0 and model scale 4.0.
        if (species == 1000158 || species == 1000159)
            preset(own, -30.0f, 1.0f, 2.4f);
        else if (species == 1000165 || species == 1000166)
            preset(own, -26.0f, 1.0f, 3.6f);
        else if (species == 1000167)
            preset(own, -20.0f, 0.8f, 2.4f);
        else
            preset(own, -20.0f, 1.0f, 4.0f);
    }
}

} // namespace gameplay
