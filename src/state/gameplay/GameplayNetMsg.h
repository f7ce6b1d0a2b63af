#pragma once
// The song state's hand-over of a server message to its results dialogs.
class CMsg;
class IStateDialog;

namespace gameplay {

// After the state's own handler, the open results dialogs read the message too: the second
// results dialog first, then the results dialog. Each starts from the message's beginning,
// whatever the one before it read; null dialogs are skipped and the message is then not
// rewound at all.
void PassToResultDialogs(CMsg& msg, IStateDialog* second, IStateDialog* first);

} // namespace gameplay
