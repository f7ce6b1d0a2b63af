/*
 * Builds the table of callbacks through which the lobby reaches the chat system and the owners of
 * three messages, and keeps it as one shared object. DefaultLinks fills those entries and leaves
 * the others empty, so dialog makers have to be installed after start and again after a restore.
 * The chat callbacks look the manager up at the time of the call, so they can be installed before
 * it exists.
 */
#include "state/lobby/LobbyHooks.h"

#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/ActPrizeFile.h"
#include "dialog/chat/ChatSysMgr.h"
#include "note/chart/ServerConfigTransfer.h"
#include "state/matchlobby/LobbyTimeSample.h"
#include "system/base/LogMgr.h"

namespace {
// The chat system's handling of the lobby's chat controls (skipped while it does not exist).
SLobbyChatLinks ChatManagerLinks()
{
    using namespace Ctl2D;
    SLobbyChatLinks chat;
    chat.attachControls = [](const std::vector<CCtlBase*>& c) {
        CChatSysMgr* mgr = CChatSysMgr::Get();
        // Indices up to 9 are read below, so a shorter list is refused whole. A null entry is fine
        // for the casts, which pass null on.
        if (!mgr || c.size() < 10)
            return;
        mgr->AttachControls(dynamic_cast<CCtlEdit*>(c[0]), dynamic_cast<CCtlTextList*>(c[1]),
                            dynamic_cast<CCtlTextList*>(c[2]), dynamic_cast<CCtlTextList*>(c[3]), c[4], c[5], c[6], c[7],
                            c[8], dynamic_cast<CCtlStatic*>(c[9]));
    };
    chat.attachHall = [](const std::vector<CCtlBase*>& c) {
        CChatSysMgr* mgr = CChatSysMgr::Get();
        // The hall has one more text list at index 1, so the entries after it sit one place later
        // than in the lobby's list.
        if (!mgr || c.size() < 12)
            return;
        mgr->AttachControlsHall(dynamic_cast<CCtlEdit*>(c[0]), dynamic_cast<CCtlTextList*>(c[1]),
                                dynamic_cast<CCtlTextList*>(c[2]), dynamic_cast<CCtlTextList*>(c[3]),
                                dynamic_cast<CCtlTextList*>(c[4]), c[5], c[6], c[7], c[8], c[9],
                                dynamic_cast<CCtlStatic*>(c[10]), c[11]);
    };
    chat.detachControls = [] {
        if (CChatSysMgr* mgr = CChatSysMgr::Get())
            mgr->DetachControls();
    };
    chat.update = [] {
        if (CChatSysMgr* mgr = CChatSysMgr::Get())
            mgr->Update();
    };
    chat.historyKey = [](int key) {
        if (CChatSysMgr* mgr = CChatSysMgr::Get())
            mgr->OnHistoryKey(uint32_t(key));
    };
    chat.appendLine = [](CCtlBase* list, const char* text, uint32_t colour, const char* name, int flag) {
        if (CChatSysMgr* mgr = CChatSysMgr::Get())
            mgr->AppendLine(dynamic_cast<CCtlTextList*>(list), text, colour, name, flag != 0);
    };
    return chat;
}

SLobbyLinks DefaultLinks()
{
    SLobbyLinks links;
    links.chat = ChatManagerLinks();
    links.timeSample = &HandleTimeSampleAck;
    links.serverConfig = &OnServerConfigData;
    links.actPrizeChunk = &OnActPrizeFileChunk;
    return links;
}
} // namespace

SLobbyLinks& LobbyLinks()
{
    // Built on the first call. Callers get a reference to the one object, so what they assign is
    // seen by later callers.
    static SLobbyLinks links = DefaultLinks();
    return links;
}

void RestoreDefaultLobbyLinks()
{
    // Assigns into the existing object, so references taken earlier stay valid, while makers
    // installed since the start become empty.
    LobbyLinks() = DefaultLinks();
}

void LogMissingLobbyDialog(const char* className)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\state\\StateLobby", __LINE__, "CStateLobby::OpenDialog",
                   (std::string("no maker for ") + className + ": the dialog is not opened").c_str());
}
