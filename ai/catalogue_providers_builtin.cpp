/*
 * Makes a catalogue of one slot, so the slot number has no effect.
 */
#include <new>

#include "ai/builtin_ai_provider.h"
#include "ai/catalogue_providers.h"

int32_t CatalogueProviderCount() {
    return 1;
}

IAIProvider* CreateCatalogueProvider(int32_t slot) {
    (void)slot;
    return new (std::nothrow) BuiltinAIProvider();
}
