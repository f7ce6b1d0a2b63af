/*
 * Takes a flip-book texture name apart and checks its whole form before writing any output, so a
 * false result leaves the caller's variables untouched.
 */
#include "system/scene/MeshMaterial.h"

#include <cstdlib>
#include <strings.h>

CTextureAnim::~CTextureAnim() = default;

bool ParseTexAnimName(const std::string& name, std::string* list, uint32_t* duration, uint32_t* loop)
{
    static const char kPrefix[] = "_TexAnimEx";
    if (name.size() < sizeof(kPrefix) - 1 || strncasecmp(name.c_str(), kPrefix, sizeof(kPrefix) - 1) != 0)
        return false;
    const size_t open = name.find('(');
    const size_t close = name.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    size_t pos = close + 1;
    uint32_t numbers[2];
    // For "_TexAnimEx(fire)100_1.tga" the first pass reads 100 up to the underscore; the second
    // finds no further underscore and reads 1 up to the dot. Text without leading digits gives 0.
    for (uint32_t& number : numbers) {
        size_t end = name.find('_', pos);
        if (end == std::string::npos)
            end = name.find('.', pos);
        if (end == std::string::npos)
            return false;
        number = uint32_t(std::strtoul(name.substr(pos, end - pos).c_str(), nullptr, 10));
        pos = end + 1;
    }
    if (list)
        *list = name.substr(open + 1, close - open - 1);
    if (duration)
        *duration = numbers[0];
    if (loop)
        *loop = numbers[1];
    return true;
}
