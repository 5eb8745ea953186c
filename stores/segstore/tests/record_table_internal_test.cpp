// The record table on its own: handles wrap after 8388607 and skip open records.
#include "stores/segstore/record.h"

#include <gtest/gtest.h>

using namespace segstore;

// Needs a library whose serial has not moved yet, as the first handle must be 1. The serial is the
// last handle given, so 8388606 leads to 8388607, then wraps to 1, which is open, and settles on
// 2.
TEST(RecordTable, HandlesWrapAndSkipOpenRecords) {
    Library& lib = library();
    MsrRecord* first = nullptr;
    ASSERT_EQ(take_msr_slot(first), 0);
    EXPECT_EQ(first->handle, 1);
    // Pretend 8388606 records were made since.
    lib.serial = MSR_MAX_HANDLE - 1;
    MsrRecord* r = nullptr;
    ASSERT_EQ(take_msr_slot(r), 0);
    EXPECT_EQ(r->handle, MSR_MAX_HANDLE);
    ASSERT_EQ(take_msr_slot(r), 0);
    EXPECT_EQ(r->handle, 2) << "1 is still open";
    EXPECT_EQ(find_msr(1), first);
    release_msr(1);
    lib.serial = MSR_MAX_HANDLE;
    ASSERT_EQ(take_msr_slot(r), 0);
    EXPECT_EQ(r->handle, 1);
    release_all();
}

TEST(RecordTable, NinetyNineSlotsLowestFirst) {
    MsrRecord* r = nullptr;
    for (int i = 0; i < MSR_MAX_RECORDS; ++i)
        ASSERT_EQ(take_msr_slot(r), 0);
    EXPECT_EQ(take_msr_slot(r), MSR_E_TABLE_FULL);
    int32_t third = library().slots[3]->handle;
    // With the other 98 slots taken, the next record has to go into this hole.
    release_msr(third);
    EXPECT_EQ(library().slots[3], nullptr);
    ASSERT_EQ(take_msr_slot(r), 0);
    EXPECT_EQ(library().slots[3], r);
    release_all();
}
