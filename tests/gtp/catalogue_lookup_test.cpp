// The catalogue's entries by number, and the last one, which the session
// plays with until told otherwise.
#include "gtp/catalogue_lookup.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CatalogueLookup, FindsEveryNumberFromOneToTheLastAndNoOther) {
    const AIRegistry registry;
    const int32_t last = LastCatalogueNumber(registry);
    ASSERT_GE(last, 1);
    for (int32_t id = 1; id <= last; ++id) {
        const IAIInfo* entry = CatalogueEntry(registry, id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->GetId(), id);
    }
    EXPECT_EQ(CatalogueEntry(registry, 0), nullptr);
    EXPECT_EQ(CatalogueEntry(registry, last + 1), nullptr);
    EXPECT_EQ(CatalogueEntry(registry, -1), nullptr);
    EXPECT_STREQ(CatalogueEntry(registry, 1)->GetName(), "Random");
}

}  // namespace
