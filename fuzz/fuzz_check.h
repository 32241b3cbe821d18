#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A property that does not hold: say which, with the input, and abort so that
// libFuzzer keeps the input as a crash artifact.
inline void Require(bool holds, const char* property, const std::string& input)
{
    if (holds)
        return;
    std::fprintf(stderr, "\nproperty failed: %s\ninput: \"%s\"\n", property, input.c_str());
    std::abort();
}
