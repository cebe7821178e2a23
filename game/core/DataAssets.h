// Authored data assets read into their records. An asset is a JSON file at its resource path
// holding the record's fields by name (enumerations as integers); fields it leaves out keep
// the record's defaults. The records made from an asset stay alive, at the same address, for
// the rest of the process: loading the same unchanged asset again hands back the same record,
// so pointers into it (an inventory slot's item record) never dangle. A file that is missing
// yields nothing; a file whose fields do not fit the record is logged and yields nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/ContentProblems.h"
#include "engine/storage/JsonRecord.h"

namespace game {

template <class T>
class DataAssets {
public:
    // The record of the asset at `path`, or nullptr.
    static const T* Load(std::string_view path) {
        const engine::Json* json = engine::Engine::get().resources().json(path);
        if (json == nullptr) return nullptr;
        auto& entries = Entries();
        auto it = entries.find(path);
        if (it != entries.end() && it->second.source == *json) return it->second.record.get();
        auto record = std::make_unique<T>();
        try {
            engine::fromJsonOverwrite(json->dump(), *record);
        } catch (const std::exception& e) {
            engine::ContentProblems::report("Data asset " + std::string(path) + " skipped: " + e.what(), engine::LogLevel::Warning);
            return nullptr;
        }
        const T* result = record.get();
        if (it != entries.end()) {
            // The asset changed (another content folder): keep the old record for whoever
            // still points into it.
            Retired().push_back(std::move(it->second.record));
            it->second = Entry{*json, std::move(record)};
        } else {
            entries.emplace(std::string(path), Entry{*json, std::move(record)});
        }
        return result;
    }

    // Every asset under `folder` (subfolders included) in path order; broken ones are skipped.
    static std::vector<const T*> LoadAll(std::string_view folder) {
        std::vector<const T*> out;
        for (const std::string& path : engine::Engine::get().resources().list(folder, {".json"}))
            if (const T* r = Load(path)) out.push_back(r);
        return out;
    }

private:
    struct Entry {
        engine::Json source;
        std::unique_ptr<T> record;
    };
    static std::map<std::string, Entry, std::less<>>& Entries() {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }
};

}  // namespace game
