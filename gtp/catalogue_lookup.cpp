/*
 * Walks the registry's linked list from its head, either to the end for the last number or up to
 * the first entry that matches.
 */
#include "gtp/catalogue_lookup.h"

// Takes the last entry's number, which is the highest only while the list is in rising order; an
// empty list gives 0.
int32_t LastCatalogueNumber(const AIRegistry& registry) {
    int32_t last = 0;
    for (const IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
        last = info->GetId();
    }
    return last;
}

const IAIInfo* CatalogueEntry(const AIRegistry& registry, int64_t id) {
    for (const IAIInfo* info = registry.GetInfoList(); info != nullptr; info = info->GetNext()) {
        if (info->GetId() == id) {
            return info;
        }
    }
    return nullptr;
}
