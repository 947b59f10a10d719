#ifndef SORVELT_AI_CATALOGUE_PROVIDERS_H
#define SORVELT_AI_CATALOGUE_PROVIDERS_H

#include <cstdint>

#include "ai/ai_provider.h"

// The providers of the program's catalogue, numbered in slot order. Which
// they are is the build's choice: one file per choice, picked by CMake.
int32_t CatalogueProviderCount();
// A new provider for the slot; null when out of memory.
IAIProvider* CreateCatalogueProvider(int32_t slot);

#endif
