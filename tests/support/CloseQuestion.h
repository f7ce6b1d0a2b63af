#pragma once
// Whole-client tests end the client by closing its window; the close request then asks first
// (the quit confirmation, or the exit screen with reminders). Called every frame, this answers
// the question held by the state manager as a player would: OK of the confirmation, ExitGame of
// the exit screen, once the dialog's layout is built. True while such a question is held.
namespace testsupport {

bool AnswerCloseQuestion();
// Asks the client to close, as the window's close button does.
void CloseClientWindow();

} // namespace testsupport
