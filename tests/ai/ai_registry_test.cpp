/*
 * Checks how a registry joins its providers' lists into one chain numbered from 1 and turns a
 * number back into a player. The number leads to an entry's provider and name, and that provider
 * makes the player by name; TableProvider records the name, so a test can see where a request
 * went. Providers and their array are handed over without a delete here, while the tests delete
 * the players they receive.
 */
#include "ai/ai_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ai/builtin_ai_provider.h"
#include "ai/random_ai.h"
#include "ai/search_ai.h"

namespace {

AIPlayer* CreateNull() {
    return nullptr;
}

// A provider over its own table, so that numbering across providers and
// duplicate names can be seen.
class TableProvider : public IAIProvider {
  public:
    TableProvider(const AITableEntry* table, size_t rows) : table_(table), rows_(rows) {}
    IAIInfo* CreateInfoList() override { return CreateInfoListFromTable(this, table_, rows_); }
    AIPlayer* CreateAI(const char* name) override {
        lastName = name;
        return CreateAIFromTable(table_, rows_, name);
    }
    std::string lastName;

  private:
    // Only the pointer is kept, so the table must outlive the provider; the tables in these tests
    // are static.
    const AITableEntry* table_;
    size_t rows_;
};

struct Entry {
    int32_t id;
    std::string name;
    std::string description;
};

// A null head gives an empty vector. Names and descriptions must not be null, since a std::string
// cannot be built from a null pointer.
std::vector<Entry> Entries(const AIRegistry& registry) {
    std::vector<Entry> entries;
    for (IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
        entries.push_back({info->GetId(), info->GetName(), info->GetDescription()});
    }
    return entries;
}

template <typename T>
bool IsA(AIPlayer* player) {
    return dynamic_cast<T*>(player) != nullptr;
}

// The catalogue the build offers: the built-in player, and in the search
// build the search player's levels after it, weakest first.
struct Row {
    Entry entry;
    bool (*isA)(AIPlayer*);
};
const Row kCatalogue[] = {
    {{1, "Random", "Select position at random."}, IsA<RandomAI>},
#ifdef SORVELT_SEARCH_AI
    {{2, "Search Lv1",
      "Beginner: looks one move ahead; in the ending it leaves the biggest capture open."},
     IsA<SearchAI>},
    {{3, "Search Lv2", "Novice: looks one move ahead."}, IsA<SearchAI>},
    {{4, "Search Lv3", "Casual: looks three moves ahead."}, IsA<SearchAI>},
    {{5, "Search Lv4", "Club: looks six moves ahead, exact in the last 12 squares."},
     IsA<SearchAI>},
    {{6, "Search Lv5", "Strong: looks nine moves ahead, exact in the last 16 squares."},
     IsA<SearchAI>},
    {{7, "Search Lv6", "Expert: alpha-beta search, about a second a move."}, IsA<SearchAI>},
#endif
};
// Follows the conditional rows above: 7 in the search build, 1 otherwise, so the bounds in the
// tests move with it.
constexpr int32_t kRows = static_cast<int32_t>(sizeof kCatalogue / sizeof kCatalogue[0]);

TEST(AIRegistry, CatalogueHasTheBuildsPlayersInOrder) {
    AIRegistry registry;
    ASSERT_NE(registry.GetInfoList(), nullptr);
    const std::vector<Entry> entries = Entries(registry);
    ASSERT_EQ(entries.size(), static_cast<size_t>(kRows));
    for (int32_t i = 0; i < kRows; ++i) {
        const Entry& expected = kCatalogue[i].entry;
        EXPECT_EQ(entries[i].id, expected.id);
        EXPECT_EQ(entries[i].name, expected.name);
        EXPECT_EQ(entries[i].description, expected.description);
    }
}

TEST(AIRegistry, CreatesByNumberOnly) {
    AIRegistry registry;
    for (const Row& row : kCatalogue) {
        AIPlayer* a = registry.CreateAIById(row.entry.id);
        AIPlayer* b = registry.CreateAIById(row.entry.id);
        ASSERT_NE(a, nullptr) << row.entry.id;
        EXPECT_NE(a, b);
        EXPECT_TRUE(row.isA(a)) << row.entry.id;
        delete a;
        delete b;
    }
    for (int32_t id : {0, kRows + 1, -1}) {
        EXPECT_EQ(registry.CreateAIById(id), nullptr) << id;
    }
}

// Among the near misses are a name cut short and a name with a letter added, so a prefix match in
// either direction would be caught.
TEST(BuiltinAIProvider, NamesAreComparedExactly) {
    BuiltinAIProvider provider;
    for (const char* name : {"random", "RANDOM", "Rando", "Random ", "Randomx", ""}) {
        EXPECT_EQ(provider.CreateAI(name), nullptr) << '"' << name << '"';
    }
    AIPlayer* ai = provider.CreateAI("Random");
    EXPECT_NE(dynamic_cast<RandomAI*>(ai), nullptr);
    delete ai;
    IAIInfo* list = provider.CreateInfoList();
    ASSERT_NE(list, nullptr);
    // A provider's own list is unnumbered; the registry gives out the numbers when it joins the
    // lists.
    EXPECT_EQ(list->GetId(), 0);
    EXPECT_EQ(static_cast<AIInfo*>(list)->provider, &provider);
    delete list;
}

// The provider with no rows and the null slot use up no number: Alpha and Beta get 1 and 2, and
// Gamma follows with 3 although its provider sits in the fourth slot.
TEST(AIRegistry, NumbersDenselyAcrossProviders) {
    static const AITableEntry first[] = {{"Alpha", CreateRandomAI, "first"},
                                         {"Beta", CreateNull, "second"}};
    static const AITableEntry empty[] = {{"unused", CreateNull, "unused"}};
    static const AITableEntry second[] = {{"Gamma", CreateRandomAI, "third"}};
    TableProvider* p1 = new TableProvider(first, 2);
    TableProvider* p3 = new TableProvider(second, 1);
    IAIProvider** providers = new IAIProvider* [4] { new TableProvider(empty, 0), p1, nullptr, p3 };
    AIRegistry registry(providers, 4);
    const std::vector<Entry> entries = Entries(registry);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].id, 1);
    EXPECT_EQ(entries[0].name, "Alpha");
    EXPECT_EQ(entries[1].id, 2);
    EXPECT_EQ(entries[1].name, "Beta");
    EXPECT_EQ(entries[2].id, 3);
    EXPECT_EQ(entries[2].description, "third");
    AIPlayer* gamma = registry.CreateAIById(3);
    EXPECT_NE(gamma, nullptr);
    EXPECT_EQ(p3->lastName, "Gamma");
    delete gamma;
    EXPECT_EQ(registry.CreateAIById(2), nullptr);  // its provider made nothing
    // The recorded name shows that number 2 was found and passed on to p1, so the null came from
    // the creator and not from a failed lookup.
    EXPECT_EQ(p1->lastName, "Beta");
    // Building again numbers a fresh chain the same way.
    registry.BuildInfoList();
    // Three rather than six: the rebuilt chain takes the old one's place instead of growing behind
    // it.
    EXPECT_EQ(Entries(registry).size(), 3u);
}

