/*
 * Resolves extensionless resource paths against an ordered list of root folders and turns the
 * files found into parsed JSON or typed objects. The roots are fixed at construction, either as
 * given or worked out from the environment and the executable's location. JSON and typed loads
 * follow the same path: cache first, then file lookup, then parsing or the registered loader, with
 * the outcome stored even when it is null. Exceptions derived from std::exception thrown on the
 * way become content problem reports, so callers just see a null result.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/ContentProblems.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Derives from std::runtime_error so that json() catches it like a syntax error and puts its text
// in the report.
struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("it nests deeper than " + std::to_string(Resources::kMaxJsonDepth) + " levels") {}
};

// Parses content text, refusing documents nested deeper than the limit before they are built:
// copying, printing or building from such a document would exhaust the stack.
Json parseContent(const std::string& text) {
    const Json::parser_callback_t limit = [](int depth, Json::parse_event_t event, Json&) {
        // The outermost object or array arrives with depth 0, so 256 nested levels pass and the
        // opening of the 257th, at depth 256, throws.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= Resources::kMaxJsonDepth)
            throw TooDeep();
        return true;
    };
    // The two flags let syntax errors throw and make the parser skip comments in content files.
    return Json::parse(text, limit, true, true);
}

}  // namespace

Resources::Resources(std::vector<fs::path> roots) : roots_(std::move(roots)) {
    if (roots_.empty()) roots_ = defaultRoots();
}

std::vector<fs::path> Resources::searchedFolders() {
    std::vector<fs::path> bases;
    if (const char* env = std::getenv("EMBERDEEP_ROOT"); env && *env) bases.emplace_back(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without the executable's path the remaining candidates cannot be worked out, so just the
    // environment's folder, if any, is returned.
    if (ec) return bases;
    bases.push_back((exe.parent_path() / EMBER_DATA_FROM_BIN).lexically_normal());
    bases.push_back(exe.parent_path());
    // A program still in its build tree (the game, a test, a tool) plays from the sources.
    const fs::path build = fs::weakly_canonical(EMBER_BUILD_ROOT, ec);
    // Compares whole path components: for a build root /a/build, /a/build/bin/game matches but
    // /a/build2/game does not. The ec check below matters because a failed canonicalisation leaves
    // an empty path, which would match everything.
    const auto [inBuild, inExe] = std::mismatch(build.begin(), build.end(), exe.begin(), exe.end());
    if (!ec && inBuild == build.end()) bases.emplace_back(EMBER_SOURCE_ROOT);
    return bases;
}

std::vector<fs::path> Resources::defaultRoots() {
    std::error_code ec;
    // Only content/ is tested; assets/ is returned beside it whether or not it exists.
    for (const auto& b : searchedFolders())
        if (fs::is_directory(b / "content", ec)) return {b / "content", b / "assets"};
    return {};
}

std::string Resources::missingContentProblem() {
    std::string searched;
    for (const auto& b : searchedFolders()) searched += (searched.empty() ? "" : ", ") + b.string();
    const char* env = std::getenv("EMBERDEEP_ROOT");
    return "the game's content/ folder is in none of the folders searched (" + searched +
           (env && *env ? "" : "; EMBERDEEP_ROOT is not set") +
           "): reinstall the game, or set EMBERDEEP_ROOT to the folder that holds content/ and assets/";
}

fs::path Resources::findFileIn(std::string_view path, const std::vector<std::string>& extensions) const {
    std::error_code ec;
    for (const auto& root : roots_)
        for (const auto& ext : extensions) {
            // The extension is appended, not replaced, so a dot in the name survives: "a.b"
            // becomes "a.b.json". An earlier root wins over a later one, whatever the extension.
            fs::path f = root / (std::string(path) + ext);
            if (fs::is_regular_file(f, ec)) return f;
        }
    return {};
}

fs::path Resources::findFile(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    std::vector<std::string> exts;
    for (auto e : extensions) exts.emplace_back(e);
    return findFileIn(path, exts);
}

bool Resources::exists(std::string_view path) const {
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path base = root / std::string(path);
        const fs::path dir = base.parent_path();
        if (!fs::is_directory(dir, ec)) continue;
        const std::string stem = base.filename().string();
        // Matches by stem, so any extension counts, whether or not a loader is registered for it.
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().stem() == stem) return true;
    }
    return false;
}

const Json* Resources::json(std::string_view path) {
    if (auto it = jsonCache_.find(path); it != jsonCache_.end()) return it->second.get();
    const fs::path file = findFile(path, {".json"});
    std::unique_ptr<Json> parsed;
    if (!file.empty()) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        try {
            parsed = std::make_unique<Json>(parseContent(buffer.str()));
        } catch (const std::exception& e) {
            ContentProblems::report("Broken content file " + file.string() + ": " + e.what());
        }
    }
    // Taken before the move below empties parsed. The pointer stays valid until clearCache() or
    // destruction, since the map owns the Json through a unique_ptr.
    const Json* result = parsed.get();
    jsonCache_.emplace(std::string(path), std::move(parsed));
    return result;
}

std::vector<std::string> Resources::listWith(std::string_view folder, const std::vector<std::string>& extensions) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& root : roots_) {
        const fs::path dir = root / std::string(folder);
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            // Relative to the root, not the folder, so the result can be passed straight back to a
            // load: Icons/Pumpkin.png under a root gives "Icons/Pumpkin".
            fs::path rel = fs::relative(entry.path(), root, ec);
            rel.replace_extension();
            std::string p = rel.generic_string();
            // The same path under two roots or with two extensions is listed once.
            if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(std::move(p));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Resources::list(std::string_view folder, std::initializer_list<std::string_view> extensions) const {
    return listWith(folder, std::vector<std::string>(extensions.begin(), extensions.end()));
}

std::vector<std::string> Resources::listFor(std::type_index type, std::string_view folder) const {
    auto it = loaders_.find(type);
    return it == loaders_.end() ? std::vector<std::string>{} : listWith(folder, it->second.extensions);
}

std::shared_ptr<void> Resources::loadAny(std::type_index type, std::string_view path) {
    // The type is part of the key, so one path can be cached separately for different types.
    auto key = std::make_pair(type, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto lit = loaders_.find(type);
    std::shared_ptr<void> result;
    if (lit != loaders_.end()) {
        const fs::path file = findFileIn(path, lit->second.extensions);
        if (!file.empty()) {
            try {
                result = lit->second.load(file, path);
            } catch (const std::exception& e) {
                ContentProblems::report("Cannot load resource " + file.string() + ": " + e.what());
            }
        }
    }
    // A null is stored too, so a missing or broken file is not retried or reported again until
    // clearCache(). The same holds for a type without a loader: register it before the first load.
    cache_.emplace(std::move(key), result);
    return result;
}

// Pointers handed out by json() dangle after this, while typed resources live on as long as
// someone shares them. Loaders and roots are kept.
void Resources::clearCache() {
    jsonCache_.clear();
    cache_.clear();
}

}  // namespace engine
