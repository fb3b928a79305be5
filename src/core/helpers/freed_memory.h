#pragma once
// After a large load (a big menu's catalogue) the heap is left with holes where the answer's
// pieces and the parse buffers lay: the allocator keeps those pages for later allocations, so the
// terminal would go on holding tens of megabytes it no longer uses. release() hands the free
// pages back to the system; what is allocated there again later costs a page fault.
namespace freed_memory {

void release();

// While one lives (a big answer streaming in), every block of 128 kB or more (the answer's
// pieces, the parser's buffers) is mapped from the system on its own and given back when freed.
// Left to itself glibc raises that threshold whenever such a block is freed, and the pieces then
// lie in the heap among the records made from them: a 20,000-product catalogue's load peaked at
// twice its answer rather than 1.2x, and took longer. Only for the load: a frame's large
// blocks (drawing 300 tables) cost a fifth more time when each one is mapped apart. UI thread.
class LargeBlocksApart {
public:
    LargeBlocksApart();
    ~LargeBlocksApart();
    LargeBlocksApart(const LargeBlocksApart &) = delete;
    LargeBlocksApart &operator=(const LargeBlocksApart &) = delete;
};

} // namespace freed_memory
