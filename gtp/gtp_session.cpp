/*
 * Turns one command line into one framed answer. Answer cuts the line into words and takes off an
 * optional numeric id, Run checks the rest and calls the handler that kCommands gives for the
 * name, and FrameAnswer wraps the text with the id and the success flag. KnownCommand and
 * ListCommands read the same table, so a new row is answered, recognised and listed at once.
 */
#include "gtp/gtp_session.h"

#include <cstdint>
#include <cstring>

#include "gtp/catalogue_lookup.h"
#include "gtp/gtp_refusals.h"

const GtpSession::Command GtpSession::kCommands[] = {
    {"protocol_version", 0, &GtpSession::ProtocolVersion},
    {"name", 0, &GtpSession::Name},
    {"version", 0, &GtpSession::Version},
    {"known_command", 1, &GtpSession::KnownCommand},
    {"list_commands", 0, &GtpSession::ListCommands},
    {"quit", 0, &GtpSession::Quit},
    {"boardsize", 1, &GtpSession::BoardSize},
    {"clear_board", 0, &GtpSession::ClearBoard},
    {"komi", 1, &GtpSession::Komi},
    {"play", 2, &GtpSession::Play},
    {"genmove", 1, &GtpSession::GenMove},
    {"undo", 0, &GtpSession::Undo},
    {"showboard", 0, &GtpSession::ShowBoard},
    {"final_score", 0, &GtpSession::FinalScore},
    {"time_settings", 3, &GtpSession::TimeSettings},
    {"time_left", 3, &GtpSession::TimeLeft},
    {"list_games", 0, &GtpSession::ListGames},
    {"set_game", 1, &GtpSession::SetGame},
    {"sorvelt-player", 1, &GtpSession::ChoosePlayer},
    {"sorvelt-setup", 2, &GtpSession::SetUp},
    {"sorvelt-hint", 1, &GtpSession::Hint},
    {"sorvelt-analyze", 0, &GtpSession::Analyze},
};

GtpSession::GtpSession() {
    // A null player is not reported here: it shows as IsReady being false. The session owns the
    // player and deletes it.
    player_ = registry_.CreateAIById(LastCatalogueNumber(registry_));
}

GtpSession::~GtpSession() {
    delete player_;
    player_ = nullptr;
}

void GtpSession::Answer(char* line, bool tooLong, GtpAnswer* answer) {
    const GtpWords words = SplitWords(line);
    // An id is the first word when it is all digits.
    int64_t id = 0;
    // For "7 komi 6.5" the id is 7 and Run starts at word 1. A number above INT32_MAX is no id, so
    // it is looked up as a command name and refused.
    const bool hasId = words.count > 0 && ParseCount(words.word[0], INT32_MAX, &id);
    GtpAnswer text;
    const bool success = Run(words, hasId ? 1 : 0, tooLong, &text);
    FrameAnswer(success, hasId ? &id : nullptr, text, answer);
}

bool GtpSession::Run(const GtpWords& words, int first, bool tooLong, GtpAnswer* text) {
    if (tooLong) {
        return Refuse(text, kLineTooLong);
    }
    if (words.count <= first) {
        return Refuse(text, kSyntaxError);
    }
    const Command* command = FindCommand(words.word[first]);
    if (command == nullptr) {
        return Refuse(text, kUnknownCommand);
    }
    const GtpWords args = WordsFrom(words, first + 1);
    // Handlers rely on this exact count: KnownCommand reads word[0] without a check of its own.
    if (args.tooMany || args.count != command->arguments) {
        return Refuse(text, kSyntaxError);
    }
    return (this->*command->run)(args, text);
}

const GtpSession::Command* GtpSession::FindCommand(const char* name) {
    for (const Command& c : kCommands) {
        if (std::strcmp(c.name, name) == 0) {
            return &c;
        }
    }
    return nullptr;
}

bool GtpSession::KnownCommand(const GtpWords& words, GtpAnswer* text) {
    text->Append(FindCommand(words.word[0]) != nullptr ? "true" : "false");
    return true;
}

bool GtpSession::ListCommands(const GtpWords&, GtpAnswer* text) {
    for (const Command& c : kCommands) {
        // The break goes before every name but the first, told by its address, so the text has no
        // trailing newline.
        if (&c != kCommands) {
            text->Append('\n');
        }
        text->Append(c.name);
    }
    return true;
}
