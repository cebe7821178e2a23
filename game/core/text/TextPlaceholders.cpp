/*
 * Fills placeholder marks in a text by repeated find and replace.
 */
#include "game/core/text/TextPlaceholders.h"

namespace game {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty mark would be found at every position and the loop would never end.
    if (from.empty()) return;
    std::size_t pos = text.find(from);
    while (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text, so a value containing the mark cannot loop forever.
        pos = text.find(from, pos + to.size());
    }
}

std::string fillPlaceholders(std::string text, std::string_view x1) {
    replaceAll(text, kPlaceholder1, x1);
    return text;
}

std::string fillPlaceholders(std::string text, std::string_view x1, std::string_view x2) {
    replaceAll(text, kPlaceholder1, x1);
    replaceAll(text, kPlaceholder2, x2);
    return text;
}

}  // namespace game
