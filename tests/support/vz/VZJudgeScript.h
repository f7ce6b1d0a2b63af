#pragma once
// The grading half of a rules script for the second play style's play mode (loaded after
// kVZRulesScript): the grade is the phase's distance d from the downbeat: below 0.03 perfect,
// 0.06 great, 0.1 cool, 0.2 bad, else a miss (the miss zone); an invalid index is the result -1.
namespace testsupport {

inline constexpr char kVZJudgeScript[] = R"(
m_currPanjung = 4
function initPanjung() m_currPanjung = 4 end
function updatePanjung(p)
  local d = p
  if 1 - p < d then d = 1 - p end
  if d < 0.03 then m_currPanjung = 0
  elseif d < 0.06 then m_currPanjung = 1
  elseif d < 0.1 then m_currPanjung = 2
  elseif d < 0.2 then m_currPanjung = 3
  else m_currPanjung = 4 end
end
function perfect() return m_currPanjung == 0 end
function great() return m_currPanjung == 1 end
function cool() return m_currPanjung == 2 end
function bad() return m_currPanjung == 3 end
function miss() return m_currPanjung == 4 end
function setmiss() m_currPanjung = 4 return 4 end
function isInvalidIndex(r) return r == -1 end
)";

} // namespace testsupport
