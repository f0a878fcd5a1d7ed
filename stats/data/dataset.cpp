#include "stats/data/dataset.h"
#include "stats/data/plotdataset.h"
#include "stats/data/casestorage.h"
#include "stats/data/casenumbers.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"
#include "stats/numerics/axisscale.h"
#include "stats/numerics/normaldraws.h"
#include "stats/app/numbertext.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define STATS_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define STATS_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define STATS_POISON(p, n) ((void)(p), (void)(n))
#define STATS_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace stats {

std::unique_ptr<tsetup> CurrentDataSet;
std::unique_ptr<tsetup> PlotDataSet;
std::unique_ptr<tsetup> ManySamplesDataSet;

// ---------------------------------------------------------------- case storage
// A million cases are an ordinary data set, so a case must cost little beyond its record: the
// cases live in 2 MB chunks of equal slots, one chunk family per record size, without the
// per-allocation overhead of the general heap. A chunk is aligned to its size, so a case finds
// its chunk from its own address, and the chunk tells its record size and holds the texts and
// work values, class and sort fields of its cases (made only when needed). Chunks are mapped
// from the system; from a family's second chunk on (or when cases come by the chunkful) they are
// offered to the kernel as huge pages, which makes filling a large data set several times
// faster, while a small data set stays in one chunk of ordinary pages touched as it grows. An
// emptied chunk goes back to the system; one is kept while its family has cases, so that adding
// and removing a case at a chunk border does not churn. In sanitizer builds free
// slots are poisoned and every slot ends in a poisoned gap, so a stray access is reported.

// A case's work values, made when one of them is first set.
struct tcaseside {
    extended workvalue = 0;
    extended extra1 = 0;
    extended extra2 = 0;
    int32_t dotoffset = 0;
    int32_t dotheight = 0;
};

// Makes, changes and destroys the texts of the case storage in their slots.
struct ttextmaker {
    // A text without zeros, made at place.
    static void Make(void* place, std::string_view text);
    // The text up to its first zero, made at place: for the texts of a file, which mostly come
    // 8 to 16 bytes long with their closing zero.
    static void MakeUpToZero(void* place, std::string_view text);
    // The two words of a short text of a file (8 to 16 bytes with its closing zero, up to 15
    // characters before the first zero) as its slot holds them; false for any other text.
    static bool ShortWords(std::string_view text, uint64_t& low, uint64_t& high);
    // A text of these two words made at place.
    static void PutWords(void* place, uint64_t low, uint64_t high) {
        auto* made = ::new (place) ttext;
        std::memcpy(made->bytes_, &low, 8);
        std::memcpy(made->bytes_ + 8, &high, 8);
    }
    // The text gets another value without zeros, in its place; when that throws it is as it was.
    static void Assign(ttext& to, std::string_view text);
    static void Destroy(ttext& text) {
        if (text.Long()) delete[] text.LongData();
    }

private:
    static void PutShort(void* place, uint64_t low, uint64_t high, size_t length);
    static void PutLong(void* place, std::string_view text);
};

namespace {

constexpr size_t ChunkBytes = CaseStretchBytes;  // a chunk is one stretch of trecordsizes
constexpr size_t ChunkHeaderBytes = tcasestretch::SlotsStart;
// A slot is at least a pointer, which a free slot holds. Slots follow each other without
// padding: a case is byte-aligned and every record value is read by copying its bytes. In
// sanitizer builds slots are 8-aligned, so that the poisoned gap after each is exact.
constexpr size_t MinSlotBytes = sizeof(void*);
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t SlotAlign = 8;
constexpr size_t SlotGapBytes = 16;
#else
constexpr size_t SlotAlign = 1;
constexpr size_t SlotGapBytes = 0;
#endif

struct tslotfamily;
class tchunkside;

struct tchunk : tcasestretch {
    tslotfamily* family = nullptr;
    tchunk* prev = nullptr;  // among the family's chunks that have a free slot
    tchunk* next = nullptr;
    void* freeslots = nullptr;  // a free slot holds the next free slot in its first bytes
    std::unique_ptr<tchunkside> sides;  // texts and work values; none until a case needs them
    uint32_t live = 0;
    uint32_t used = 0;  // slots handed out at least once, from the start
    uint32_t capacity = 0;
    bool listed = false;

    uint8_t* Slots() { return reinterpret_cast<uint8_t*>(this) + ChunkHeaderBytes; }
    bool Full() const { return freeslots == nullptr && used == capacity; }
};
static_assert(sizeof(tchunk) <= ChunkHeaderBytes);

struct tslotfamily {
    size_t bytes = 0;   // what a slot holds: the case and its record
    size_t stride = 0;  // bytes from slot to slot
    tchunk* open = nullptr;   // chunks with a free slot
    tchunk* spare = nullptr;  // one empty chunk kept for reuse
    uint32_t chunks = 0;      // chunks held, the spare included
    size_t live = 0;          // slots holding a case or a text block
    std::vector<void*> ready;  // blocks mapped and touched ahead of need, for chunks to come
};

inline tchunk* ChunkOf(const void* slot) {
    return reinterpret_cast<tchunk*>(reinterpret_cast<uintptr_t>(slot) & ~(uintptr_t(ChunkBytes) - 1));
}

inline size_t SlotIndex(const tchunk* chunk, const void* slot) { return chunk->SlotOf(slot); }

// The texts and work values of a chunk's cases. The texts of all its cases share one table, so
// that a case with a text costs no allocation of its own (a short text lives in its slot). The
// table grows by blocks that never move, so a text keeps its address while other texts come
// and go; the blocks come from a pool of chunks of their own, as the cases do, so that a large
// data set's texts fill huge pages rather than fault in page by page. A case's texts are
// chained through the table, so that a copy or a freed case finds them without knowing the
// record layout. A slot names its case and value, so a handle in a record that is not that
// value's own (bytes from a file, a copied record) matches none: the case by its place in the
// chunk, which is its own while it lives.
// A slot holds its text only while it is used: a free slot's text is destroyed, so that taking a
// slot makes the text once, in its place.
struct ttextslot {
    // The tag packs, from the low bits: the owner's next text or the next free slot (a handle),
    // the owner's case slot + 1 (0: the slot is free) and the value's record offset. A chunk
    // holds at most 2^18 cases and a record 50000 bytes, so the handles of a chunk's texts
    // stay far below 2^29.
    static constexpr int NextBits = 29;
    static constexpr int OwnerBits = 19;
    static constexpr uint64_t NextMask = (uint64_t(1) << NextBits) - 1;

    alignas(ttext) unsigned char space[sizeof(ttext)];
    uint64_t tag;

    ttext& text() { return *std::launder(reinterpret_cast<ttext*>(space)); }
    uint32_t next() const { return uint32_t(tag & NextMask); }
    void setnext(uint32_t h) { tag = (tag & ~NextMask) | h; }
    bool used() const { return (tag >> NextBits) != 0; }
    uint16_t offset() const { return uint16_t(tag >> (NextBits + OwnerBits)); }
    // The tag's owner and offset bits of the value at offset of the case at caseslot.
    static uint64_t Owner(size_t caseslot, int offset) {
        return uint64_t(caseslot + 1) | uint64_t(uint16_t(offset)) << OwnerBits;
    }
    bool Owns(uint64_t owner) const { return (tag >> NextBits) == owner; }
    void Take(uint64_t owner, uint32_t next) { tag = owner << NextBits | next; }
    void Free(uint32_t nextfree) { tag = nextfree; }
};
static_assert(sizeof(ttextslot) == sizeof(ttext) + 8);
static_assert(MaxRecordSize < 65536 && (ChunkBytes >> 3) < (size_t(1) << ttextslot::OwnerBits) - 1);

class tchunkside {
public:
    explicit tchunkside(uint32_t capacity) : capacity_(capacity) {}
    ~tchunkside();
    tchunkside(const tchunkside&) = delete;
    tchunkside& operator=(const tchunkside&) = delete;

    ttextslot& At(uint32_t h) { return blocks_[(h - 1) >> BlockBits][(h - 1) & (BlockSlots - 1)]; }

    // The slot of handle h when it holds the text at offset of the case at caseslot.
    ttextslot* Own(size_t caseslot, uint32_t h, int offset) {
        if (h == 0 || h > made_) return nullptr;
        ttextslot& slot = At(h);
        return slot.Owns(ttextslot::Owner(caseslot, offset)) ? &slot : nullptr;
    }

    uint32_t FirstText(size_t caseslot) const { return first_ ? first_[caseslot] : 0; }

