#pragma once
// The fixture data sets (layouts, pictures, whole archives) are the same every time they are
// made, and making them (compressing pictures, writing layouts) is most of what many tests cost.
// A generator wrapped in MadeOnce runs once per test program; each caller gets the same result.

namespace testsupport {

template <auto Make>
const auto& MadeOnce()
{
    static const auto made = Make();
    return made;
}

} // namespace testsupport
