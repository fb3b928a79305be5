#pragma once
// After a large load (a big menu's catalogue) the heap is left with holes where the answer's
// pieces and the parse buffers lay: the allocator keeps those pages for later allocations, so the
// terminal would go on holding tens of megabytes it no longer uses. release() hands the free
// pages back to the system; what is allocated there again later costs a page fault.
namespace freed_memory {

// To be called first in main(), before any other thread runs. Every thread allocates from the one
// heap: glibc otherwise gives each thread that allocates (the network thread reading an answer's
// bytes while the UI thread reads the records) a heap of its own, whose free end release() cannot
// hand back, and whose free pages the UI thread's records cannot reuse.
void shareOneHeap();

void release();

} // namespace freed_memory
