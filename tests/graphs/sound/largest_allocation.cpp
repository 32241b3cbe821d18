/*
 * Replaces the program's global new and delete with malloc and free, and notes the largest size
 * asked for while a watch is on. The object's constructor clears the mark and starts the watch,
 * its destructor ends it, and the replaced forms of new all pass through one function that raises
 * the mark. Both variables are thread-local, so what another thread allocates meanwhile does not
 * count.
 */
#include "tests/graphs/sound/largest_allocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool watching = false;
thread_local std::size_t largest = 0;

void* Allocate(std::size_t size)
{
    if (watching && size > largest)
        largest = size;
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // takes one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

LargestAllocation::LargestAllocation()
{
    largest = 0;
    watching = true;
}

LargestAllocation::~LargestAllocation()
{
    watching = false;
}

std::size_t LargestAllocation::bytes() const
{
    return largest;
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

// The no-throw forms too: the standard library takes them (a stable sort's
// buffer) and gives them back with the plain delete above.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept
{
    std::free(memory);
}
