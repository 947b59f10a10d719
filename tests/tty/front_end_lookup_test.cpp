// Where the front end finds the game: ../lib/games/sorvelt/ first, as an
// install has it, then its own folder, as the build has it; never itself,
// by whatever name or link it was started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/tty/front_end_fixture.h"
#include "tests/tty/pty_terminal.h"

namespace {

enum class Is {
    kMarker,              // a program that writes its own place and ends with 3
    kNotAProgram,         // a file without execute permission
    kLinkToFrontEnd,      // a symbolic link to the front end, relative
    kHardLinkToFrontEnd,  // another name of the front end's file
};

struct Entry {
    const char* path;  // under the prefix
    Is what;
};

struct LookupCase {
    const char* name;
    const char* frontEnd;  // where the front end's file is
    std::vector<Entry> entries;
    const char* run;    // the name it is started by
    const char* picks;  // the place of the program it starts or names
    int status;
    const char* why;  // why that cannot start; null: it is a marker and runs
};

std::ostream& operator<<(std::ostream& out, const LookupCase& c) {
    return out << c.name;
}

constexpr int kMarkerStatus = 3;

// A prefix of its own, with the folders an install makes: games/ for the
// front end and lib/games/sorvelt/ for the game.
class Prefix {
  public:
    Prefix() {
        char pattern[] = "/tmp/sorvelt-lookup-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            root_ = std::filesystem::canonical(pattern);
            std::filesystem::create_directories(root_ / "games");
            std::filesystem::create_directories(root_ / "lib/games/sorvelt");
        }
    }
    ~Prefix() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::string Path(const std::string& relative) const { return root_ / relative; }

    void Put(const std::string& frontEnd, const Entry& entry) const {
        const std::filesystem::path path = root_ / entry.path;
        switch (entry.what) {
            case Is::kMarker:
                std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' '" << entry.path << "'\nexit "
                                    << kMarkerStatus << "\n";
                chmod(path.c_str(), 0755);
                break;
            case Is::kNotAProgram:
                std::ofstream(path) << "not a program\n";
                chmod(path.c_str(), 0644);
                break;
            case Is::kLinkToFrontEnd:
                std::filesystem::create_symlink(
                    std::filesystem::relative(root_ / frontEnd, path.parent_path()), path);
                break;
            case Is::kHardLinkToFrontEnd:
                std::filesystem::create_hard_link(root_ / frontEnd, path);
                break;
        }
    }

  private:
    std::filesystem::path root_;
};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GameLookup : public testing::TestWithParam<LookupCase> {};

// With the output to a file and no UTF-8 anywhere the front end gives way
// to the game (exec); on a UTF-8 terminal it stays and converts. Either way
// the same program starts, or none and one line says which is missing. A
// front end that started itself would start itself again for ever, and the
// run would not end.
TEST_P(GameLookup, StartsTheFirstCandidateThatIsNotItself) {
    const LookupCase& c = GetParam();
    Prefix prefix;
    std::filesystem::copy_file(kFrontEnd, prefix.Path(c.frontEnd));
    for (const Entry& entry : c.entries) {
        prefix.Put(c.frontEnd, entry);
    }
    const bool runs = c.why == nullptr;
    const std::string complaint =
        runs ? "" : "sorvelt-tty: cannot start " + prefix.Path(c.picks) + ": " + c.why + "\r\n";
    const std::string marker = runs ? std::string(c.picks) + "\n" : "";

    const std::string file = prefix.Path("output");
    const termios modes = QuietModes();
    {
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.OutputTo(file);
        terminal.Start(prefix.Path(c.run), {}, {"LC_ALL=C"});
        EXPECT_EQ(terminal.Finish(kPatienceMs), c.status) << "passed through";
        EXPECT_EQ(Contents(file), marker) << "passed through";
        EXPECT_EQ(terminal.Output(), complaint) << "passed through";
    }
    {
        PtyTerminal terminal(ProbeAnswer::kNarrow, &modes);
        terminal.Start(prefix.Path(c.run), {}, kUtf8);
        EXPECT_EQ(terminal.Finish(kPatienceMs), c.status) << "converted";
        const std::string shown = runs ? kProbe + Replaced(marker, "\n", "\r\n") : complaint;
        EXPECT_EQ(terminal.Output(), shown) << "converted";
    }
}

const char kLib[] = "lib/games/sorvelt/sorvelt";
const char kNoFile[] = "No such file or directory";

INSTANTIATE_TEST_SUITE_P(
    Layouts, GameLookup,
    testing::Values(
        // As installed: the front end as sorvelt, sorvelt-tty a link to it.
        LookupCase{"InstalledAsSorvelt",
                   "games/sorvelt",
                   {{kLib, Is::kMarker}, {"games/sorvelt-tty", Is::kLinkToFrontEnd}},
                   "games/sorvelt",
                   kLib,
                   kMarkerStatus,
                   nullptr},
        LookupCase{"InstalledThroughTheLink",
                   "games/sorvelt",
                   {{kLib, Is::kMarker}, {"games/sorvelt-tty", Is::kLinkToFrontEnd}},
                   "games/sorvelt-tty",
                   kLib,
                   kMarkerStatus,
                   nullptr},
        LookupCase{"InstalledBeforeBeside",
                   "games/sorvelt-tty",
                   {{kLib, Is::kMarker}, {"games/sorvelt", Is::kMarker}},
                   "games/sorvelt-tty",
                   kLib,
                   kMarkerStatus,
                   nullptr},
        LookupCase{"BesideWithoutAnInstalledGame",
                   "games/sorvelt-tty",
                   {{"games/sorvelt", Is::kMarker}},
                   "games/sorvelt-tty",
                   "games/sorvelt",
                   kMarkerStatus,
                   nullptr},
        LookupCase{"BesideWhenTheInstalledOneIsItself",
                   "games/sorvelt-tty",
                   {{kLib, Is::kHardLinkToFrontEnd}, {"games/sorvelt", Is::kMarker}},
                   "games/sorvelt-tty",
                   "games/sorvelt",
                   kMarkerStatus,
                   nullptr},
        // Alone, the front end names the place where the game belongs.
        LookupCase{"AloneAsSorvelt", "games/sorvelt", {}, "games/sorvelt", kLib, 127, kNoFile},
        LookupCase{"AloneThroughTheLink",
                   "games/sorvelt",
                   {{"games/sorvelt-tty", Is::kLinkToFrontEnd}},
                   "games/sorvelt-tty",
                   kLib,
                   127,
                   kNoFile},
        LookupCase{"BesideALinkToItself",
                   "games/sorvelt-tty",
                   {{"games/sorvelt", Is::kLinkToFrontEnd}},
                   "games/sorvelt-tty",
                   kLib,
                   127,
                   kNoFile},
        LookupCase{"BesideAnotherNameOfItself",
                   "games/sorvelt-tty",
                   {{"games/sorvelt", Is::kHardLinkToFrontEnd}},
                   "games/sorvelt-tty",
                   kLib,
                   127,
                   kNoFile},
        LookupCase{"NothingBesideAndNothingInstalled",
                   "games/sorvelt-tty",
                   {},
                   "games/sorvelt-tty",
                   "games/sorvelt",
                   127,
                   kNoFile},
        // An installed game that cannot run is reported, not passed over.
        LookupCase{"InstalledButNotAProgram",
                   "games/sorvelt-tty",
                   {{kLib, Is::kNotAProgram}, {"games/sorvelt", Is::kMarker}},
                   "games/sorvelt-tty",
                   kLib,
                   126,
                   "Permission denied"}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

}  // namespace
