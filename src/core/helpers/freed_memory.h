#pragma once
// After a large load (a big menu's catalogue) the heap is left with holes where the answer's
// pieces and the parse buffers lay: the allocator keeps those pages for later allocations, so the
// terminal would go on holding tens of megabytes it no longer uses. This hands the free pages back
// to the system; what is allocated there again later costs a page fault.
namespace freed_memory {

void release();

} // namespace freed_memory