// Number 2 keeps its own entry, but players are made by name and both rows are called Twin, so the
// first match wins. The second row's creator returns null, so a player for number 2 can only come
// from the first row.
TEST(AIRegistry, DuplicateNamesGetTheirOwnNumbersAndTheFirstRow) {
    static const AITableEntry table[] = {{"Twin", CreateRandomAI, "one"},
                                         {"Twin", CreateNull, "two"}};
    AIRegistry registry(
        new IAIProvider* [1] { new TableProvider(table, 2) }, 1);
    const std::vector<Entry> entries = Entries(registry);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].id, 2);
    EXPECT_EQ(entries[1].description, "two");
    for (int32_t id : {1, 2}) {
        AIPlayer* ai = registry.CreateAIById(id);
        EXPECT_NE(ai, nullptr) << id;  // the first row's creator
        delete ai;
    }
}

TEST(AIRegistry, NothingOfferedGivesNoList) {
    AIRegistry registry(
        new IAIProvider* [1] { nullptr }, 1);
    EXPECT_EQ(registry.GetInfoList(), nullptr);
    EXPECT_EQ(registry.CreateAIById(1), nullptr);
    AIRegistry none(nullptr, 0);
    EXPECT_EQ(none.GetInfoList(), nullptr);
}

TEST(AIInfo, StringsAreOwnCopies) {
    AIInfo info;
    EXPECT_EQ(info.GetName(), nullptr);
    char text[] = "First";
    info.SetName(text);
    text[0] = 'X';
    EXPECT_STREQ(info.GetName(), "First");
    // A null name is ignored: the earlier one stays and is not cleared.
    info.SetName(nullptr);
    EXPECT_STREQ(info.GetName(), "First");
    info.SetName("Second");
    EXPECT_STREQ(info.GetName(), "Second");
    info.SetDescription("about");
    EXPECT_STREQ(info.GetDescription(), "about");
}

TEST(AIInfo, AppendGoesBehindTheLastEntry) {
    AIInfo* head = new AIInfo();
    AIInfo* b = new AIInfo();
    AIInfo* c = new AIInfo();
    head->Append(b);
    // Called on the head again, so Append has to walk past b; linking straight behind the head
    // would lose b.
    head->Append(c);
    EXPECT_EQ(head->GetNext(), b);
    EXPECT_EQ(b->GetNext(), c);
    EXPECT_EQ(c->GetNext(), nullptr);
    delete head;  // the whole chain goes; the sanitizer build sees a leak otherwise
}

}  // namespace
