#ifndef SORVELT_CONSOLE_MESSAGES_H
#define SORVELT_CONSOLE_MESSAGES_H

// Every text the program writes, named by the list in console/messages.inc;
// the dialogue names messages, never bytes.
enum class Msg {
#define SORVELT_MESSAGE(name, text) name,
#include "console/messages.inc"
#undef SORVELT_MESSAGE
    kCount,
};

// The message's bytes in code page 932.
const char* Text(Msg id);

#endif
