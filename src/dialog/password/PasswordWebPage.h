#pragma once
// The way to the page of the account site where a player creates the security password (the
// client never creates one). The page's host is the setting `security.passwordPageHost`, empty
// by default: without it nothing opens and the refusal is logged. The page is handed to the
// desktop's browser through the web host's navigation (an argument vector, never a shell).
#include <functional>
#include <string>

constexpr const char* kPasswordPageHostKey = "security.passwordPageHost";
constexpr const char* kPasswordPagePath = "/setshoppass.php";

// The address of the page, or "" when the host is not set or is no plain host name
// (letters, digits, '.', '-', and a ':' port).
std::string PasswordPageAddress();

// Opens an address in the desktop's browser; tests install their own. Empty: the web host.
std::function<bool(const std::string& address)>& PasswordPageOpener();

// Answer handler of the create notices: only "create" (3) opens the page.
void OpenPasswordWebPage(int answer);
