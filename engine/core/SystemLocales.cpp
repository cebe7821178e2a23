#include "engine/core/SystemLocales.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// "C", "POSIX", "C.UTF-8": the locale of no language at all.
bool plainC(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find('.'));
    return name == "C" || name == "POSIX";
}

}  // namespace

SystemLocales::Source& SystemLocales::source() {
    static Source installed;
    return installed;
}

std::vector<std::string> SystemLocales::preferred() {
    if (const Source& installed = source()) return installed();
    return fromEnvironment();
}

std::vector<std::string> SystemLocales::fromEnvironment(const std::function<const char*(const char*)>& getVariable) {
    auto get = [&](const char* name) -> std::string_view {
        const char* value = getVariable ? getVariable(name) : std::getenv(name);
        return value ? std::string_view(value) : std::string_view();
    };
    // The locale of messages: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    std::string_view messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages = get(name); !messages.empty()) break;
    std::vector<std::string> locales;
    // LANGUAGE lists the languages in order of preference, unless the locale is the plain C one.
    std::string_view list = !messages.empty() && plainC(messages) ? std::string_view() : get("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) locales.emplace_back(entry);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    if (!messages.empty()) locales.emplace_back(messages);
    return locales;
}

void SystemLocales::setSource(Source source) { SystemLocales::source() = std::move(source); }

}  // namespace engine
