#pragma once
// Room for the rows of a list that are made together. A book's page list
// makes tens of thousands of rows at once, and one allocation for each is a
// large part of filling it: while a Batch lives, the rows made through
// allocate() are cut from shared blocks instead, a few hundred to a block.
// Each row still goes on its own (release), as the list deletes it; a block
// is given back once its last row and its batch are gone. A row made outside
// a batch has room of its own.
//
// For rows of the window's thread only: the blocks are not shared between
// threads.
#include <cstddef>

namespace RowBlocks {

// Room for one row of `size` bytes, aligned for any object that needs at
// most the alignment of a pointer.
void* allocate(std::size_t size);
// Gives back room that allocate() gave.
void release(void* row) noexcept;

class Batch {
public:
    // Rows of `rowSize` bytes will be made.
    explicit Batch(std::size_t rowSize);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    friend void* allocate(std::size_t size);
    Batch* m_outer;
    std::size_t m_rowSize;
};

} // namespace RowBlocks
