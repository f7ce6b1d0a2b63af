/*
 * Both text reads go through a temporary string, so a field's size has no effect on where the next
 * read starts.
 */
#include "data/BodyReader.h"

#include "data/player/PlayerNames.h"

CBodyReader& CBodyReader::Text(char* field, size_t size)
{
    std::string text;
    m_msg.ReadString(text);
    CopyGbkField(field, size, text.c_str());
    return *this;
}

std::string CBodyReader::Text()
{
    std::string text;
    m_msg.ReadString(text);
    return text;
}
