#include "mainwindow/RowBlocks.h"

#include <cstdlib>
#include <new>

namespace RowBlocks {

namespace {

// A block's header, followed by its slots: each slot is the block's address
// and then a row's room. `holders` counts the rows still in it, plus one
// while its batch may still cut rows from it.
struct Block {
    std::size_t holders;
};

constexpr std::size_t kWord = sizeof(void*);
// Below the size from which the C library maps a block of its own: blocks
// come from and go back to its ordinary heap.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kHeaderBytes = (sizeof(Block) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t)
    * alignof(std::max_align_t);

std::size_t slotBytes(std::size_t rowSize)
{
    return kWord + (rowSize + kWord - 1) / kWord * kWord;
}

// Rows too large to share a block have room of their own.
bool fitsBlocks(std::size_t rowSize)
{
    return slotBytes(rowSize) * 16 <= kBlockBytes - kHeaderBytes;
}

// The batch rows are cut for now, and where it cuts.
struct Cutting {
    Batch* batch = nullptr;
    Block* block = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};
Cutting cutting;

void letGo(Block* block) noexcept
{
    if (block && --block->holders == 0)
        std::free(block);
}

// The batch's rows are cut from its block no more: it goes once they do.
void closeBlock() noexcept
{
    letGo(cutting.block);
    cutting.block = nullptr;
    cutting.next = cutting.end = nullptr;
}

// A new block for the batch, held by it; false when there is no memory.
bool openBlock(std::size_t rowSize)
{
    closeBlock();
    const std::size_t slot = slotBytes(rowSize);
    const std::size_t slots = (kBlockBytes - kHeaderBytes) / slot;
    void* memory = std::malloc(kHeaderBytes + slots * slot);
    if (!memory)
        return false;
    cutting.block = new (memory) Block{1};
    cutting.next = static_cast<char*>(memory) + kHeaderBytes;
    cutting.end = cutting.next + slots * slot;
    return true;
}

void* placeIn(char* slot, Block* block)
{
    *reinterpret_cast<Block**>(slot) = block;
    return slot + kWord;
}

} // namespace

Batch::Batch(std::size_t rowSize)
    : m_outer(cutting.batch)
    , m_rowSize(rowSize)
{
    // An inner batch takes over until it ends; the outer one then starts a
    // new block.
    closeBlock();
    cutting.batch = this;
}

Batch::~Batch()
{
    closeBlock();
    cutting.batch = m_outer;
}

void* allocate(std::size_t size)
{
    if (cutting.batch && size == cutting.batch->m_rowSize && fitsBlocks(size)) {
        if (cutting.next == cutting.end && !openBlock(size))
            throw std::bad_alloc();
        char* slot = cutting.next;
        cutting.next += slotBytes(size);
        ++cutting.block->holders;
        return placeIn(slot, cutting.block);
    }
    void* memory = std::malloc(slotBytes(size));
    if (!memory)
        throw std::bad_alloc();
    return placeIn(static_cast<char*>(memory), nullptr);
}

void release(void* row) noexcept
{
    if (!row)
        return;
    char* slot = static_cast<char*>(row) - kWord;
    Block* block = *reinterpret_cast<Block**>(slot);
    if (block)
        letGo(block);
    else
        std::free(slot);
}

} // namespace RowBlocks
