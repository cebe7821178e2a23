// Resource loading by path ("Data/Items", "Objects/UI/Item", "Icons/Pumpkin", "Audio/Click").
// A path names a file without its extension under one of the resource roots (content/ for
// text, assets/ for pictures and sounds). Loading something that is missing yields nothing.
// Loaded resources are cached and shared; the cache lives as long as the engine.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Resources {
public:
    explicit Resources(std::vector<std::filesystem::path> roots);

    // The folders searched for the game's content/ and assets/, in order: $EMBERDEEP_ROOT (if
    // set), the data folder of an installed game (<prefix>/bin/emberdeep ->
    // <prefix>/share/emberdeep), the executable's own folder and, only for a program that runs
    // from the build tree it was built in, the source tree. An installed game never falls
    // back to the source tree compiled into it.
    static std::vector<std::filesystem::path> searchedFolders();
    // content/ and assets/ of the first searched folder that has a content/ folder; empty when
    // none has.
    static std::vector<std::filesystem::path> defaultRoots();
    // One line for a game that found no content: the folders searched and what to do.
    static std::string missingContentProblem();
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // The file for `path` with one of the given extensions (".json"), searched root by root.
    std::filesystem::path findFile(std::string_view path, std::initializer_list<std::string_view> extensions) const;
    bool exists(std::string_view path) const;

    // Content files nested deeper than this are broken (no authored file comes near it).
    static constexpr int kMaxJsonDepth = 256;

    // Parsed JSON at `path` (".json"); nullptr when missing, or reported as a content problem
    // and nullptr when broken (not JSON, or nested deeper than kMaxJsonDepth).
    const Json* json(std::string_view path);

    // Paths (without extension) of every resource under `folder`, subfolders included,
    // sorted by path so load order is the same on every machine.
    std::vector<std::string> list(std::string_view folder, std::initializer_list<std::string_view> extensions) const;

    // Typed resources: a loader turns a file into a T. Registered by engine modules
    // (sprites, sound clips, materials).
    template <class T>
    void registerLoader(std::vector<std::string> extensions,
                        std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string_view)> loader) {
        Loader l;
        l.extensions = std::move(extensions);
        l.load = [loader = std::move(loader)](const std::filesystem::path& file, std::string_view path) {
            return std::static_pointer_cast<void>(loader(file, path));
        };
        loaders_[std::type_index(typeid(T))] = std::move(l);
    }

    template <class T>
    bool hasLoader() const { return loaders_.count(std::type_index(typeid(T))) != 0; }

    // The resource at `path` as a T, or nullptr when missing or no loader knows T.
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(loadAny(std::type_index(typeid(T)), path));
    }
    // Every T under `folder`, in path order.
    template <class T>
    std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : listFor(std::type_index(typeid(T)), folder))
            if (auto r = load<T>(p)) out.push_back(std::move(r));
        return out;
    }

    void clearCache();

private:
    struct Loader {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string_view)> load;
    };
    std::shared_ptr<void> loadAny(std::type_index type, std::string_view path);
    std::vector<std::string> listFor(std::type_index type, std::string_view folder) const;
    std::vector<std::string> listWith(std::string_view folder, const std::vector<std::string>& extensions) const;
    std::filesystem::path findFileIn(std::string_view path, const std::vector<std::string>& extensions) const;

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::unique_ptr<Json>, std::less<>> jsonCache_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    std::map<std::type_index, Loader> loaders_;
};

}  // namespace engine