    // Gives the case at caseslot a text at offset, made by make(void* place) in a free
    // slot, and returns its handle. When make or the table's growth throws, nothing changed.
    template <class Make>
    uint32_t Add(size_t caseslot, int offset, Make make) {
        if (!first_) NewFirstTable();
        uint32_t h = free_;
        if (h == 0) {
            if (made_ == blocks_.size() * BlockSlots) NewBlock();
            if (made_ == ttextslot::NextMask) throw std::length_error("too many texts in one stretch of cases");
            h = made_ + 1;
        }
        ttextslot& slot = At(h);
        // Texts are mostly taken in a row, as a file is read: the slots a few texts on are asked
        // for now, so that writing them does not wait for memory.
        __builtin_prefetch(&slot + PrefetchSlots, 1);
        make(static_cast<void*>(slot.space));
        if (h == free_)
            free_ = slot.next();
        else
            made_ = h;
        __builtin_prefetch(first_ + caseslot + PrefetchSlots * 4, 1);
        slot.Take(ttextslot::Owner(caseslot, offset), first_[caseslot]);
        first_[caseslot] = h;
        return h;
    }

    // The unused slots in a row from the next one, for a filler that takes them one by one
    // (TakeNext): none while a freed slot waits to be taken again. A full table gets a block.
    uint32_t Unused(ttextslot*& next) {
        if (!first_) NewFirstTable();
        if (free_ != 0 || made_ == ttextslot::NextMask) return 0;
        if (made_ == blocks_.size() * BlockSlots) NewBlock();
        next = &At(made_ + 1);
        return uint32_t(std::min<uint64_t>(blocks_.size() * BlockSlots, ttextslot::NextMask) - made_);
    }
    // The handle the next unused slot gets.
    uint32_t NextUnused() const { return made_ + 1; }
    // The next unused slot, which holds a text made by the caller now, goes to the text at
    // offset of the case at caseslot; returns its handle.
    uint32_t TakeNext(ttextslot& slot, size_t caseslot, int offset) {
        slot.tag = TakeNextTag(caseslot, offset);
        return made_;
    }
    // The same for a caller that writes the slot's tag itself: the tag it gets.
    uint64_t TakeNextTag(size_t caseslot, int offset) {
        const uint32_t h = ++made_;
        __builtin_prefetch(first_ + caseslot + PrefetchSlots * 4, 1);
        const uint64_t tag = ttextslot::Owner(caseslot, offset) << ttextslot::NextBits | first_[caseslot];
        first_[caseslot] = h;
        return tag;
    }

    void Drop(size_t caseslot, uint32_t h) {
        if (first_[caseslot] == h) {
            first_[caseslot] = At(h).next();
        } else {
            uint32_t before = first_[caseslot];
            while (At(before).next() != h) before = At(before).next();
            At(before).setnext(At(h).next());
        }
        Release(h);
    }

    void DropAll(size_t caseslot) {
        if (!first_) return;
        for (uint32_t h = first_[caseslot]; h != 0;) {
            uint32_t next = At(h).next();
            Release(h);
            h = next;
        }
        first_[caseslot] = 0;
    }

    tcaseside* Work(size_t caseslot) const { return work_ ? work_[caseslot].get() : nullptr; }
    tcaseside& MakeWork(size_t caseslot) {
        if (!work_) work_ = std::make_unique<std::unique_ptr<tcaseside>[]>(capacity_);
        std::unique_ptr<tcaseside>& work = work_[caseslot];
        if (!work) work = std::make_unique<tcaseside>();
        return *work;
    }

    // The case in this slot goes: its texts and work values with it.
    void DropCase(size_t caseslot) {
        DropAll(caseslot);
        if (work_) work_[caseslot].reset();
    }

    static constexpr int PrefetchSlots = 16;
    static constexpr uint32_t BlockBits = 9;
    static constexpr uint32_t BlockSlots = uint32_t(1) << BlockBits;
    static constexpr size_t BlockBytes = BlockSlots * sizeof(ttextslot);

private:
    void NewBlock();
    void NewFirstTable();

    void Release(uint32_t h) {
        ttextslot& slot = At(h);
        ttextmaker::Destroy(slot.text());
        slot.Free(free_);
        free_ = h;
    }

    uint32_t capacity_;
    std::vector<ttextslot*> blocks_;     // from the text pool
    uint32_t* first_ = nullptr;  // by case slot, from the text pool: the handle of its first text, 0 = none
    std::unique_ptr<std::unique_ptr<tcaseside>[]> work_;  // by case slot
    uint32_t made_ = 0;  // slots handed out at least once, handles 1 .. made_
    uint32_t free_ = 0;  // the first free slot among those, 0 = none
};

tchunkside& SideOf(tchunk* chunk) {
    if (!chunk->sides) chunk->sides = std::make_unique<tchunkside>(chunk->capacity);
    return *chunk->sides;
}

class tcasepool {
public:
    // A pool that offers huge pages to a family's first chunk as well: one whose slots are
    // large or only made in numbers, so that a small data set does not pay a huge page for it.
    explicit tcasepool(bool hugefirst = false) : hugefirst_(hugefirst) {}

    void* Allocate(size_t bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        return Take(Family(bytes), hugefirst_);
    }

    // n slots under one lock, each handed to place as it is taken; place must not throw. When
    // memory runs out the slots placed so far stay with their owners.
    template <class F>
    void AllocateMany(size_t bytes, size_t n, F&& place) {
        std::lock_guard<std::mutex> lock(mutex_);
        tslotfamily& family = Family(bytes);
        // Cases by the chunkful fill the first chunk too: it gets its huge page as well.
        const bool many = hugefirst_ || n * family.stride >= ChunkBytes / 2;
        for (size_t i = 0; i < n;) {
            tchunk* chunk = family.open;
            if (!chunk || chunk->freeslots) {
                place(Take(family, many));
                ++i;
                continue;
            }
            // An open chunk without freed slots has a run of unused ones at its end: they are
            // counted out at once and handed over one after another.
            const size_t run = std::min<size_t>(n - i, chunk->capacity - chunk->used);
            uint8_t* slot = chunk->Slots() + size_t(chunk->used) * family.stride;
            chunk->used += uint32_t(run);
            chunk->live += uint32_t(run);
            family.live += run;
            if (chunk->Full()) Unlink(family, chunk);
            for (size_t j = 0; j < run; ++j, slot += family.stride) {
                __builtin_prefetch(slot + PrefetchBytes, 1);
                Unpoison(family, slot);
                place(static_cast<void*>(slot));
            }
            i += run;
        }
    }

    void Release(void* slot) {
        std::lock_guard<std::mutex> lock(mutex_);
        Give(slot);
    }

    // Slots of this size a chunk holds.
    size_t SlotsPerChunk(size_t bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        return (ChunkBytes - ChunkHeaderBytes) / Family(bytes).stride;
    }

    // A block mapped and touched ahead, for the next chunk of slots of this size. The pool owns
    // it from here, even when it cannot keep it.
    void AddReady(size_t bytes, void* block) {
        std::lock_guard<std::mutex> lock(mutex_);
        try {
            Family(bytes).ready.push_back(block);
        } catch (...) {
            common::UnmapBlock(block, ChunkBytes);
        }
    }

    // The blocks made ahead that no chunk took go back to the system.
    void DropReady(size_t bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (void* block : Family(bytes).ready) common::UnmapBlock(block, ChunkBytes);
        Family(bytes).ready.clear();
    }

    // The bytes of the slots in use, gaps included.
    size_t BytesInUse() {
        std::lock_guard<std::mutex> lock(mutex_);
        size_t bytes = 0;
        for (const auto& [size, family] : families_) bytes += family.live * family.stride;
        return bytes;
    }

private:
    tslotfamily& Family(size_t bytes) {
        tslotfamily& family = families_[bytes];
        if (family.bytes == 0) {
            family.bytes = bytes;
            family.stride = (std::max(bytes, MinSlotBytes) + SlotAlign - 1) / SlotAlign * SlotAlign + SlotGapBytes;
        }
        return family;
    }

    // The caller holds the lock.
    static void* Take(tslotfamily& family, bool hugefirst) {
        tchunk* chunk = family.open;
        if (!chunk) {
            if (family.spare) {
                chunk = family.spare;
                family.spare = nullptr;
            } else {
                chunk = NewChunk(family, hugefirst);
            }
            Link(family, chunk);
        }
        void* slot;
        if (chunk->freeslots) {
            slot = chunk->freeslots;
            STATS_UNPOISON(slot, sizeof(void*));
            std::memcpy(&chunk->freeslots, slot, sizeof(void*));
        } else {
            slot = chunk->Slots() + size_t(chunk->used) * family.stride;
            ++chunk->used;
            // Slots are mostly taken in a row, by the thousand as a file is read: the memory a
            // few slots on is asked for now, so that the case made there need not wait for it.
            __builtin_prefetch(static_cast<uint8_t*>(slot) + PrefetchBytes, 1);
        }
        ++chunk->live;
        ++family.live;
        if (chunk->Full()) Unlink(family, chunk);
        Unpoison(family, slot);
        return slot;
    }

