#pragma once
// The description of a companion's special skill for the tips of the player information and
// pet information dialogs: by the companion's kind id, growing with its level in bands of five
// levels up to 50. Constant texts; "" for a kind without a skill text or a level above 50.
class CPetInfo;

const char* GetCompanionSkillText(const CPetInfo& pet);
const char* GetCompanionSkillText(int kind, int level);
