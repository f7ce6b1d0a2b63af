/*
 * Small wrappers that look up the network client, log or dialog manager on each call, so they can
 * be used before those exist: a send then reports false, while a warning or notice is dropped.
 */
#include "data/DataNet.h"

#include "data/player/PlayerNames.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

bool DataNetSend(const CMsg& msg, int flag)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INetHandler* net = instance ? instance->GetNetHandler() : nullptr;
    return net && net->Send(msg, flag, 0);
}

void DataLogWarning(const char* file, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, file, 0, function, text.c_str());
}

void CopyGbkFieldLogged(char* field, size_t size, const std::string& text, const char* file, const char* function)
{
    CopyGbkField(field, size, text.c_str());
    // One byte is kept for the terminator: a 20-byte field takes 19 bytes of text unlogged, and 20
    // bytes are cut and logged.
    if (size > 0 && text.size() > size - 1)
        DataLogWarning(file, function, "a text of " + std::to_string(text.size()) + " bytes is cut to its " +
                                           std::to_string(size) + "-byte field");
}

void DataShowNotice(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}
