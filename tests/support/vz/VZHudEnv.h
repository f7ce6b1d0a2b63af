#pragma once
// The head-up display of the second play style over a test Datas\VZMode.bin (one plain colour
// per picture set), a render system on the recording or the OpenGL back end, a local clock moved
// by hand and a room session for the mode byte.

#include <memory>
#include <string>

#include "data/room/RoomSession.h"
#include "state/vz/mode/VZHud.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ArchiveWriter.h"
#include "support/render/Ui2DHarness.h"
#include "support/vz/VZHudPictures.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"

namespace testsupport {

class CVZHudEnv {
public:
    // Without `pictures` the package is empty. False when the back end cannot be made here (OpenGL without a display).
    bool Start(plat::gfx::BackendKind kind, bool pictures = true)
    {
        ArchiveWriter archive;
        archive.SetArchiveCount(1);
        if (pictures)
            AddVZHudPictures(archive, false);
        if (!archive.Write(cwd.Path()))
            return false;
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        clock = new CFakeLocalTime;
        clock->now = 100000;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        return ui.Start(kind);
    }
    ~CVZHudEnv()
    {
        instance.reset();
        ResetCurrentPackage();
        CArcFile::StopArc();
    }

    CTempCwd cwd;
    CUi2DHarness ui;
    CRoomSession room;
    CFakeLocalTime* clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> instance;
};

// A step of those digits, offered at `offered` (ms of the local clock).
inline VZStep StepOf(const std::string& digits, uint32_t offered = 0)
{
    VZStep s;
    s.Clear();
    s.count = static_cast<uint32_t>(digits.size());
    for (size_t i = 0; i < digits.size(); ++i)
        s.keys[i] = digits[i] - '0';
    s.times[0] = offered;
    return s;
}

} // namespace testsupport
