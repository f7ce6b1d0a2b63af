#pragma once
// The community hall's boss event notice: the room's notice under the hall's own name, built by
// the same create.
#include "dialog/events/TheBossDlg.h"

class CHallBossDlg : public CTheBossDlg {};
