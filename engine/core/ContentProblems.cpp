/*
 * Logs content problems and passes the same text to the living collector. One static pointer for
 * each kind of scope marks the innermost; a scope saves the previous pointer when built and
 * restores it when destroyed, so scopes of a kind must end in reverse order.
 */
#include "engine/core/ContentProblems.h"

#include <utility>

namespace engine {
namespace {

ContentProblems::Collector*& current() {
    static ContentProblems::Collector* collector = nullptr;
    return collector;
}

ContentProblems::Context*& innermost() {
    static ContentProblems::Context* context = nullptr;
    return context;
}

ContentProblems::ComponentScope*& loadingComponent() {
    static ContentProblems::ComponentScope* scope = nullptr;
    return scope;
}

}  // namespace

void ContentProblems::report(std::string_view message, LogLevel level) {
    std::string text(message);
    // Only the innermost place is added: "Bad field" inside "Scenes/City" becomes "Bad field (in
    // Scenes/City)".
    if (const Context* context = innermost()) {
        text += " (in ";
        text += context->where_;
        text += ')';
    }
    Log::write(level, text);
    if (Collector* c = current()) c->problems_.push_back(std::move(text));
}

ContentProblems::Context::Context(std::string where) : where_(std::move(where)), outer_(innermost()) {
    innermost() = this;
}

ContentProblems::Context::~Context() { innermost() = outer_; }

ContentProblems::ComponentScope::ComponentScope(std::string type) : type_(std::move(type)), outer_(loadingComponent()) {
    loadingComponent() = this;
}

ContentProblems::ComponentScope::~ComponentScope() { loadingComponent() = outer_; }

std::string_view ContentProblems::currentComponent() {
    const ComponentScope* scope = loadingComponent();
    // The view points into the scope's own string, so it must not be kept after that scope ends.
    return scope != nullptr ? std::string_view(scope->type_) : std::string_view();
}

ContentProblems::Collector::Collector() : previous_(current()) { current() = this; }

ContentProblems::Collector::~Collector() { current() = previous_; }

}  // namespace engine
