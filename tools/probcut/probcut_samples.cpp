/*
 * Converts a Measured to a line of decimal numbers and back, and opens the file that keeps such
 * lines. The fields carry no names, so SampleLine and ReadSampleLine must agree on their order and
 * count. ResumeSamples reads old lines into the caller's vectors, then returns a stream for new
 * ones, which the caller has to close.
 */
#include "tools/probcut/probcut_samples.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

std::string SampleLine(size_t index, const Measured& m) {
    std::string line = std::to_string(index);
    const auto add = [&line](int v) { line += ' ' + std::to_string(v); };
    add(m.empties);
    add(m.deepest);
    // Depths that were not searched are written too, which keeps the number of fields fixed.
    for (int v : m.value) {
        add(v);
    }
    add(m.move);
    add(m.exact);
    add(m.solved ? 1 : 0);
    add(m.endShallow);
    for (int v : m.clearMove) {
        add(v);
    }
    return line + '\n';
}

// On false *m is untouched, though *index may have changed.
bool ReadSampleLine(const char* text, size_t* index, Measured* m) {
    char* end = nullptr;
    *index = std::strtoul(text, &end, 10);
    std::vector<long> v;
    for (const char* at = end; *at != '\0' && *at != '\n';) {
        const long x = std::strtol(at, &end, 10);
        // Without a number to read, strtol does not advance, and the loop would never end.
        if (end == at) {
            return false;
        }
        v.push_back(x);
        at = end;
    }
    // Empties and deepest, the values from index 0, the four from move to endShallow, then the
    // clear cases. A new field must be counted here.
    const size_t fields = 2 + (kProbCutMaxDepth + 1) + 4 + kClearCases;
    if (v.size() != fields) {
        return false;
    }
    size_t k = 0;
    m->empties = static_cast<int>(v[k++]);
    m->deepest = static_cast<int>(v[k++]);
    for (int& x : m->value) {
        x = static_cast<int>(v[k++]);
    }
    m->move = static_cast<int>(v[k++]);
    m->exact = static_cast<int>(v[k++]);
    m->solved = v[k++] != 0;
    m->endShallow = static_cast<int>(v[k++]);
    for (int& x : m->clearMove) {
        x = static_cast<int>(v[k++]);
    }
    return true;
}

FILE* ResumeSamples(const char* path, const std::string& header, std::vector<Measured>* measured,
                    std::vector<char>* known) {
    errno = 0;
    FILE* in = std::fopen(path, "r");
    if (in == nullptr && errno != ENOENT) {
        std::fprintf(stderr, "fit_probcut: cannot read %s: %s\n", path, std::strerror(errno));
        return nullptr;
    }
    // A file without even its first line is started again.
    char text[1024];
    errno = 0;
    const bool started = in != nullptr && std::fgets(text, sizeof text, in) != nullptr;
    // A null from fgets means an empty file or a failed read; only the empty file may go on to be
    // overwritten below.
    if (in != nullptr && std::ferror(in)) {
        const int error = errno != 0 ? errno : EIO;
        std::fclose(in);
        std::fprintf(stderr, "fit_probcut: cannot read %s: %s\n", path, std::strerror(error));
        return nullptr;
    }
    FILE* samples = nullptr;
    if (started) {
        // fgets keeps the line feed, so the header must end with one and fit in the buffer to
        // match.
        if (std::strcmp(text, header.c_str()) != 0) {
            std::fclose(in);
            std::fprintf(stderr, "fit_probcut: %s holds another run's samples\n", path);
            return nullptr;
        }
        size_t index = 0;
        Measured m;
        while (std::fgets(text, sizeof text, in) != nullptr) {
            // Unreadable lines and numbers beyond the vector are passed over; if a number occurs
            // twice, the later line wins. *known must be as long as *measured.
            if (ReadSampleLine(text, &index, &m) && index < measured->size()) {
                (*measured)[index] = m;
                (*known)[index] = 1;
            }
        }
        std::fclose(in);
        errno = 0;
        samples = std::fopen(path, "a");
    } else {
        if (in != nullptr) {
            std::fclose(in);
        }
        errno = 0;
        if ((samples = std::fopen(path, "w")) != nullptr) {
            std::fputs(header.c_str(), samples);
        }
    }
    if (samples == nullptr) {
        std::fprintf(stderr, "fit_probcut: cannot write %s: %s\n", path,
                     std::strerror(errno != 0 ? errno : EIO));
    }
    return samples;
}
