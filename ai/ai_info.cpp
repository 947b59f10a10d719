/*
 * Keeps the heap copies of an entry's texts and links entries into chains, which are freed from
 * the first entry on.
 */
#include "ai/ai_info.h"

#include <cstring>
#include <new>

namespace {

void Replace(char** field, const char* text) {
    if (text == nullptr) {
        return;
    }
    delete[] * field;
    // One more for the terminating zero: "Random" takes 7 bytes.
    const size_t size = std::strlen(text) + 1;
    *field = new (std::nothrow) char[size];
    if (*field != nullptr) {
        std::memcpy(*field, text, size);
    }
}

}  // namespace

AIInfo::~AIInfo() {
    delete next;
    delete[] name;
    delete[] description;
}

void AIInfo::SetName(const char* text) {
    Replace(&name, text);
}
void AIInfo::SetDescription(const char* text) {
    Replace(&description, text);
}

// A null chain changes nothing, as the last entry's next is already null.
void AIInfo::Append(IAIInfo* chain) {
    IAIInfo* last = this;
    while (last->GetNext() != nullptr) {
        last = last->GetNext();
    }
    // Every entry of a chain is an AIInfo: providers make nothing else.
    static_cast<AIInfo*>(last)->next = chain;
}
