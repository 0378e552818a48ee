#pragma once
// Counts every operator new of the benchmark program, so a benchmark can say
// how many heap allocations its steady state makes (the goal is none).

// Allocations since the program began.
long AllocationCount();
