#pragma once
// A rules script for the second play style's tests, loaded into the real script sandbox: the
// sequence comparisons in the handle's argument order, each call counted (headCalls, allCalls)
// with its counts kept (headExpected and headTyped, allTyped and allExpected).
//   CompareHead(expected count, 22 typed keys, 22 expected keys): the typed keys end at the
//     first 0; true when there is at least one and each equals the expected key at its place.
//   CompareAll(typed count, expected count, 22 typed keys, 22 expected keys): same count, same
//     keys.
namespace testsupport {

inline constexpr char kVZRulesScript[] = R"(
headCalls = 0
allCalls = 0
function IsAutoPlay() return false end
function CompareHead(expected, ...)
  local k = {...}
  headCalls = headCalls + 1
  headExpected = expected
  local typed = 0
  while typed < 22 and k[typed + 1] ~= 0 do typed = typed + 1 end
  headTyped = typed
  if typed == 0 or typed > expected then return false end
  for i = 1, typed do
    if k[i] ~= k[22 + i] then return false end
  end
  return true
end
function CompareAll(typed, expected, ...)
  local k = {...}
  allCalls = allCalls + 1
  allTyped = typed
  allExpected = expected
  if typed ~= expected or typed < 1 or typed > 22 then return false end
  for i = 1, typed do
    if k[i] ~= k[22 + i] then return false end
  end
  return true
end
)";

} // namespace testsupport
