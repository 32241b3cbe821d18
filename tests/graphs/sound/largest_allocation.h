#pragma once

#include <cstddef>

// The largest single block that this thread takes with new while the object
// lasts: what tells a sound made here (a sweep is over a megabyte) from the
// curve's points handed over (a few kilobytes). The program linking this
// file has its new and delete from it.
class LargestAllocation {
public:
    LargestAllocation();
    ~LargestAllocation();
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    std::size_t bytes() const;
};
