// Reads the includes of every source of the game, the host and the tests and fails on one that
// goes up a layer, from one activity folder into another, or not from the project root. Prints
// each fault as "file:line: ..." and exits with 1 when there is one.
//
//   layering_check <project root>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers bottom to top; a source may include its own layer and the ones below.
constexpr std::array<std::string_view, 8> kLayers = {"engine",   "platform",   "common", "toolkit",
                                                     "painting", "activities", "app",    "host"};
constexpr int kActivities = 5;
constexpr int kTop = static_cast<int>(kLayers.size()) - 1;

// Where a file stands: its layer and, inside activities/, its activity folder.
struct Place {
    int layer = 0;
    std::string activity;
    bool test = false;
};

std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> out;
    for (const fs::path& part : fs::path(path)) {
        out.push_back(part.string());
    }
    return out;
}

std::optional<int> layerNamed(std::string_view name) {
    auto found = std::find(kLayers.begin(), kLayers.end(), name);
    if (found == kLayers.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kLayers.begin());
}

// A source of a layer folder; tests/<layer>/ mirrors the layer it tests. Activity and app tests
// stand with the app, since they check where the buttons lead; the test support, the host's
// tests, the fuzz targets (each links the reader it feeds) and the benchmarks may use every
// layer. The game's tests may also use the host.
std::optional<Place> placeOf(const std::string& path) {
    std::vector<std::string> p = parts(path);
    bool test = !p.empty() && p[0] == "tests";
    if (test) {
        p.erase(p.begin());
    }
    if (p.size() < 2) {
        return std::nullopt;
    }
    if (p[0] == "bench" || (test && (p[0] == "support" || p[0] == "layering" || p[0] == "fuzz"))) {
        return Place{kTop, "", test};
    }
    std::optional<int> layer = layerNamed(p[0]);
    if (!layer) {
        return std::nullopt;
    }
    if (test && *layer == kActivities) {
        return Place{layerNamed("app").value(), "", test};
    }
    std::string activity = *layer == kActivities && p.size() > 2 ? p[1] : "";
    return Place{*layer, activity, test};
}

bool isSource(const fs::path& file) {
    static const std::array<std::string_view, 5> kExtensions = {".h", ".hpp", ".cpp", ".cc",
                                                                ".inl"};
    std::string ext = file.extension().string();
    return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

std::string layersUpTo(int layer) {
    std::string out;
    for (int i = 0; i <= layer; ++i) {
        out += (i ? ", " : "") + std::string(kLayers[i]);
    }
    return out;
}

class Checker {
  public:
    explicit Checker(fs::path root) : root_(std::move(root)) {}

    void checkTree(const std::string& folder) {
        fs::path dir = root_ / folder;
        if (!fs::is_directory(dir)) {
            return;
        }
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file() && isSource(entry.path())) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            checkFile(fs::relative(file, root_).generic_string());
        }
    }

    int faults() const { return faults_; }
    int files() const { return files_; }

  private:
    void checkFile(const std::string& path) {
        std::optional<Place> from = placeOf(path);
        if (!from) {
            return;
        }
        ++files_;
        std::ifstream in(root_ / path);
        static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (line.find("include") != std::string::npos && std::regex_search(line, m, kInclude)) {
                checkInclude(path, number, *from, m[2].str(), m[1].str() == "\"");
            }
        }
    }

    void checkInclude(const std::string& path, int line, const Place& from,
                      const std::string& include, bool quoted) {
        std::vector<std::string> p = parts(include);
        bool project = !p.empty() && (layerNamed(p[0]) || p[0] == "tests" || p[0] == "bench");
        // Every test may use the test support; its folder is on the tests' include path too.
        bool support = !p.empty() && (p[0] == "support" ||
                                      (p.size() > 1 && p[0] == "tests" && p[1] == "support"));
        if (from.test && support) {
            return;
        }
        if (!project) {
            if (quoted) {
                fault(path, line,
                      "includes \"" + include + "\", which is not written from the project root");
            }
            return;
        }
        if (!fs::exists(root_ / include)) {
            fault(path, line, "includes " + include + ", which is no file under the project root");
            return;
        }
        std::optional<Place> to = placeOf(include);
        if (!to) {
            return;
        }
        // The game's tests run on the host, so they may use its tools (the asset manifest);
        // the engine's may not.
        bool harness = from.test && from.layer > 0 && !to->test && to->layer == kTop;
        if (to->test && !from.test) {
            fault(path, line, "includes the test file " + include);
        } else if (to->layer > from.layer && !harness) {
            fault(path, line,
                  "includes " + include + ", a layer above its own (it may use " +
                      layersUpTo(from.layer) + ")");
        } else if (!from.activity.empty() && !to->activity.empty() &&
                   from.activity != to->activity) {
            fault(path, line, "includes " + include + " from another activity folder");
        }
    }

    void fault(const std::string& path, int line, const std::string& what) {
        std::cout << path << ":" << line << ": " << what << "\n";
        ++faults_;
    }

    fs::path root_;
    int faults_ = 0;
    int files_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layering_check <project root>\n";
        return 2;
    }
    Checker checker(argv[1]);
    for (std::string_view layer : kLayers) {
        checker.checkTree(std::string(layer));
    }
    checker.checkTree("tests");
    checker.checkTree("bench");
    if (checker.files() == 0) {
        std::cout << "no sources found under " << argv[1] << "\n";
        return 1;
    }
    std::cout << checker.files() << " files read, " << checker.faults() << " layering faults\n";
    return checker.faults() == 0 ? 0 : 1;
}
