// The languages the user of the system prefers, most preferred first, as locale names
// ("de_DE.UTF-8", "pl", "en-US"). By default they come from the environment; a desktop run
// hands in the list its windowing system knows (SDL's preferred locales) while it lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SystemLocales {
public:
    using Source = std::function<std::vector<std::string>()>;

    // The preferred locales now: the installed source's, else the environment's.
    static std::vector<std::string> preferred();

    // The environment's list, as gettext reads it for messages: every entry of LANGUAGE (a
    // colon-separated list; ignored when the locale is "C" or "POSIX"), then the locale of
    // messages (LC_ALL, else LC_MESSAGES, else LANG). Unset and empty ones are left out.
    // `getVariable` answers a variable's value or null (std::getenv by default).
    static std::vector<std::string> fromEnvironment(const std::function<const char*(const char*)>& getVariable = {});

    // Installs another source (an empty one goes back to the environment).
    static void setSource(Source source);

private:
    static Source& source();
};

}  // namespace engine
