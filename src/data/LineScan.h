#pragma once
// Scanning of table lines with the rules of the C library's scan functions, for the fixed
// formats of the data files: a blank or tab in the format matches any run of blanks and tabs
// (also none), "%s" takes a run of characters up to the next blank or tab, "%d" an optionally
// signed decimal, any other format character itself. Scanning stops at the first field that
// does not match; the fields before it are kept.
#include <cstdint>
#include <string>
#include <vector>

struct SScanField {
    bool isNumber = false;
    int32_t number = 0; // a decimal outside the 32-bit range gives 0
    std::string text;
};

// Number of fields matched; `fields` holds one entry per conversion of the format (those not
// matched stay 0 or empty).
int ScanLine(const char* line, const char* format, std::vector<SScanField>& fields);
// Decimal value of a text field the way the tables convert ids: leading blanks, an optional
// sign and digits; 0 when there are none or the value is outside the 32-bit range.
int32_t DecimalOf(const std::string& text);
