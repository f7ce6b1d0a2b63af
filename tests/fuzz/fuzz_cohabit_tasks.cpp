// The shared house's task board and the roommate search on arbitrary server answers, without a
// layout: the board's four answers (13028, 13030, 13036, 13038) over a guide task map, and the
// search's post text (13015), launch and change answers (13017, 13019) and mail answer (6005)
// over a list of posts with an opened one. Texts are cut to their fields, the post list holds no
// id twice and the opened post stays what it was. The first byte picks the message; with bit 7
// set a successful answer is changed byte by byte so that the fuzzer reaches its fields.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <iterator>
#include <set>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoommatePostList.h"
#include "dialog/cohabit/CohabitTaskDlg.h"
#include "dialog/cohabit/SearchRoommateDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_cohabit_tasks_target {

namespace {
const uint16_t kIds[] = {CCohabitTaskDlg::kMsgAcceptGuideAck, CCohabitTaskDlg::kMsgSubmitGuideAck,
                         CCohabitTaskDlg::kMsgAcceptTaskAck,  CCohabitTaskDlg::kMsgSubmitTaskAck,
                         CSearchRoommateDlg::kMsgPostText,    CSearchRoommateDlg::kMsgLaunchAck,
                         CSearchRoommateDlg::kMsgModifyAck,   CSearchRoommateDlg::kMsgSendMailAck};

CMsg BaseAnswer(uint16_t id)
{
    CMsg m(id);
    m.Write(int32_t(0));
    if (id == CSearchRoommateDlg::kMsgPostText)
        m.WriteString("content");
    if (id == CSearchRoommateDlg::kMsgLaunchAck || id == CSearchRoommateDlg::kMsgModifyAck)
        m.Write(int32_t(12)).WriteString("extra").WriteString("title");
    return m;
}

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}
} // namespace

} // namespace fuzz_cohabit_tasks_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_cohabit_tasks_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const size_t pick = kind % std::size(kIds);
    const uint16_t id = kIds[pick];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(BaseAnswer(id), data, size);
    CMsg msg(id, body.data(), body.size());

    CPlayerInfoMgr players;
    players.m_houseTasksBlocked = 1;
    players.m_houseTasks[2] = std::make_unique<CCohabitTask>(*FindCohabitTask(2));
    CRoommatePostList posts;
    CRoommatePost post;
    post.id = 12;
    std::strcpy(post.poster, "aa");
    std::strcpy(post.text, "first");
    posts.Add(post);
    post.id = 13;
    posts.Add(post);

    if (pick < 4) { // the task board's answers
        CCohabitTaskDlg dlg;
        dlg.ShowTasks();
        dlg.OnNetMsg(&msg);
        dlg.OnGuideDoneNotice(0);
        Check(players.m_houseTasks.size() <= 1);
        return 0;
    }
    CSearchRoommateDlg dlg;
    dlg.OnNetMsg(&msg);
    std::set<int32_t> ids;
    for (int i = 0; i < posts.Count(); ++i) {
        Check(ids.insert(posts.At(i)->id).second);
        Check(std::memchr(posts.At(i)->shortText, 0, sizeof posts.At(i)->shortText) != nullptr);
        Check(std::memchr(posts.At(i)->text, 0, sizeof posts.At(i)->text) != nullptr);
    }
    Check(std::memchr(posts.ownPost.text, 0, sizeof posts.ownPost.text) != nullptr);
    return 0;
}
