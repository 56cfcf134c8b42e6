#pragma once
// The process's free memory. The C library keeps memory that many small
// blocks freed in the middle of its heap for reuse, and counts it as the
// process's own until it is given back.

// Gives the free memory the allocator keeps back to the system (where the
// allocator can; elsewhere it does nothing). Called between the large steps
// of a run, so that what one step freed is not held beside what the next
// one takes.
void releaseFreedMemory();
