// Text with SDL2_ttf: the font files (DejaVu Sans, which covers Polish and German
// letters), the real TextMetrics service the interface lays text out with, and a cache of
// rendered lines so that a label that does not change costs one look-up per frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TtfFonts : public ui::TextMetrics {
public:
    // Opens the fonts found under the resource path "fonts/"; throws std::runtime_error
    // when SDL_ttf cannot start or no font is there.
    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    float width(std::string_view utf8, float fontSize, ui::FontStyle style) const override;
    float lineHeight(float fontSize, ui::FontStyle style) const override;

    // The font at a pixel size (opened on first use).
    TTF_Font* font(float fontSize, ui::FontStyle style) const;

private:
    std::filesystem::path regular_, bold_;
    mutable std::map<int, TTF_Font*> fonts_;  // key: size * 2 + bold; closed in the destructor
};

// Rendered lines of text as OpenGL textures (white; the draw colour tints them).
class TextTextureCache {
public:
    struct Entry {
        unsigned texture = 0;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };
    explicit TextTextureCache(const TtfFonts& fonts) : fonts_(fonts) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The texture of one line; nullptr for empty text or when rendering fails.
    const Entry* get(std::string_view utf8, float fontSize, ui::FontStyle style, std::int64_t frame);
    // Drops lines not drawn for a while (call once per frame).
    void sweep(std::int64_t frame);
    std::size_t size() const { return entries_.size(); }

private:
    const TtfFonts& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // reused for look-ups
};

}  // namespace engine
