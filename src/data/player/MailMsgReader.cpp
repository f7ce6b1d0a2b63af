/*
 * Reads the two mail answers: the list, whose whole entries go into the mail box, and the content,
 * which completes one header. Both read texts into strings first and copy them into the fixed
 * fields once the reads have succeeded. Cut texts are gathered into one warning per message.
 */
#include "data/player/MailMsgReader.h"

#include <cstring>
#include <string>

#include "data/DataNet.h"
#include "data/player/MailBox.h"
#include "data/player/MailHeader.h"
#include "net/Msg.h"
#include "system/base/TextCopy.h"

namespace mail_reader {

constexpr const char* kFile = ".\\data\\MailMsgReader";

// Copies a received text into its field; true when it had to be cut.
template <size_t N>
bool StoreText(char (&field)[N], const std::string& text)
{
    CopyTextCut(field, N, text.c_str());
    // The first test catches text too long for the field: a 17-byte sender does not fit the 16
    // usable bytes. The second catches a zero byte inside the text, where c_str() ends early.
    return text.size() > N - 1 || std::strlen(field) != text.size();
}

// One entry of the list; false when the body ended inside it. `cut` is raised for a long text.
bool ReadListEntry(CMsg& msg, CMailHeader& mail, bool& cut)
{
    std::string sender, title, listText;
    msg.Read(mail.id).ReadString(sender).ReadString(title).ReadString(listText);
    msg.Read(mail.attachItemId).Read(mail.read);
    if (msg.HasError())
        return false;
    // `|=` always runs the copy; a short-circuiting `||` would skip the remaining fields after the
    // first cut.
    cut |= StoreText(mail.sender, sender);
    cut |= StoreText(mail.title, title);
    cut |= StoreText(mail.listText, listText);
    return true;
}

} // namespace mail_reader

using mail_reader::ReadListEntry;
using mail_reader::StoreText;

SMailListRead ReadMailList(CMsg& msg, CMailBox* box)
{
    constexpr const char* kFunction = "ReadMailList";
    msg.Clear();
    SMailListRead out;
    msg.Read(out.count).Read(out.listFlag);
    if (msg.HasError()) {
        DataLogWarning(mail_reader::kFile, kFunction, "mail list without its count and flag");
        return out;
    }
    if (out.count < 0 && msg.GetRemaining() > 0)
        DataLogWarning(mail_reader::kFile, kFunction, "mail list says " + std::to_string(out.count) + " entries; reading what the body holds");
    bool cut = false;
    // A negative count means reading until the body is used up; 0 reads nothing. With a count of 3
    // and two entries present, the third pass finds no bytes left, logs it and keeps the two.
    for (int32_t i = 0; out.count < 0 || i < out.count; ++i) {
        if (msg.GetRemaining() == 0) {
            if (out.count > 0)
                DataLogWarning(mail_reader::kFile, kFunction, "mail list says " + std::to_string(out.count) + " entries but the body ends after " + std::to_string(i));
            break;
        }
        CMailHeader mail; // every field the list does not carry stays zero
        if (!ReadListEntry(msg, mail, cut)) {
            DataLogWarning(mail_reader::kFile, kFunction, "mail list ends inside entry " + std::to_string(i + 1) + "; that mail is dropped");
            break;
        }
        // Counts entries read, not headers kept: an id listed twice counts twice but stays once in
        // the box. Without a box the list is still counted and checked.
        ++out.stored;
        if (mail.read == 0)
            out.anyUnread = true;
        if (box)
            box->Add(mail);
    }
    if (cut)
        DataLogWarning(mail_reader::kFile, kFunction, "mail list holds texts longer than their fields; they were cut");
    return out;
}

// Continues from the message's current position. `out.id` must be set by the caller, as it is used
// in the warnings, and the loaded flag is left to the caller. Numbers are read directly into
// `out`, texts only after the error check.
bool ReadMailContent(CMsg& msg, CMailHeader& out)
{
    constexpr const char* kFunction = "ReadMailContent";
    std::string body, spareText, attachName;
    msg.ReadString(body).Read(out.attachItemId).Read(out.spareValue).ReadString(spareText);
    msg.Read(out.spareFlag).ReadString(attachName).Read(out.levelLimit).Read(out.kind);
    if (msg.HasError()) {
        DataLogWarning(mail_reader::kFile, kFunction, "mail content " + std::to_string(out.id) + " ends early; not stored");
        return false;
    }
    bool cut = StoreText(out.body, body);
    cut |= StoreText(out.spareText, spareText);
    cut |= StoreText(out.attachName, attachName);
    if (cut)
        DataLogWarning(mail_reader::kFile, kFunction, "mail content " + std::to_string(out.id) + " holds texts longer than their fields; they were cut");
    return true;
}
