#pragma once
// The texts of a refused promoter or pupil application, by the server's error code: every
// screen that answers 4507 or 4517 shows the same ones.
#include <cstdint>

// The text of an error code 1..6; null for any other code.
const char* ApprenticeApplyErrorText(int32_t code);
// Sets the text of the notice box on screen for the code; another code changes nothing. It
// opens no box: the caller opens one first.
void ShowApprenticeApplyError(int32_t code);
