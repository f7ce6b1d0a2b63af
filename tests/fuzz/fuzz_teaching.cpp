// Any message id and body into the lesson state at every stage, mixed with frames, judgements and
// the pass test: the state reads no body, a stray 1014 never jumps into the reaction unless a
// report waits for it, a lesson outside the four goes back without reading its tables, and
// nothing crashes.
#include <cstddef>
#include <cstdint>

#include "net/Msg.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/teaching/StateTeaching.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "system/scene/SceneMgr.h"

namespace fuzz_teaching_target {

namespace {

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet) {}
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CSceneMgr scene;
    CStateMgr states;
};

const int kStages[] = {0, 3, 4, 5, 6, 7, 8, 9, 10};

// The state with its stage chosen by the input.
class CProbe : public CStateTeaching {
public:
    void SetStage(int stage) { m_nStage = stage; }
};

} // namespace

} // namespace fuzz_teaching_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_teaching_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    // Lesson bytes 0..5: 4 and 5 are outside the four lessons.
    world->options.SetCurrentLesson(uint8_t(data[0] % 6));
    world->options.SetLessonsDone(data[1]);
    CProbe st;
    st.Initialize();
    st.SetStage(kStages[data[2] % (sizeof kStages / sizeof kStages[0])]);
    size_t at = 3;
    while (at + 3 <= size) {
        const uint8_t pick = data[at];
        const size_t length = size_t(data[at + 1]) | size_t(data[at + 2] & 0x0F) << 8;
        at += 3;
        const size_t take = length < size - at ? length : size - at;
        switch (pick & 3) {
        case 0: {
            // Mostly the lesson's own ids, else any id.
            const uint16_t id = (pick & 4) ? uint16_t(data[at - 2] | data[at - 1] << 8)
                                           : uint16_t((pick & 8) ? CStateTeaching::kMsgLessonPassedAck
                                                                 : CStateTeaching::kMsgLessonPassed);
            CMsg msg(id, data + at, take);
            st.OnNetMsg(&msg);
            break;
        }
        case 1:
            st.MainStep();
            break;
        case 2: {
            int cls = int(pick >> 2) % 7 - 1;
            st.OnJudge(&cls);
            break;
        }
        default:
            st.CheckPass();
            break;
        }
        at += take;
    }
    st.UnloadPicFolders();
    return 0;
}
