// Faults in authored content: a file that cannot be read, a missing template, an unknown
// component, a field of the wrong type. Each is logged where it is found; while a
// ContentProblems::Collector lives (the content check), it also gathers them, so that one
// pass over the content names every problem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class ContentProblems {
public:
    // Logs the problem at `level` (and hands it to the collector, if one lives), followed by
    // " (in WHERE)" when a Context lives.
    static void report(std::string_view message, LogLevel level = LogLevel::Error);

    // While it lives, reported problems are said to be in `where` ("Scenes/City, object
    // Canvas/PanelTop"); the innermost context counts.
    class Context {
    public:
        explicit Context(std::string where);
        ~Context();
        Context(const Context&) = delete;
        Context& operator=(const Context&) = delete;

    private:
        friend class ContentProblems;
        std::string where_;
        Context* outer_ = nullptr;
    };

    // While it lives, a field of a component that cannot be read (readField) is reported as
    // a problem of the component `type` ("Component Enemy: \"Health\" must be ..."). Templates
    // hold one around each component's load.
    class ComponentScope {
    public:
        explicit ComponentScope(std::string type);
        ~ComponentScope();
        ComponentScope(const ComponentScope&) = delete;
        ComponentScope& operator=(const ComponentScope&) = delete;

    private:
        friend class ContentProblems;
        std::string type_;
        ComponentScope* outer_ = nullptr;
    };
    // The component being loaded, or empty.
    static std::string_view currentComponent();

    // Gathers every problem reported while it lives (an inner collector takes over until it ends).
    class Collector {
    public:
        Collector();
        ~Collector();
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;

        const std::vector<std::string>& problems() const { return problems_; }

    private:
        friend class ContentProblems;
        std::vector<std::string> problems_;
        Collector* previous_ = nullptr;
    };
};

}  // namespace engine
