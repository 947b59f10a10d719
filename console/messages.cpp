#include "console/messages.h"

namespace {

// The same list, converted to code page 932 by the build.
const char* const kTexts[] = {
#define SORVELT_MESSAGE(name, text) text,
#include "messages_cp932.inc"
#undef SORVELT_MESSAGE
};

static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == static_cast<int>(Msg::kCount),
              "one text per message");

}  // namespace

const char* Text(Msg id) {
    return kTexts[static_cast<int>(id)];
}