    // A slot taken: its case's bytes open to use, the rest of a short case's slot not.
    static void Unpoison(const tslotfamily& family, void* slot) {
        STATS_UNPOISON(slot, family.bytes);
        if (family.bytes < MinSlotBytes) STATS_POISON(static_cast<uint8_t*>(slot) + family.bytes, family.stride - family.bytes);
    }

    // The caller holds the lock.
    static void Give(void* slot) {
        tchunk* chunk = ChunkOf(slot);
        tslotfamily& family = *chunk->family;
        STATS_UNPOISON(slot, sizeof(void*));  // a slot of a short case holds more than its case
        std::memcpy(slot, &chunk->freeslots, sizeof(void*));
        chunk->freeslots = slot;
        STATS_POISON(slot, family.stride);
        --chunk->live;
        --family.live;
        if (!chunk->listed) Link(family, chunk);
        if (chunk->live > 0) return;
        chunk->sides.reset();  // its cases are gone, and their texts with them
        Unlink(family, chunk);
        bool othershavecases = family.chunks - 1 - (family.spare ? 1 : 0) > 0;
        if (!family.spare && othershavecases) {
            chunk->freeslots = nullptr;
            chunk->used = 0;
            family.spare = chunk;
            return;
        }
        FreeChunk(family, chunk);
        if (family.spare && family.chunks == 1) {
            FreeChunk(family, family.spare);
            family.spare = nullptr;
        }
    }

    static tchunk* NewChunk(tslotfamily& family, bool hugefirst) {
        void* memory;
        if (!family.ready.empty()) {
            memory = family.ready.back();
            family.ready.pop_back();
        } else {
            memory = common::MapBlock(ChunkBytes, family.chunks > 0 || hugefirst);
        }
        ++family.chunks;
        auto* chunk = new (memory) tchunk;
        chunk->family = &family;
        chunk->recordsize = int32_t(family.bytes) - int32_t(sizeof(tpersoon));
        chunk->capacity = uint32_t((ChunkBytes - ChunkHeaderBytes) / family.stride);
        chunk->slotfactor = ((uint64_t(1) << tcasestretch::SlotShift) + family.stride - 1) / family.stride;
        STATS_POISON(chunk->Slots(), ChunkBytes - ChunkHeaderBytes);
        return chunk;
    }
    static void FreeChunk(tslotfamily& family, tchunk* chunk) {
        --family.chunks;
        for (int32_t* table : chunk->fields) std::free(table);
        chunk->~tchunk();
        STATS_UNPOISON(chunk, ChunkBytes);  // the address range may be mapped again for anything
        common::UnmapBlock(chunk, ChunkBytes);
    }
    static void Link(tslotfamily& family, tchunk* chunk) {
        chunk->prev = nullptr;
        chunk->next = family.open;
        if (family.open) family.open->prev = chunk;
        family.open = chunk;
        chunk->listed = true;
    }
    static void Unlink(tslotfamily& family, tchunk* chunk) {
        if (!chunk->listed) return;
        if (chunk->prev) chunk->prev->next = chunk->next;
        if (chunk->next) chunk->next->prev = chunk->prev;
        if (family.open == chunk) family.open = chunk->next;
        chunk->prev = chunk->next = nullptr;
        chunk->listed = false;
    }

    static constexpr size_t PrefetchBytes = 1024;
    const bool hugefirst_;
    std::mutex mutex_;
    std::unordered_map<size_t, tslotfamily> families_;  // nodes keep their addresses
};

// Never destroyed: cases owned by globals are released after every static destructor has run.
tcasepool& CasePool() {
    static tcasepool* pool = new tcasepool;
    return *pool;
}

// The blocks of the texts' tables, in chunks of their own. A block holds hundreds of texts and
// a chunk few blocks, so the first chunk is offered a huge page too.
tcasepool& TextPool() {
    static tcasepool* pool = new tcasepool(true);
    return *pool;
}

void tchunkside::NewBlock() {
    blocks_.reserve(blocks_.size() + 1);  // a shortage here leaves nothing to give back
    blocks_.push_back(static_cast<ttextslot*>(TextPool().Allocate(BlockBytes)));
}

// The first-text table of a chunk of small cases is a few hundred kilobytes: from the text pool,
// it shares huge pages with the texts rather than faulting in page by page.
void tchunkside::NewFirstTable() {
    const size_t bytes = size_t(capacity_) * sizeof(uint32_t);
    first_ = static_cast<uint32_t*>(TextPool().Allocate(bytes));
    std::memset(first_, 0, bytes);
}

tchunkside::~tchunkside() {
    for (uint32_t h = 1; h <= made_; ++h)
        if (At(h).used()) ttextmaker::Destroy(At(h).text());
    for (ttextslot* block : blocks_) TextPool().Release(block);
    if (first_) TextPool().Release(first_);
}

}  // namespace

size_t CaseStorageInUse() { return CasePool().BytesInUse() + TextPool().BytesInUse(); }

// ---------------------------------------------------------------- storage made ahead

namespace {

// Whether this thread may run on more than one processor.
bool AnotherProcessor() { return UsableProcessors() > 1; }

}  // namespace

struct tstorageahead::tworker {
    // Chunks for a family of a pool, or steps over a block already mapped (the case list).
    struct tkind {
        tcasepool* pool = nullptr;
        size_t bytes = 0;   // the slot size of the family
        size_t needed = 0;  // chunks, or steps
        size_t made = 0;
        uint8_t* block = nullptr;  // the block to step over, from its first whole page
        size_t blockbytes = 0;
    };
    static constexpr size_t PageBytes = 4096;
    static constexpr size_t StepBytes = size_t(1) << 20;

    std::vector<tkind> kinds;
    std::atomic<bool> stop{false};
    std::thread thread;

    // The kinds in step: each next piece goes to the kind furthest behind its need.
    void Run() noexcept {
        try {
            for (;;) {
                tkind* next = nullptr;
                for (tkind& k : kinds)
                    if (k.made < k.needed && (!next || k.made * next->needed < next->made * k.needed)) next = &k;
                if (!next || stop.load(std::memory_order_relaxed)) return;
                if (next->pool) {
                    void* block = common::MapBlock(ChunkBytes, true);
                    // A write to every page makes the system clear it now, on this thread.
                    for (size_t at = 0; at < ChunkBytes; at += PageBytes) static_cast<volatile uint8_t*>(block)[at] = 0;
                    next->pool->AddReady(next->bytes, block);
                } else {
                    // The reader writes this block meanwhile: its pages are made writable without
                    // a write of ours (a refusal of an older system changes nothing).
                    const size_t at = next->made * StepBytes;
                    madvise(next->block + at, std::min(StepBytes, next->blockbytes - at), MADV_POPULATE_WRITE);
                }
                ++next->made;
            }
        } catch (...) {
            // Out of memory: the reader makes its chunks as always, and hears of it then.
        }
    }
};

