// gbk_literals <file.ii>: rewrites, in place, the ordinary narrow string and character literals
// of a preprocessed C++ translation unit from UTF-8 to GBK, as g++ -fexec-charset=GBK does while
// compiling. clang has no such option, so clang builds compile the preprocessed unit this tool
// leaves behind (cmake/clang-gbk runs both).
//
// Every character outside ASCII in a narrow literal, and every \u / \U escape above ASCII, turns
// into octal escapes of its GBK bytes ("\326\320"), which cannot run into the text that follows;
// raw literals take the GBK bytes themselves, since they know no escapes. Literals with a
// prefix (u8, u, U, L) keep their own encoding, like with g++. A character GBK cannot encode
// fails the compile with its place, as it does with g++.
//
// Built at configure time with the host compiler, without the build's sanitizers.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <sstream>
#include <string>

namespace {

struct Unit {
    std::string in;
    std::string out;
    size_t pos = 0;
    std::string file = "<unit>";  // from the last line marker, for error messages
    long line = 1;
    bool failed = false;
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
};

bool IsIdent(unsigned char c) { return std::isalnum(c) || c == '_'; }

void Fail(Unit& u, unsigned long cp) {
    std::fprintf(stderr, "%s:%ld: error: U+%04lX has no GBK form in a narrow literal\n", u.file.c_str(),
                 u.line, cp);
    u.failed = true;
}

// Encodes one code point to GBK bytes; empty on failure.
std::string ToGbk(Unit& u, unsigned long cp) {
    char utf8[4];
    size_t n = 0;
    if (cp < 0x80) {
        utf8[n++] = static_cast<char>(cp);
    } else if (cp < 0x800) {
        utf8[n++] = static_cast<char>(0xC0 | (cp >> 6));
        utf8[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        utf8[n++] = static_cast<char>(0xE0 | (cp >> 12));
        utf8[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        utf8[n++] = static_cast<char>(0xF0 | (cp >> 18));
        utf8[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        utf8[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    char gbk[8];
    char* src = utf8;
    char* dst = gbk;
    size_t srcLeft = n, dstLeft = sizeof gbk;
    iconv(u.cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(u.cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) {
        return {};
    }
    return std::string(gbk, dst);
}

// Decodes the UTF-8 sequence at u.pos; advances past it. Returns -1 on a malformed sequence
// (its first byte is then taken as it stands).
long DecodeUtf8(Unit& u) {
    const auto* s = reinterpret_cast<const unsigned char*>(u.in.data());
    size_t len = u.in.size(), p = u.pos;
    unsigned char c = s[p];
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) {
        u.pos = p + 1;
        return -1;
    }
    unsigned long cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if (p + i >= len || (s[p + i] & 0xC0) != 0x80) {
            u.pos = p + 1;
            return -1;
        }
        cp = (cp << 6) | (s[p + i] & 0x3F);
    }
    u.pos = p + 1 + extra;
    return static_cast<long>(cp);
}

void PutOctal(std::string& out, const std::string& bytes) {
    for (unsigned char b : bytes) {
        char buf[5];
        std::snprintf(buf, sizeof buf, "\\%03o", b);
        out += buf;
    }
}

// A character outside ASCII inside a narrow literal: its GBK bytes, escaped unless raw.
void ConvertChar(Unit& u, unsigned long cp, bool raw) {
    std::string gbk = ToGbk(u, cp);
    if (gbk.empty()) {
        Fail(u, cp);
        return;
    }
    if (raw) {
        u.out += gbk;
    } else {
        PutOctal(u.out, gbk);
    }
}

// The UTF-8 character at u.pos inside a narrow literal; a malformed byte is kept as it stands.
void ConvertUtf8(Unit& u, bool raw) {
    size_t start = u.pos;
    long cp = DecodeUtf8(u);
    if (cp < 0) {
        u.out += u.in[start];
    } else {
        ConvertChar(u, static_cast<unsigned long>(cp), raw);
    }
}

// Copies a quoted literal (u.pos on the opening quote), converting it when narrow.
void QuotedLiteral(Unit& u, char quote, bool narrow) {
    u.out += u.in[u.pos++];
    while (u.pos < u.in.size()) {
        unsigned char c = u.in[u.pos];
        if (c == static_cast<unsigned char>(quote)) {
            u.out += u.in[u.pos++];
            return;
        }
        if (c == '\n') {
            return;  // not a literal after all; the compiler reports it
        }
        if (c == '\\' && u.pos + 1 < u.in.size()) {
            char e = u.in[u.pos + 1];
            if (narrow && (e == 'u' || e == 'U')) {
                size_t digits = e == 'u' ? 4 : 8;
                std::string hex = u.in.substr(u.pos + 2, digits);
                if (hex.size() == digits && hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
                    unsigned long cp = std::strtoul(hex.c_str(), nullptr, 16);
                    if (cp >= 0x80) {
                        ConvertChar(u, cp, false);
                        u.pos += 2 + digits;
                        continue;
                    }
                }
            }
            u.out += u.in.substr(u.pos, 2);
            u.pos += 2;
            continue;
        }
        if (narrow && c >= 0x80) {
            ConvertUtf8(u, false);
            continue;
        }
        u.out += u.in[u.pos++];
    }
}

// Copies a raw literal R"d( ... )d" (u.pos on the opening quote), converting it when narrow.
void RawLiteral(Unit& u, bool narrow) {
    size_t open = u.in.find('(', u.pos);
    if (open == std::string::npos) {
        u.out += u.in[u.pos++];
        return;
    }
    std::string close = ")" + u.in.substr(u.pos + 1, open - u.pos - 1) + "\"";
    size_t end = u.in.find(close, open);
    if (end == std::string::npos) {
        u.out += u.in[u.pos++];
        return;
    }
    end += close.size();
    while (u.pos < end) {
        unsigned char c = u.in[u.pos];
        if (c == '\n') {
            ++u.line;
        }
        if (narrow && c >= 0x80) {
            ConvertUtf8(u, true);
            continue;
        }
        u.out += u.in[u.pos++];
    }
}

// A line marker (# 12 "file" ...) or other directive left in the unit: copied, and its place
// kept for error messages.
void Directive(Unit& u) {
    size_t end = u.in.find('\n', u.pos);
    if (end == std::string::npos) {
        end = u.in.size();
    }
    std::string text = u.in.substr(u.pos, end - u.pos);
    std::istringstream s(text.substr(1));
    long number = 0;
    std::string name;
    if (s >> number >> name && name.size() >= 2 && name.front() == '"') {
        u.line = number - 1;  // the newline ending the marker brings it to number
        u.file = name.substr(1, name.size() - 2);
    }
    u.out += text;
    u.pos = end;
}

void Convert(Unit& u) {
    bool lineStart = true;
    while (u.pos < u.in.size()) {
        unsigned char c = u.in[u.pos];
        if (c == '\n') {
            ++u.line;
            lineStart = true;
            u.out += u.in[u.pos++];
            continue;
        }
        if (c == ' ' || c == '\t') {
            u.out += u.in[u.pos++];
            continue;
        }
        if (lineStart && c == '#') {
            Directive(u);
            continue;
        }
        lineStart = false;
        if (std::isdigit(c) || (c == '.' && u.pos + 1 < u.in.size() && std::isdigit(static_cast<unsigned char>(u.in[u.pos + 1])))) {
            // A number, with its digit separators (1'000) and exponent signs.
            size_t p = u.pos + 1;
            while (p < u.in.size()) {
                unsigned char d = u.in[p];
                if (IsIdent(d) || d == '.') {
                    ++p;
                } else if (d == '\'' && p + 1 < u.in.size() && IsIdent(static_cast<unsigned char>(u.in[p + 1]))) {
                    p += 2;
                } else if ((d == '+' || d == '-') && std::strchr("eEpP", u.in[p - 1])) {
                    ++p;
                } else {
                    break;
                }
            }
            u.out.append(u.in, u.pos, p - u.pos);
            u.pos = p;
            continue;
        }
        if (IsIdent(c)) {
            size_t p = u.pos;
            while (p < u.in.size() && IsIdent(static_cast<unsigned char>(u.in[p]))) {
                ++p;
            }
            std::string word = u.in.substr(u.pos, p - u.pos);
            u.out += word;
            u.pos = p;
            if (p < u.in.size() && (u.in[p] == '"' || u.in[p] == '\'')) {
                bool raw = !word.empty() && word.back() == 'R' && u.in[p] == '"';
                std::string prefix = raw ? word.substr(0, word.size() - 1) : word;
                bool isPrefix = prefix.empty() || prefix == "L" || prefix == "u" || prefix == "U" || prefix == "u8";
                if (isPrefix && raw) {
                    RawLiteral(u, prefix.empty());
                } else if (isPrefix) {
                    QuotedLiteral(u, u.in[p], false);
                }
                // Any other word before a quote is an identifier (operator "" ...): the literal
                // is taken on the next turn as an ordinary one.
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            QuotedLiteral(u, static_cast<char>(c), true);
            continue;
        }
        u.out += u.in[u.pos++];
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gbk_literals <file.ii>\n");
        return 2;
    }
    Unit u;
    {
        std::ifstream f(argv[1], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "gbk_literals: cannot read %s\n", argv[1]);
            return 1;
        }
        std::ostringstream s;
        s << f.rdbuf();
        u.in = s.str();
    }
    u.cd = iconv_open("GBK", "UTF-8");
    if (u.cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "gbk_literals: no GBK converter: %s\n", std::strerror(errno));
        return 1;
    }
    u.out.reserve(u.in.size() + 4096);
    Convert(u);
    iconv_close(u.cd);
    if (u.failed) {
        return 1;
    }
    std::ofstream f(argv[1], std::ios::binary | std::ios::trunc);
    f << u.out;
    return f ? 0 : 1;
}
