/*
 * Joins the chains its providers make into one list and numbers it. Both constructors end in
 * BuildInfoList, so the provider array must be set before that call; CreateAIById later walks the
 * list and hands the entry's name back to the provider the entry points to.
 */
#include "ai/ai_registry.h"

#include <new>

#include "ai/catalogue_providers.h"

AIRegistry::AIRegistry()
    : providers(nullptr), providerCount(CatalogueProviderCount()), infoList(nullptr) {
    providers = new (std::nothrow) IAIProvider*[providerCount];
    if (providers != nullptr) {
        for (int32_t i = 0; i < providerCount; ++i) {
            providers[i] = CreateCatalogueProvider(i);
        }
    }
    BuildInfoList();
}

AIRegistry::AIRegistry(IAIProvider** providerArray, int32_t count)
    : providers(providerArray), providerCount(count), infoList(nullptr) {
    BuildInfoList();
}

AIRegistry::~AIRegistry() {
    if (providers != nullptr) {
        for (int32_t i = 0; i < providerCount; ++i) {
            delete providers[i];
            providers[i] = nullptr;
        }
        delete[] providers;
        providers = nullptr;
    }
    // The entries still point to the deleted providers here, but their destructor does not follow
    // that pointer.
    delete infoList;
    infoList = nullptr;
}

void AIRegistry::BuildInfoList() {
    // A rebuild frees the old entries, so pointers taken from GetInfoList before it dangle.
    delete infoList;
    infoList = nullptr;
    if (providers == nullptr) {
        return;
    }
    for (int32_t i = 0; i < providerCount; ++i) {
        if (providers[i] == nullptr) {
            continue;
        }
        IAIInfo* chain = providers[i]->CreateInfoList();
        if (infoList == nullptr) {
            infoList = chain;
        } else if (chain != nullptr) {
            static_cast<AIInfo*>(infoList)->Append(chain);
        }
    }
    // Numbers run on across providers: chains of 2 and 3 entries get 1, 2 and 3, 4, 5.
    int32_t id = 1;
    for (IAIInfo* info = infoList; info != nullptr; info = info->GetNext()) {
        static_cast<AIInfo*>(info)->id = id++;
    }
}

AIPlayer* AIRegistry::CreateAIById(int32_t id) const {
    for (IAIInfo* info = infoList; info != nullptr; info = info->GetNext()) {
        if (info->GetId() == id) {
            AIInfo* entry = static_cast<AIInfo*>(info);
            return entry->provider->CreateAI(entry->GetName());
        }
    }
    return nullptr;
}