tstorageahead::tstorageahead(tppnlist& list, int recordsize, int64_t cases, int64_t texts) {
    if (recordsize < 0 || recordsize > MaxRecordSize || cases <= 0 || cases > std::numeric_limits<int>::max() - list.Count())
        return;
    list.Reserve(list.Count() + int(cases));
    const size_t casebytes = sizeof(tpersoon) + size_t(recordsize);
    const size_t perchunk = CasePool().SlotsPerChunk(casebytes);
    const size_t casechunks = (size_t(cases) + perchunk - 1) / perchunk;
    if (casechunks < MinChunks) return;  // a small data set is made as fast without help
    // On a single processor the thread would only take turns with the reader, and the pages it
    // cleared ahead would have left the cache by the time the reader fills them: the reader
    // takes each page as it comes then, while the system's clearing leaves it in the cache.
    if (!AnotherProcessor()) {
        // The cases come by the chunkful: the first chunk is offered huge pages too, as the
        // thread's would be, rather than faulting in page by page.
        try {
            CasePool().AddReady(casebytes, common::MapBlock(ChunkBytes, true));
            firstbytes_ = casebytes;
        } catch (const std::bad_alloc&) {
            // the reader maps its chunks as always, and hears of a shortage then
        }
        return;
    }
    auto worker = std::make_unique<tworker>();
    worker->kinds.push_back({&CasePool(), casebytes, casechunks});
    if (texts > 0) {
        const size_t blocks = (size_t(texts) + tchunkside::BlockSlots - 1) / tchunkside::BlockSlots;
        const size_t blocksperchunk = TextPool().SlotsPerChunk(tchunkside::BlockBytes);
        worker->kinds.push_back({&TextPool(), tchunkside::BlockBytes, (blocks + blocksperchunk - 1) / blocksperchunk});
        // The first-text tables, one a chunk of cases.
        const size_t tablebytes = perchunk * sizeof(uint32_t);
        const size_t tablesperchunk = TextPool().SlotsPerChunk(tablebytes);
        worker->kinds.push_back({&TextPool(), tablebytes, (casechunks + tablesperchunk - 1) / tablesperchunk});
    }
    // The list's pointers to come, from the first whole page they lie in.
    const auto from = reinterpret_cast<uintptr_t>(list.Items().data() + list.Count()) & ~uintptr_t(tworker::PageBytes - 1);
    const auto to = reinterpret_cast<uintptr_t>(list.Items().data() + list.Items().capacity());
    if (to > from) {
        tworker::tkind pointers;
        pointers.block = reinterpret_cast<uint8_t*>(from);
        pointers.blockbytes = to - from;
        pointers.needed = (pointers.blockbytes + tworker::StepBytes - 1) / tworker::StepBytes;
        worker->kinds.push_back(pointers);
    }
    tworker* w = worker.get();
    try {
        worker->thread = std::thread([w] { w->Run(); });
    } catch (const std::system_error&) {
        return;  // no thread to be had: the reader waits for its pages as it would without
    }
    worker_ = std::move(worker);
}

tstorageahead::~tstorageahead() {
    if (firstbytes_ != 0) CasePool().DropReady(firstbytes_);
    if (!worker_) return;
    worker_->stop = true;
    worker_->thread.join();
    for (const tworker::tkind& k : worker_->kinds)
        if (k.pool) k.pool->DropReady(k.bytes);
}

void* tpersoon::operator new(size_t size, trecordspace extra) { return CasePool().Allocate(size + extra.bytes); }
void tpersoon::operator delete(void* p, trecordspace) {
    if (p) CasePool().Release(p);
}
void tpersoon::operator delete(void* p) {
    if (p) CasePool().Release(p);
}

// ---------------------------------------------------------------- record values
// The record holds a real as the 10-byte image of the data-set file. On this platform the first
// ten bytes of a long double are that image for every value the processor produces, so the
// common case is a plain copy; a not-a-number is written in its one built form, and bytes that
// the processor would not produce (from a file) are decoded by the stream layer's builder.

static_assert(std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little,
              "records keep reals as the 80-bit image of the x87 format");

namespace {

inline void PutReal(uint8_t* at, extended v) {
    if (std::isnan(v)) {
        stream::ExtendedToBytes(v, at);
        return;
    }
    std::memcpy(at, &v, 10);
}

// A real of a record that the processor takes as it stands: zero or denormal with the integer
// bit clear, or normal with it set. Any other form goes through BytesToExtended.
inline bool PlainReal(uint16_t top, uint64_t mantissa) {
    const int exponent = top & 0x7FFF;
    const bool integerbit = (mantissa >> 63) != 0;
    return (exponent == 0 && !integerbit) || (exponent != 0 && exponent != 0x7FFF && integerbit);
}

inline extended LoadPlainReal(const uint8_t* at) {
#if defined(__x86_64__) || defined(__i386__)
    // The ten bytes straight from the record: copied into a local first, they were written in
    // two stores that the one load of all ten had to wait for, at every value read.
    extended v;
    asm("fldt %1" : "=t"(v) : "m"(*reinterpret_cast<const uint8_t(*)[10]>(at)));
    return v;
#else
    extended v = 0;
    std::memcpy(&v, at, 10);
    return v;
#endif
}

inline extended GetReal(const uint8_t* at) {
    uint16_t top;
    uint64_t mantissa;
    std::memcpy(&top, at + 8, 2);
    std::memcpy(&mantissa, at, 8);
    return PlainReal(top, mantissa) ? LoadPlainReal(at) : stream::BytesToExtended(at);
}

// The bits of the missing value as a record holds them: a plain real equals it exactly when
// its bits do, which the integer unit tells without waiting for the load of the value.
struct trealbits {
    uint64_t mantissa;
    uint16_t top;
};

// The bits of a positive normal real, worked out by halvings and doublings (all exact), so that
// the compiler does it.
constexpr trealbits RecordBitsOf(extended v) {
    int exponent = 0;
    for (; v >= 2; v /= 2) ++exponent;
    for (; v < 1; v *= 2) --exponent;
    uint64_t mantissa = 0;
    for (int bit = 0; bit < 64; ++bit, v *= 2) {
        mantissa <<= 1;
        if (v >= 1) {
            mantissa |= 1;
            v -= 1;
        }
    }
    return {mantissa, uint16_t(exponent + 16383)};
}

constexpr trealbits MissingRealBits = RecordBitsOf(MissingReal);

inline int32_t GetInt(const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, 4);
    return v;
}
inline void PutInt(uint8_t* at, int32_t v) { std::memcpy(at, &v, 4); }
inline uint32_t GetHandle(const uint8_t* at) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}
inline void PutHandle(uint8_t* at, uint32_t v) { std::memcpy(at, &v, 4); }
inline uint64_t GetSet(const uint8_t* at) {
    uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
}
inline void PutSet(uint8_t* at, uint64_t v) { std::memcpy(at, &v, 8); }

// The throws stay out of line, so that the checks inline into every read of a value.
[[noreturn, gnu::noinline, gnu::cold]] void BadOffset() { throw range_error(); }
[[noreturn, gnu::noinline, gnu::cold]] void OutsideRecord() { throw range_error("a value lies outside its case record"); }

inline void CheckOffset(int offset) {
    if (offset < 1 || offset > MaxRecordSize) [[unlikely]] BadOffset();
}

// The bytes of a value of `width` at `offset` inside a record of `size` bytes.
inline size_t ValueIndex(int offset, int width, int size) {
    CheckOffset(offset);
    if (offset - 1 + width > size) [[unlikely]] OutsideRecord();
    return size_t(offset - 1);
}

inline bool Fits(int offset, int width, int size) {
    return offset >= 1 && offset <= MaxRecordSize && offset - 1 + width <= size;
}

}  // namespace

// ---------------------------------------------------------------- cases

static_assert(sizeof(tpersoon) == 1 && alignof(tpersoon) == 1, "a case costs one byte beyond its record");
static_assert(MaxRecordSize + sizeof(tpersoon) + SlotAlign + SlotGapBytes < (size_t(1) << 16) &&
                  ChunkBytes <= (size_t(1) << 21),
              "the slot factor stays exact");

tpersoon::tpersoon(int recordsize, const uint8_t* from) {
    if (from)
        std::memcpy(record(), from, size_t(recordsize));
    else
        std::memset(record(), 0, size_t(recordsize));
}

tpersoon::~tpersoon() {
    tchunk* chunk = ChunkOf(this);
    const size_t slot = SlotIndex(chunk, this);
    if (chunk->sides) chunk->sides->DropCase(slot);
    for (int32_t* table : chunk->fields)
        if (table) table[slot] = 0;  // the slot's next case starts with the defaults
}

int32_t* tpersoon::makefield(int f) {
    tchunk* chunk = ChunkOf(this);
    auto* table = static_cast<int32_t*>(std::calloc(chunk->capacity, sizeof(int32_t)));
    if (!table) throw std::bad_alloc();
    chunk->fields[f] = table;
    return table;
}

tcaseside* tpersoon::findside() const {
    const tchunk* chunk = ChunkOf(this);
    return chunk->sides ? chunk->sides->Work(SlotIndex(chunk, this)) : nullptr;
}

tcaseside& tpersoon::side() {
    tchunk* chunk = ChunkOf(this);
    return SideOf(chunk).MakeWork(SlotIndex(chunk, this));
}

std::unique_ptr<tpersoon> tpersoon::Make(int recordsize, const uint8_t* from) {
    if (recordsize < 0 || recordsize > MaxRecordSize) throw range_error("a case record holds at most 50000 bytes");
    return std::unique_ptr<tpersoon>(new (trecordspace{size_t(recordsize)}) tpersoon(recordsize, from));
}

std::unique_ptr<tpersoon> tpersoon::Create(int recordsize) { return Make(recordsize, nullptr); }

