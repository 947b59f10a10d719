/*
 * Turns a static table into a linked list of entries, and a name into a new AI made by its row.
 */
#include "ai/table_ai_provider.h"

#include <cstring>
#include <new>

IAIInfo* CreateInfoListFromTable(IAIProvider* owner, const AITableEntry* table, size_t rows) {
    AIInfo* head = nullptr;
    for (size_t i = 0; i < rows; ++i) {
        AIInfo* info = new (std::nothrow) AIInfo();
        if (info == nullptr) {
            // Out of memory: offer the entries made so far.
            break;
        }
        info->SetName(table[i].name);
        info->SetDescription(table[i].description);
        info->provider = owner;
        // The first entry becomes the head; an empty table or a failed first allocation leaves it
        // null.
        if (head == nullptr) {
            head = info;
        } else {
            head->Append(info);
        }
    }
    return head;
}

AIPlayer* CreateAIFromTable(const AITableEntry* table, size_t rows, const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < rows; ++i) {
        // Compares the characters, case included, not the pointers.
        if (std::strcmp(table[i].name, name) == 0) {
            return table[i].create();
        }
    }
    return nullptr;
}
