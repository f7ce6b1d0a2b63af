#include "state/room/RoomPopMenuBuild.h"

#include <string>

#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace roompopmenus {

bool BuildPopMenu(const char* layout, const char* function)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !layout)
        return false;
    SetCurrentPackage("Datas\\UI.bin");
    try {
        ui->CreatePopMenu(layout);
    } catch (const CQelException&) {
        ResetCurrentPackage();
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\state\\StateRoom", __LINE__, function,
                       ("the pop menu " + std::string(layout) + " cannot be built").c_str());
        return false;
    }
    ResetCurrentPackage();
    return true;
}

} // namespace roompopmenus
