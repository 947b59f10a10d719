#include <new>

#include "ai/builtin_ai_provider.h"
#include "ai/catalogue_providers.h"
#include "ai/search_ai_provider.h"

int32_t CatalogueProviderCount() {
    return 2;
}

// The built-in players keep their numbers; the search player comes after them.
IAIProvider* CreateCatalogueProvider(int32_t slot) {
    if (slot == 0) {
        return new (std::nothrow) BuiltinAIProvider();
    }
    return new (std::nothrow) SearchAIProvider();
}