namespace {
constexpr size_t PrefetchPointers = 64;
}  // namespace

void tppnlist::AddMany(int recordsize, int count, bool zeroed) {
    if (recordsize < 0 || recordsize > MaxRecordSize) throw range_error("a case record holds at most 50000 bytes");
    if (count <= 0) return;
    const int before = Count();
    Reserve(before + count);
    try {
        // Runs under the storage's lock: nothing here throws (the list has room), so every slot
        // gets its owner at once.
        CasePool().AllocateMany(sizeof(tpersoon) + size_t(recordsize), size_t(count), [&](void* slot) noexcept {
            // The list's pointers are written in a row: their memory a few lines on is asked
            // for now (a hint: past the list's end it touches nothing).
            __builtin_prefetch(Items().data() + Items().size() + PrefetchPointers, 1);
            auto* c = ::new (slot) tpersoon(tpersoon::tunfilled{});
            if (zeroed) std::memset(c->record(), 0, size_t(recordsize));
            Add(std::unique_ptr<tpersoon>(c));
        });
    } catch (...) {
        while (Count() > before) Extract(Count() - 1);
        throw;
    }
}

std::unique_ptr<tpersoon> tpersoon::Create(const tvarlist& variables) { return Create(variables.recordsize); }

namespace {

// A text ends at its first zero character. Most texts are short: words of 8 or 4 bytes are
// looked at whole, the last one overlapping the one before, so that the search costs a few steps
// whatever the length, without the call of the library's search.
inline uint64_t ZeroBytes(uint64_t w) { return (w - 0x0101010101010101u) & ~w & 0x8080808080808080u; }
inline uint32_t ZeroBytes(uint32_t w) { return (w - 0x01010101u) & ~w & 0x80808080u; }

template <class W>
inline bool FindZero(const char* p, size_t at, size_t& found) {
    W w;
    std::memcpy(&w, p + at, sizeof(W));
    const W zeros = ZeroBytes(w);  // exact up to its lowest set bit
    if (zeros == 0) return false;
    found = at + size_t(std::countr_zero(zeros)) / 8;
    return true;
}

[[gnu::always_inline]] inline std::string_view UpToZero(std::string_view text) {
    const char* p = text.data();
    const size_t n = text.size();
    size_t found = n;
    if (n >= 8) {
        size_t at = 0;
        for (; at + 8 <= n; at += 8)
            if (FindZero<uint64_t>(p, at, found)) return std::string_view(p, found);
        if (at < n && FindZero<uint64_t>(p, n - 8, found)) return std::string_view(p, found);
        return text;
    }
    if (n >= 4) {
        if (FindZero<uint32_t>(p, 0, found) || FindZero<uint32_t>(p, n - 4, found)) return std::string_view(p, found);
        return text;
    }
    for (size_t i = 0; i < n; ++i)
        if (p[i] == '\0') return std::string_view(p, i);
    return text;
}

}  // namespace

// A short text's two words: its characters from the first byte, zero bytes after them, and in
// the last byte 15 minus the length, which is the closing zero of a text of 15 characters.
void ttextmaker::PutShort(void* place, uint64_t low, uint64_t high, size_t length) {
    high |= uint64_t(ttext::ShortLength - length) << 56;  // no character reaches the last byte
    PutWords(place, low, high);
}

// A copy of its own, closed by a zero; the length is below 2^56 on any machine.
void ttextmaker::PutLong(void* place, std::string_view text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    auto* made = ::new (place) ttext;
    const uint64_t n = uint64_t(text.size()) | uint64_t(ttext::LongMark) << 56;
    std::memcpy(made->bytes_, &copy, 8);
    std::memcpy(made->bytes_ + 8, &n, 8);
}

void ttextmaker::Make(void* place, std::string_view text) {
    const size_t n = text.size();
    if (n > ttext::ShortLength) {
        PutLong(place, text);
        return;
    }
    char bytes[16] = {};
    if (n > 0) std::memcpy(bytes, text.data(), n);  // an empty view may have no characters at all
    uint64_t low, high;
    std::memcpy(&low, bytes, 8);
    std::memcpy(&high, bytes + 8, 8);
    PutShort(place, low, high, n);
}

// The text's two words are looked at for a zero and kept as they are, cut after its length: a
// few register steps, no call of the library's copy.
[[gnu::always_inline]] inline bool ttextmaker::ShortWords(std::string_view text, uint64_t& low, uint64_t& high) {
    const char* p = text.data();
    const size_t n = text.size();
    if (n < 8 || n > 16) return false;
    uint64_t tail;
    std::memcpy(&low, p, 8);
    std::memcpy(&tail, p + n - 8, 8);
    size_t length = n;
    if (const uint64_t zeros = ZeroBytes(low))
        length = size_t(std::countr_zero(zeros)) / 8;
    else if (const uint64_t zeros = ZeroBytes(tail))
        length = n - 8 + size_t(std::countr_zero(zeros)) / 8;
    if (length > ttext::ShortLength) return false;
    // The characters from the ninth on are the tail's last n - 8 bytes.
    high = n > 8 ? tail >> (8 * (16 - n)) : 0;
    if (length < 8) {
        low &= (uint64_t(1) << (8 * length)) - 1;
        high = 0;
    } else {
        high &= (uint64_t(1) << (8 * (length - 8))) - 1;
    }
    high |= uint64_t(ttext::ShortLength - length) << 56;
    return true;
}

void ttextmaker::MakeUpToZero(void* place, std::string_view text) {
    uint64_t low, high;
    if (!ShortWords(text, low, high)) {
        Make(place, UpToZero(text));
        return;
    }
    PutWords(place, low, high);
}

void ttextmaker::Assign(ttext& to, std::string_view text) {
    alignas(ttext) unsigned char made[sizeof(ttext)];
    Make(made, text);  // the old text stays until the new one is made
    Destroy(to);
    std::memcpy(to.bytes_, made, sizeof made);
}

std::ostream& operator<<(std::ostream& out, const ttext& text) { return out << text.view(); }

namespace {

inline int RecordBytes(const tchunk* chunk) { return int(chunk->family->bytes - sizeof(tpersoon)); }

// Gives `to`, a new case with the record of `from`, copies of the texts of `from`.
void CopyTexts(const tpersoon& from, tpersoon& to) {
    tchunk* source = ChunkOf(&from);
    if (!source->sides) return;
    tchunkside& texts = *source->sides;
    uint32_t h = texts.FirstText(SlotIndex(source, &from));
    if (h == 0) return;
    tchunk* target = ChunkOf(&to);
    tchunkside& into = SideOf(target);
    const size_t toslot = SlotIndex(target, &to);
    for (; h != 0; h = texts.At(h).next()) {
        ttextslot& slot = texts.At(h);
        const size_t at = size_t(slot.offset()) - 1;
        if (GetHandle(from.record() + at) != h) continue;  // no longer the value's text
        const std::string_view text = slot.text().view();
        uint32_t mine = into.Add(toslot, slot.offset(), [&](void* place) { ttextmaker::Make(place, text); });
        PutHandle(to.record() + at, mine);
    }
}

}  // namespace

std::unique_ptr<tpersoon> tpersoon::CreateCopy(const tpersoon& c) {
    auto copy = Make(c.recordsize(), c.record());
    CopyTexts(c, *copy);
    return copy;
}

std::unique_ptr<tpersoon> tpersoon::CreateFullCopy(const tpersoon& c) {
    auto copy = CreateCopy(c);
    if (const tcaseside* side = c.findside()) {
        copy->side().extra1 = side->extra1;
        copy->side().extra2 = side->extra2;
    }
    copy->setselected(false);
    return copy;
}

const ttext* tpersoon::Text(int offset) const {
    tchunk* chunk = ChunkOf(this);
    size_t at = ValueIndex(offset, 4, RecordBytes(chunk));
    if (!chunk->sides) return nullptr;
    ttextslot* slot = chunk->sides->Own(SlotIndex(chunk, this), GetHandle(record() + at), offset);
    return slot ? &slot->text() : nullptr;
}

void tpersoon::SetText(int offset, std::optional<std::string_view> text) {
    tchunk* chunk = ChunkOf(this);
    size_t at = ValueIndex(offset, 4, RecordBytes(chunk));
    uint8_t* field = record() + at;
    const uint32_t h = GetHandle(field);
    const size_t caseslot = SlotIndex(chunk, this);
    ttextslot* mine = chunk->sides ? chunk->sides->Own(caseslot, h, offset) : nullptr;
    if (!text) {
        if (mine) chunk->sides->Drop(caseslot, h);
        PutHandle(field, 0);
        return;
    }
    std::string_view value = UpToZero(*text);
    if (mine) {
        ttextmaker::Assign(mine->text(), value);
        return;
    }
    const uint32_t taken = SideOf(chunk).Add(caseslot, offset, [&](void* place) { ttextmaker::Make(place, value); });
    PutHandle(field, taken);
}

