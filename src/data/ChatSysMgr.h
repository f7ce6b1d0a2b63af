#pragma once
// The chat system manager lives with the chat screens' code; this name keeps older includes
// building.
#include "dialog/chat/ChatSysMgr.h"
