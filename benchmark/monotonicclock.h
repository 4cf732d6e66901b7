#pragma once

#include <ctime>

// The system-wide monotonic clock, so that times taken in different processes compare.
inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}
