/*
 * Shows a fixed picture and, when the playback option is on, also starts a thread and remembers
 * the movie's name. Create loads the picture and starts the thread, Draw paints the picture over
 * the base control, and the destructor stops and joins the thread. A missing picture manager or
 * options object only skips its own part of Create.
 */
#include "2DControl/media/CtlMovie.h"

#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

CCtlMovie::~CCtlMovie() {
    // A std::thread destroyed while still joinable ends the process, so it is joined here even if
    // its function has already returned.
    if (m_worker.joinable()) {
        m_stop = true;
        m_worker.join();
    }
}

void CCtlMovie::Worker(CCtlMovie*) {}

bool CCtlMovie::Create(const char* picName, const char* movieName, const SRectI* rect, CCtlBase* parent) {
    if (!C2DElement::Create(nullptr, rect))
        return false;
    if (picName)
        if (CUIPicMgr* pics = CUIPicMgr::Get())
            m_still = pics->GetPic((GetCurPicFolder() + picName).c_str());
    CGameOption* options = CGameOption::Get();
    if (options && options->GetMoviePlayback()) {
        std::string name = movieName ? movieName : "";
        if (name.size() >= kNameBytes) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, ".\\2DControl\\CtlMovie", __LINE__, "Ctl2D::CCtlMovie::Create",
                           "moviename is longer than 259 bytes and is cut");
            // Keeps 259 characters, leaving one of the 260 bytes for the terminating zero.
            name.resize(kNameBytes - 1);
        }
        m_movieName = name;
        m_worker = std::thread(&CCtlMovie::Worker, this);
    }
    if (parent)
        parent->AddChild(this);
    return true;
}

bool CCtlMovie::Draw(C2DElement* parent) {
    if (!CCtlStatic::Draw(parent))
        return false;
    // The still is drawn whole, not as an animation.
    const SRectI source{m_still.left, m_still.top, m_still.right, m_still.bottom};
    if (m_still.handle)
        DrawPic(0, 0, m_still.handle, m_still.rectFlag ? &source : nullptr, m_colour);
    return true;
}

} // namespace Ctl2D
