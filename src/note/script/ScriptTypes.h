#pragma once
// Values exchanged between the game and the rules script: the 44-byte call result record and
// the typed arguments of a call by name.
#include <cstdint>
#include <cstring>
#include <vector>

// Eleven 32-bit words; word 1 holds the number result (a float), word 6 the integer result
// (a boolean as 0/1, or an integer). A call fills only what its result kind produces.
struct SScriptResult {
    uint32_t words[11] = {};

    float GetNumber() const
    {
        float f;
        std::memcpy(&f, &words[1], sizeof(f));
        return f;
    }
    void SetNumber(float f) { std::memcpy(&words[1], &f, sizeof(f)); }
    int32_t GetInteger() const { return static_cast<int32_t>(words[6]); }
    void SetInteger(int32_t v) { words[6] = static_cast<uint32_t>(v); }
    bool IsEmpty() const
    {
        for (uint32_t w : words)
            if (w)
                return false;
        return true;
    }
};
static_assert(sizeof(SScriptResult) == 44, "call result record is 44 bytes");

// One argument of a call by name: pushed as a Lua number or a Lua boolean. `boolFlag` is both
// input and output for the judge calls that hand back a new flag.
struct SScriptArg {
    enum EType : uint8_t { Number, Boolean };
    EType type = Number;
    double value = 0.0;

    static SScriptArg Num(double v) { return SScriptArg{Number, v}; }
    static SScriptArg Unsigned(uint32_t v) { return SScriptArg{Number, static_cast<double>(v)}; }
    static SScriptArg Bool(bool b) { return SScriptArg{Boolean, b ? 1.0 : 0.0}; }
};

// The argument record of a call by name. Known functions check its length against their
// fixed argument list; the generic call kinds require it to be absent (a null pointer).
struct SScriptArgs {
    std::vector<SScriptArg> values;
    // Written back by ChoseJudgeResult and ChoseDrumJudgeResult (the script's new flag).
    bool flagOut = false;
};

// Run status of a script state.
enum EScriptStatus { SCRIPT_READY = 0, SCRIPT_WAITING = 1, SCRIPT_WAITING_FOREVER = 2, SCRIPT_DONE = 3 };

// Call kinds of CScriptEngine::CallByName.
enum EScriptCallKind {
    SCRIPT_CALL_KNOWN = 0,  // a known function with its fixed argument list
    SCRIPT_CALL_VOID = 1,   // any global, no arguments, no result
    SCRIPT_CALL_BOOL = 2,   // any global, no arguments, boolean result in the integer word
    SCRIPT_CALL_NUMBER = 3, // any global, no arguments, number result in the number word
};
