#pragma once
// Sending and logging for the managers of server-fed data.
#include <cstddef>
#include <string>

class CMsg;

// Sends through the instance manager's network client; false without one.
bool DataNetSend(const CMsg& msg, int flag);
// A warning in the run-time log (text, never a format).
void DataLogWarning(const char* file, const char* function, const std::string& text);
// Copies a text into a fixed field, cut on a GBK character boundary; a cut is logged.
void CopyGbkFieldLogged(char* field, size_t size, const std::string& text, const char* file, const char* function);
// Opens the notice dialog with a Close button and the text.
void DataShowNotice(const char* text);