void tpersoon::SetNewText(int offset, std::string_view text) {
    tchunk* chunk = ChunkOf(this);
    if (offset < 1 || offset + 3 > chunk->recordsize) ValueIndex(offset, 4, chunk->recordsize);  // throws
    std::string_view value = UpToZero(text);
    const uint32_t taken = SideOf(chunk).Add(SlotIndex(chunk, this), offset, [&](void* place) { ttextmaker::Make(place, value); });
    PutHandle(record() + offset - 1, taken);
}

namespace {

// A short text's slot written whole: its text's two words and its tag.
[[gnu::always_inline]] inline void StoreSlot(ttextslot* slot, uint64_t low, uint64_t high, uint64_t tag) {
    ttextmaker::PutWords(slot->space, low, high);
    slot->tag = tag;
}

// The slots a filler keeps are still its stretch's next ones: the stretch is the case's, the
// table still the stretch's, and no other writer took slots meanwhile.
inline bool KeptSlotsFit(const tchunk* chunk, uintptr_t stretch, uint32_t left, const void* table, uint32_t handle) {
    return reinterpret_cast<uintptr_t>(chunk) == stretch && left != 0 && chunk->sides.get() == table &&
           static_cast<const tchunkside*>(table)->NextUnused() == handle;
}

}  // namespace

tnewtexts::tnewtexts(int recordsize, std::vector<int> offsets) : recordsize_(recordsize), offsets_(std::move(offsets)) {
    for (int offset : offsets_) ValueIndex(offset, 4, recordsize_);
}

bool tnewtexts::Open(tpersoon& c) {
    tchunk* chunk = ChunkOf(&c);
    if (chunk->recordsize != recordsize_) throw range_error("a case does not follow its data set's layout");
    stretch_ = 0;
    left_ = 0;
    tchunkside& table = SideOf(chunk);
    ttextslot* next = nullptr;
    const uint32_t left = table.Unused(next);
    if (left == 0) return false;
    stretch_ = reinterpret_cast<uintptr_t>(chunk);
    table_ = &table;
    next_ = next;
    handle_ = table.NextUnused();
    left_ = left;
    return true;
}

void tnewtexts::Set(tpersoon& c, size_t which, std::string_view text) {
    // Everything but a short text in the slots kept: out of line, so that the way most texts
    // take keeps its values in registers without saving any.
    const auto other = [this](tpersoon& c, size_t which, std::string_view text) __attribute__((noinline)) {
        const int offset = offsets_[which];
        tchunk* chunk = ChunkOf(&c);
        if (!KeptSlotsFit(chunk, stretch_, left_, table_, handle_) && !Open(c)) {
            c.SetNewText(offset, text);
            return;
        }
        auto* table = static_cast<tchunkside*>(table_);
        auto* slot = static_cast<ttextslot*>(next_);
        ttextmaker::MakeUpToZero(slot->space, text);
        const uint32_t h = table->TakeNext(*slot, SlotIndex(chunk, &c), offset);
        next_ = slot + 1;
        handle_ = h + 1;
        --left_;
        PutHandle(c.record() + offset - 1, h);
    };
    tchunk* chunk = ChunkOf(&c);
    uint64_t low, high;
    if (!KeptSlotsFit(chunk, stretch_, left_, table_, handle_) || !ttextmaker::ShortWords(text, low, high)) [[unlikely]] {
        other(c, which, text);
        return;
    }
    const int offset = offsets_[which];
    auto* table = static_cast<tchunkside*>(table_);
    auto* slot = static_cast<ttextslot*>(next_);
    __builtin_prefetch(slot + tchunkside::PrefetchSlots, 1);
    StoreSlot(slot, low, high, table->TakeNextTag(SlotIndex(chunk, &c), offset));
    const uint32_t h = handle_;
    next_ = slot + 1;
    handle_ = h + 1;
    --left_;
    PutHandle(c.record() + offset - 1, h);
}

// The texts share their chunk's table, which grows by blocks: there is nothing to reserve.
void tpersoon::ReserveTexts(int) {}

void tpersoon::ForgetTexts() {
    tchunk* chunk = ChunkOf(this);
    if (chunk->sides) chunk->sides->DropAll(SlotIndex(chunk, this));
}

namespace {

template <class T>
T SideValue(const tcaseside* side, T tcaseside::*field) {
    return side ? side->*field : T();
}

}  // namespace

extended tpersoon::workvalue() const { return SideValue(findside(), &tcaseside::workvalue); }
void tpersoon::setworkvalue(extended v) { side().workvalue = v; }
extended tpersoon::extra1() const { return SideValue(findside(), &tcaseside::extra1); }
void tpersoon::setextra1(extended v) { side().extra1 = v; }
extended tpersoon::extra2() const { return SideValue(findside(), &tcaseside::extra2); }
void tpersoon::setextra2(extended v) { side().extra2 = v; }
int32_t tpersoon::dotoffset() const { return SideValue(findside(), &tcaseside::dotoffset); }
void tpersoon::setdotoffset(int32_t v) { side().dotoffset = v; }
int32_t tpersoon::dotheight() const { return SideValue(findside(), &tcaseside::dotheight); }
void tpersoon::setdotheight(int32_t v) { side().dotheight = v; }


std::unique_ptr<tpersoon> tppnlist::NewItem() const {
    if (!blank) throw std::logic_error("a case list without its blank case makes no new cases");
    return tpersoon::CreateCopy(*blank);
}

// ---------------------------------------------------------------- data set

tsetup::tsetup() : serial(NewObjectSerial()), variables(std::make_unique<tvarlist>()), cases(std::make_unique<tppnlist>()) {}
tsetup::~tsetup() = default;

std::unique_ptr<tsetup> NewDataSet() {
    auto ds = std::make_unique<tsetup>();
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    return ds;
}

namespace {

// The blank record of a variable list: the missing value of every number, zero bytes elsewhere.
std::unique_ptr<tpersoon> MakeBlankCase(const tvarlist& variables) {
    auto blank = tpersoon::Create(variables);
    for (const tvariabele& v : variables) {
        if (IsIntegerKind(v.kind))
            PutInt(blank->record() + ValueIndex(v.offset, 4, blank->recordsize()), BlankInteger);
        else if (v.kind == KindReal)
            PutReal(blank->record() + ValueIndex(v.offset, 10, blank->recordsize()), BlankReal);
    }
    return blank;
}

}  // namespace

void ResetBlankCase(tsetup& dataset) { dataset.cases->blank = MakeBlankCase(*dataset.variables); }

tpersoon& AddCase(tsetup& dataset) { return dataset.cases->Add(dataset.cases->NewItem()); }

void LoadCaseValue(const tsetup*, const tvariabele& variable, const tpersoon* c, tgegrecord& holder) {
    int kind = variable.kind;
    if (!c) {
        switch (kind) {
            case KindInteger: case KindLabels: holder.intvalue = MissingInteger; break;
            case KindReal: holder.realvalue = MissingReal; break;
            case KindAnswerSet: holder.answers = 0; break;
            case KindText: case KindMemo: holder.textvalue.reset(); break;
            default: break;
        }
        return;
    }
    CheckOffset(variable.offset);
    const uint8_t* rec = c->record();
    switch (kind) {
        case KindInteger:
        case KindLabels:
            holder.intvalue = GetInt(rec + ValueIndex(variable.offset, 4, c->recordsize()));
            break;
        case KindReal:
            holder.realvalue = GetReal(rec + ValueIndex(variable.offset, 10, c->recordsize()));
            break;
        case KindAnswerSet:
            holder.answers = GetSet(rec + ValueIndex(variable.offset, 8, c->recordsize()));
            break;
        case KindText:
        case KindMemo: {
            const ttext* t = c->Text(variable.offset);
            if (t)
                holder.textvalue = *t;
            else
                holder.textvalue.reset();
            break;
        }
        default:
            break;
    }
}

