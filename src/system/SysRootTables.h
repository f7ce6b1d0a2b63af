#pragma once
// The system root's fixed orders as data: which managers it creates and destroys, and the steps
// of its start-up stages and shutdown. A manager whose class the client does not have yet is a
// CManagerPlaceholder of its name (null create/destroy); a step of such a manager has a null
// function and is skipped, its log text still written so that event numbers stay the same.
#include <cstddef>

class CSysRoot;

struct SManagerEntry {
    const char* name;
    void (*create)(CSysRoot& root);  // null: a placeholder of that name
    void (*destroy)(CSysRoot& root); // null: the placeholder of that name; a null slot is skipped
};

struct SStartupStep {
    const char* name;
    const char* text; // information event written before the step, or null
    int line;         // the event's line
    void (*run)(CSysRoot& root);
};

extern const SManagerEntry kManagerCreation[];
extern const size_t kManagerCreationCount;
extern const char* const kManagerDestruction[];
extern const size_t kManagerDestructionCount;

extern const SStartupStep kStartup1Steps[];
extern const size_t kStartup1StepCount;
extern const SStartupStep kStartup2Steps[];
extern const size_t kStartup2StepCount;
extern const SStartupStep kShutdownSteps[];
extern const size_t kShutdownStepCount;
