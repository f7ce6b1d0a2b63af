// The life bar's end mark (see LifeEndMark.h).
#include "state/gameplay/screen/LifeEndMark.h"

#include "2DControl/bars/CtlProgressBar.h"

namespace gameplay {

SLifeEndMark LifeEndMark(int32_t life, int32_t barLeft, uint32_t barWidth, uint32_t markWidth, int32_t markRange)
{
    // The widths are unsigned, so are the products and quotients they take part in.
    const uint32_t filled = uint32_t(life + 150) * barWidth / 1150u;
    int32_t left = int32_t(filled + uint32_t(barLeft) + 14u - markWidth);
    if (left < barLeft)
        left = barLeft;
    // A mark without width has no scale to convert: its value is the life itself.
    const int32_t value = markWidth ? int32_t(uint32_t(markRange) * 14u / markWidth) + life : life;
    return {left, value};
}

void PlaceLifeEndMark(int32_t life, Ctl2D::CCtlProgressBar* bar, Ctl2D::CCtlProgressBar* mark)
{
    if (!bar || !mark)
        return;
    const SLifeEndMark m = LifeEndMark(life, int32_t(bar->m_x), uint32_t(bar->m_localRect.right - bar->m_localRect.left),
                                       uint32_t(mark->m_localRect.right - mark->m_localRect.left),
                                       mark->m_maximum - mark->m_minimum);
    mark->m_x = float(m.left);
    mark->SetPos(m.value);
}

} // namespace gameplay