void SetCaseValue(tsetup& dataset, tvariabele& variable, tpersoon& c, const tgegrecord& holder) {
    CheckOffset(variable.offset);
    uint8_t* rec = c.record();
    switch (variable.kind) {
        case KindInteger:
        case KindLabels:
            PutInt(rec + ValueIndex(variable.offset, 4, c.recordsize()), holder.intvalue);
            break;
        case KindReal:
            PutReal(rec + ValueIndex(variable.offset, 10, c.recordsize()), holder.realvalue);
            break;
        case KindAnswerSet:
            PutSet(rec + ValueIndex(variable.offset, 8, c.recordsize()), holder.answers);
            break;
        case KindText:
        case KindMemo:
            if (holder.textvalue)
                c.SetText(variable.offset, std::string_view(*holder.textvalue));
            else
                c.SetText(variable.offset, std::nullopt);
            break;
        default:
            break;
    }
    dataset.changed = true;
    dataset.firststatsvalid = false;
    dataset.firstclassesvalid = false;
    dataset.secondstatsvalid = false;
    dataset.secondclassesvalid = false;
    variable.summaryvalid = false;
}

int32_t CaseInteger(const tvariabele& variable, const tpersoon& c) {
    return GetInt(c.record() + ValueIndex(variable.offset, 4, c.recordsize()));
}

extended CaseReal(const tvariabele& variable, const tpersoon& c) {
    return GetReal(c.record() + ValueIndex(variable.offset, 10, c.recordsize()));
}

