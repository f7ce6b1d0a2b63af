#pragma once
// The whole source rectangle of a picture and a bounded read of a picture list, shared by the
// panel's renderers (a missing picture or an index past the list gives nothing to draw).
#include <cstdint>
#include <vector>

#include "2DControl/batch/2DElement.h"
#include "system/render/TextureMgr.h"

namespace note {

inline Ctl2D::SRectI WholePictureRect(uint32_t texture)
{
    Ctl2D::SRectI r{0, 0, 0, 0};
    if (CTextureMgr* mgr = CTextureMgr::Get())
        r = {0, 0, static_cast<int32_t>(mgr->GetWidth(texture)), static_cast<int32_t>(mgr->GetHeight(texture))};
    return r;
}

inline uint32_t ListEntry(const std::vector<uint32_t>& list, int i)
{
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
}

} // namespace note
