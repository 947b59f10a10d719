/*
 * Checks the order PtrList keeps and who deletes its entries: the constructor flag decides whether
 * the list owns them, and Tracked objects count their destructions to show it.
 */
#include "engine/ptr_list.h"

#include <gtest/gtest.h>

namespace {

// The counter must outlive the object, so the tests declare it before the list, which is then
// destroyed first.
struct Tracked {
    explicit Tracked(int v, int* deaths) : value(v), deaths(deaths) {}
    ~Tracked() { ++*deaths; }
    int value;
    int* deaths;
};

TEST(PtrList, HeadAndTailInsertionKeepTheirOrder) {
    int deaths = 0;
    PtrList<Tracked> list(true);
    ASSERT_TRUE(list.InsertTail(new Tracked(2, &deaths)));
    ASSERT_TRUE(list.InsertHead(new Tracked(1, &deaths)));
    ASSERT_TRUE(list.InsertTail(new Tracked(3, &deaths)));
    ASSERT_EQ(list.Count(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.At(i)->value, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.At(UINT32_MAX), nullptr);
}

TEST(PtrList, OwningListDeletesWhatItRemovesAndHolds) {
    int deaths = 0;
    {
        PtrList<Tracked> list(true);
        for (int i = 0; i < 4; ++i) {
            list.InsertTail(new Tracked(i, &deaths));
        }
        // 0, 1, 2, 3 loses 1 and then 0, which leaves 2 and 3, so index 2 is past the end. Leaving
        // the scope deletes those two, making 4 deaths.
        ASSERT_TRUE(list.RemoveAt(1));
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(list.At(1)->value, 2);
        ASSERT_TRUE(list.RemoveHead());
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(list.At(0)->value, 2);
        EXPECT_FALSE(list.RemoveAt(2));
        EXPECT_EQ(list.Count(), 2u);
    }
    EXPECT_EQ(deaths, 4);
}

TEST(PtrList, NonOwningListLeavesEntriesAlone) {
    int deaths = 0;
    // These entries live on the stack, so a list that deleted them would free memory that never
    // came from new.
    Tracked a(1, &deaths);
    Tracked b(2, &deaths);
    {
        PtrList<Tracked> list(false);
        list.InsertHead(&a);
        list.InsertHead(&b);
        list.RemoveHead();
        EXPECT_EQ(list.At(0), &a);
    }
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(PtrList<Tracked>(false).RemoveHead());
}

}  // namespace
