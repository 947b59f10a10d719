#ifndef SORVELT_GTP_CATALOGUE_LOOKUP_H
#define SORVELT_GTP_CATALOGUE_LOOKUP_H

#include <cstdint>

#include "ai/ai_info.h"
#include "ai/ai_registry.h"

// The highest number of the catalogue: the strongest player the build has.
int32_t LastCatalogueNumber(const AIRegistry& registry);

// The catalogue's entry of the number, or null.
const IAIInfo* CatalogueEntry(const AIRegistry& registry, int64_t id);

#endif