bool CaseNumbers(std::span<const tvariabele* const> variables, const tpersoon& c, extended* values, size_t stride) {
    const uint8_t* record = c.record();
    const int size = c.recordsize();
    for (size_t i = 0; i < variables.size(); ++i) {
        const tvariabele* v = variables[i];
        extended& value = values[i * stride];
        if (!v) return false;
        if (IsIntegerKind(v->kind)) {
            const int32_t n = GetInt(record + ValueIndex(v->offset, 4, size));
            value = n;
            if (n == MissingInteger) return false;
        } else if (v->kind == KindReal) {
            const uint8_t* at = record + ValueIndex(v->offset, 10, size);
            uint16_t top;
            uint64_t mantissa;
            std::memcpy(&top, at + 8, 2);
            std::memcpy(&mantissa, at, 8);
            if (PlainReal(top, mantissa)) {
                value = LoadPlainReal(at);
                if (mantissa == MissingRealBits.mantissa && top == MissingRealBits.top) return false;
            } else {
                value = stream::BytesToExtended(at);
                if (value == MissingReal) return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

bool CaseNumbers(std::span<const tvariabele* const> variables, const tpersoon& c, std::span<extended> values) {
    return CaseNumbers(variables, c, values.data(), 1);
}

uint64_t CaseAnswers(const tvariabele& variable, const tpersoon& c) {
    return GetSet(c.record() + ValueIndex(variable.offset, 8, c.recordsize()));
}

std::string CaseValueText(const tsetup*, const tvariabele* variable, const tpersoon* c, bool& nottext,
                          bool& asnumber) {
    if (!variable) return std::string();
    const tvariabele& v = *variable;
    asnumber = true;
    if (c) CheckOffset(v.offset);
    tgegrecord holder;
    switch (v.kind) {
        case KindText:
        case KindMemo: {
            asnumber = false;
            nottext = false;
            if (!c) return std::string();
            const ttext* t = c->Text(v.offset);
            return t ? *t : std::string();
        }
        case KindReal:
            nottext = true;
            LoadCaseValue(nullptr, v, c, holder);
            if (holder.realvalue == MissingReal) return "**";
            return FormatFixed(holder.realvalue, VariableDecimals(v));
        case KindAnswerSet:
            asnumber = false;
            nottext = true;
            LoadCaseValue(nullptr, v, c, holder);
            return AnswerSetToText(holder.answers);
        case KindInteger:
        case KindLabels:
            nottext = true;
            LoadCaseValue(nullptr, v, c, holder);
            if (holder.intvalue == BlankInteger) return "*";
            if (v.showlabels && v.labels().Count() > 0) {
                asnumber = false;
                return LabelText(v.labels(), holder.intvalue);
            }
            return rtl::IntToStr(holder.intvalue);
        default:
            return std::string();
    }
}

// ---------------------------------------------------------------- rebuilding the cases

namespace {

// How one variable of the new list gets its value from the old record.
struct tcarry {
    tvariabele* target;
    const tvariabele* source;
    bool samekind;
};

// The old value turned into the new kind, as the variable dialogs promise: through its display
// text, so that a number keeps its shown value and a label its text.
void ConvertValue(tsetup& dataset, const tcarry& carry, const tpersoon& from, tpersoon& to, tgegrecord& holder) {
    const tvariabele& src = *carry.source;
    tvariabele& dst = *carry.target;
    std::string text;
    bool nottext = false, asnumber = false;
    try {
        text = CaseValueText(nullptr, &src, &from, nottext, asnumber);
    } catch (const range_error&) {
        return;  // the old value cannot be read: the new one stays missing
    }
    if (!text.empty() && text[0] == '*' && asnumber) text.clear();
    bool missingmark = text.empty() || text[0] == '*';
    std::string error;
    switch (dst.kind) {
        case KindInteger:
        case KindLabels: {
            if (IsIntegerKind(src.kind)) {
                holder.intvalue = CaseInteger(src, from);
            } else {
                holder.intvalue = MissingInteger;
                extended r = 0;
                if (!missingmark && TextToReal(text, r, error) && r >= -2147483647.0L && r < 2147483647.0L)
                    holder.intvalue = int32_t(rtl::Round(r));
            }
            break;
        }
        case KindReal: {
            holder.realvalue = MissingReal;
            extended r = 0;
            if (!missingmark && TextToReal(text, r, error)) holder.realvalue = r;
            break;
        }
        case KindText:
        case KindMemo:
            if (text.empty())
                holder.textvalue.reset();
            else
                holder.textvalue = text;
            break;
        case KindAnswerSet:
            holder.answers = 0;
            break;
        default:
            return;
    }
    SetCaseValue(dataset, dst, to, holder);
}

}  // namespace

void RebuildCases(tsetup& dataset, tvarlist& newvariables) {
    LayoutCaseRecord(newvariables);
    std::unique_ptr<tpersoon> blank = MakeBlankCase(newvariables);
    tgegrecord holder;

    std::vector<tcarry> carries;
    for (tvariabele& v : newvariables)
        if (v.source) carries.push_back({&v, v.source, v.kind == v.source->kind});

    auto& items = dataset.cases->Items();
    for (auto& old : items) {
        auto made = tpersoon::CreateCopy(*blank);
        made->setselected(old->selected());
        made->setfirstclass(old->firstclass());
        for (const tcarry& carry : carries) {
            const tvariabele& src = *carry.source;
            if (!carry.samekind) {
                ConvertValue(dataset, carry, *old, *made, holder);
                continue;
            }
            int width = KindWidth(src.kind);
            if (width == 0 || !Fits(src.offset, width, old->recordsize())) continue;
            if (IsTextKind(src.kind)) {
                if (const ttext* t = old->Text(src.offset)) made->SetText(carry.target->offset, t->view());
            } else {
                std::memcpy(made->record() + ValueIndex(carry.target->offset, width, made->recordsize()),
                            old->record() + src.offset - 1, size_t(width));
            }
        }
        old = std::move(made);  // the old case goes as its replacement comes
    }
    dataset.cases->blank = std::move(blank);
    dataset.valueholder = tgegrecord{};
}

// ---------------------------------------------------------------- sorting

bool CaseSortsBefore(const tvariabele& variable, const tpersoon& a, const tpersoon& b) {
    CheckOffset(variable.offset);
    if (int width = KindWidth(variable.kind); width > 0) {
        ValueIndex(variable.offset, width, a.recordsize());
        ValueIndex(variable.offset, width, b.recordsize());
    }
    if (a.selected() != b.selected()) return a.selected();
    switch (variable.kind) {
        case KindInteger:
        case KindLabels: {
            int32_t x = CaseInteger(variable, a), y = CaseInteger(variable, b);
            if (x != y) return x < y;
            return a.position() < b.position();
        }
        case KindReal: {
            extended x = CaseReal(variable, a), y = CaseReal(variable, b);
            if (x < y) return true;
            if (y < x) return false;
            return a.position() < b.position();
        }
        case KindText:
        case KindMemo: {
            const ttext* x = a.Text(variable.offset);
            const ttext* y = b.Text(variable.offset);
            if (!x || !y) return !x && y;
            int cmp = x->compare(*y);
            if (cmp != 0) return cmp < 0;
            return a.position() < b.position();
        }
        default:
            return false;
    }
}

namespace {

// Sort keys: the selected cases first, then the value, then the place before the sort, which
// makes the order total (texts without text and answer sets keep their previous order).
template <class Value>
struct tsortkey {
    Value value;
    uint32_t index;
    bool unselected;
};

template <class Value, class Less>
void SortByKeys(std::vector<tsortkey<Value>>& keys, Less less) {
    std::sort(keys.begin(), keys.end(), [&](const tsortkey<Value>& a, const tsortkey<Value>& b) {
        if (a.unselected != b.unselected) return b.unselected;
        if (less(a.value, b.value)) return true;
        if (less(b.value, a.value)) return false;
        return a.index < b.index;
    });
}

// Puts the cases in the order of the sorted keys; `missing` tells which keys are missing numbers
// (for the descending step).
template <class Value, class Missing>
void ApplyOrder(tppnlist& cases, const std::vector<tsortkey<Value>>& keys, bool ascending, bool numeric,
                Missing missing) {
    auto& items = cases.Items();
    std::vector<std::unique_ptr<tpersoon>> sorted;
    sorted.reserve(items.size());
    for (const auto& k : keys) sorted.emplace_back(items[k.index].release());
    items.swap(sorted);

    int n = int(items.size());
    if (ascending || n < 2) return;
    // Each block ascends with its missing numbers at the end (absent texts at the start): the
    // values before those missing numbers are turned round, block by block.
    int q = -1, s = -1, r = -1;
    for (int i = 0; i < n; ++i) {
        bool inFirst = s < 0;
        if (inFirst && keys[size_t(i)].unselected) {
            s = i;
            inFirst = false;
            if (q < 0) q = i - 1;
        }
        bool value = numeric && !missing(keys[size_t(i)].value);
        if (value && inFirst) q = i;
        if (value && !inFirst) r = i;
    }
    if (s < 0 && q < 0) q = n - 1;
    if (s >= 0 && r < 0) r = n - 1;
    if (q > 0) std::reverse(items.begin(), items.begin() + q + 1);
    if (s >= 0 && r > s) std::reverse(items.begin() + s, items.begin() + r + 1);
}

}  // namespace

void SortCases(tsetup& dataset, const tvariabele& variable, bool ascending) {
    auto& items = dataset.cases->Items();
    size_t n = items.size();
    if (n > std::numeric_limits<uint32_t>::max()) throw range_error("too many cases to sort");
    int width = KindWidth(variable.kind);
    if (n > 0) CheckOffset(variable.offset);
    for (const auto& c : items)
        if (width > 0) ValueIndex(variable.offset, width, c->recordsize());  // all readable before anything moves

    for (size_t i = 0; i < n; ++i) items[i]->setposition(int32_t(i));
    const size_t at = size_t(variable.offset) - 1;

    switch (variable.kind) {
        case KindInteger:
        case KindLabels: {
            std::vector<tsortkey<int32_t>> keys(n);
            for (size_t i = 0; i < n; ++i) keys[i] = {GetInt(items[i]->record() + at), uint32_t(i), !items[i]->selected()};
            SortByKeys(keys, std::less<int32_t>());
            ApplyOrder(*dataset.cases, keys, ascending, true, [](int32_t v) { return v == MissingInteger; });
            break;
        }
        case KindReal: {
            // A not-a-number has no place among numbers: it sorts with the missing values.
            std::vector<tsortkey<extended>> keys(n);
            for (size_t i = 0; i < n; ++i) {
                extended v = GetReal(items[i]->record() + at);
                keys[i] = {std::isnan(v) ? MissingReal : v, uint32_t(i), !items[i]->selected()};
            }
            SortByKeys(keys, std::less<extended>());
            ApplyOrder(*dataset.cases, keys, ascending, true, [](extended v) { return v == MissingReal; });
            break;
        }
        case KindText:
        case KindMemo: {
            std::vector<tsortkey<const ttext*>> keys(n);
            for (size_t i = 0; i < n; ++i) keys[i] = {items[i]->Text(variable.offset), uint32_t(i), !items[i]->selected()};
            SortByKeys(keys, [](const ttext* a, const ttext* b) {
                if (!a || !b) return !a && b;
                return a->compare(*b) < 0;
            });
            ApplyOrder(*dataset.cases, keys, ascending, false, [](const ttext*) { return false; });
            break;
        }
        default: {
            std::vector<tsortkey<int>> keys(n);
            for (size_t i = 0; i < n; ++i) keys[i] = {0, uint32_t(i), !items[i]->selected()};
            SortByKeys(keys, [](int, int) { return false; });
            ApplyOrder(*dataset.cases, keys, ascending, false, [](int) { return false; });
            break;
        }
    }
}

// ---------------------------------------------------------------- titles and summaries

std::string DataSetTitle(const tsetup& dataset) {
    std::string title = dataset.name.empty() ? std::string("File : <New>") : "File " + dataset.name;
    if (dataset.grouped && dataset.firstgrouping) {
        title += " | " + GroupingDescription(*dataset.firstgrouping);
        if (dataset.secondgrouping) {
            const tvariabele* second = dataset.secondgrouping->variable;
            title += " and variable " + (second ? second->name : std::string());
        }
    }
    return title;
}

std::string DataSetTitleUtf8(const tsetup& dataset) {
    const std::string title = codec::ToUtf8(DataSetTitle(dataset));
    if (dataset.path.empty() || dataset.name.empty()) return title;
    const std::string file = common::FileNameFromPath(dataset.path);
    if (codec::FromUtf8(file) != dataset.name) return title;  // a name of the user's own
    return "File " + file + title.substr(5 + codec::ToUtf8(dataset.name).size());
}

std::string CaptionWithDataSetUtf8(const std::string& caption, const tsetup* dataset) {
    return codec::ToUtf8(caption) + (dataset ? DataSetTitleUtf8(*dataset) : std::string());
}

void UpdateVariableSummary(tsetup& dataset, tvariabele& variable) {
    if (variable.summaryvalid || IsTextKind(variable.kind)) return;
    variable.minint = MissingInteger;
    variable.maxint = LowestInteger;
    variable.minreal = MissingReal;
    variable.maxreal = -MissingReal;
    variable.answersseen = 0;
    variable.valuecount = 0;
    if (variable.kind == KindNone) {
        variable.summaryvalid = true;
        return;
    }
    variable.wholenumbers = true;
    const int width = KindWidth(variable.kind);
    const auto& items = dataset.cases->Items();
    if (width > 0 && !items.empty()) CheckOffset(variable.offset);
    const size_t at = size_t(variable.offset) - 1;
    int32_t count = 0;
    switch (variable.kind) {
        case KindInteger:
        case KindLabels: {
            int32_t lo = MissingInteger, hi = LowestInteger;
            for (const auto& c : items) {
                if (!c->selected()) continue;
                ValueIndex(variable.offset, 4, c->recordsize());
                int32_t v = GetInt(c->record() + at);
                if (v == MissingInteger) continue;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                ++count;
            }
            variable.minint = lo;
            variable.maxint = hi;
            break;
        }
        case KindReal: {
            extended lo = MissingReal, hi = -MissingReal;
            bool whole = true;
            for (const auto& c : items) {
                if (!c->selected()) continue;
                ValueIndex(variable.offset, 10, c->recordsize());
                extended v = GetReal(c->record() + at);
                if (v == MissingReal) continue;
                if (v < lo) lo = v;
                if (!(v <= hi)) hi = v;
                if (whole && (v > 2147483647.0L || v <= -2147483647.0L || v != extended(rtl::Round(v))))
                    whole = false;
                ++count;
            }
            variable.minreal = lo;
            variable.maxreal = hi;
            variable.wholenumbers = whole;
            if (variable.minreal == variable.maxreal) {
                extended v = variable.minreal;
                variable.minreal = RoundDownUnit(variable.decimals, v);
                variable.maxreal = RoundUpUnit(variable.decimals, v);
            }
            break;
        }
        case KindAnswerSet: {
            uint64_t seen = 0;
            for (const auto& c : items) {
                if (!c->selected()) continue;
                ValueIndex(variable.offset, 8, c->recordsize());
                uint64_t v = GetSet(c->record() + at);
                if (v == 0) continue;
                seen |= v;
                ++count;
            }
            variable.answersseen = seen;
            tmultipuntlist& options = variable.options();
            for (char letter : AnswerSetToText(seen)) {
                if (options.IndexOfCode(letter) >= 0) continue;
                auto option = tmultipunt::Create();
                option->code = letter;
                option->text = std::string(1, letter);
                options.Add(std::move(option));
            }
            for (int i = options.Count() - 1; i >= 0; --i) {
                unsigned char code = static_cast<unsigned char>(options[i].code);
                if (code < '0' || code > 'z') options.Delete(i);
            }
            break;
        }
        default:
            break;
    }
    variable.valuecount = count;
    variable.summaryvalid = true;
}

}  // namespace stats
