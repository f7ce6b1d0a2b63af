#pragma once
// The process's local clock (the instance manager's) as a time source, for the objects that
// take a source and must run on the same clock as the frames (a replay's recorder: its event
// times are taken against the clock the state steps on). 0 without a local clock.
namespace plat::clock {
class ITimeSource;
}

const plat::clock::ITimeSource& LocalTimeSource();
