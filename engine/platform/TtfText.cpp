/*
 * Measures and draws text with SDL_ttf. TtfFonts opens a font per whole pixel size and style on
 * demand and answers layout questions from it; TextTextureCache renders a line with the same fonts
 * into an OpenGL texture and keeps it while it is in use. Both round sizes through pixelSize(), so
 * layout and drawing agree on the font. The cache holds a reference to the fonts, which must
 * outlive it, and needs a current GL context, also when it is destroyed.
 */
#include "engine/platform/TtfText.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
int pixelSize(float fontSize) { return std::clamp(static_cast<int>(std::lround(fontSize)), 4, 256); }
}  // namespace

TtfFonts::TtfFonts() {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    Resources& res = Engine::get().resources();
    regular_ = res.findFile("fonts/DejaVuSans", {".ttf"});
    bold_ = res.findFile("fonts/DejaVuSans-Bold", {".ttf"});
    if (regular_.empty()) throw std::runtime_error("no font under fonts/");
    // Without a bold file, bold text is drawn with the regular one.
    if (bold_.empty()) bold_ = regular_;
}

TtfFonts::~TtfFonts() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* TtfFonts::font(float fontSize, ui::FontStyle style) const {
    const int px = pixelSize(fontSize);
    const bool bold = style == ui::FontStyle::Bold;
    // Size 14 gives 28 for regular and 29 for bold, so two fonts never share a key.
    const int key = px * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).string().c_str(), px);
    if (!f) Log::error(std::string("Cannot open the font: ") + TTF_GetError());
    else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A font that fails to open is stored as null, so the error is logged once per size and style.
    fonts_.emplace(key, f);
    return f;
}

float TtfFonts::width(std::string_view utf8, float fontSize, ui::FontStyle style) const {
    TTF_Font* f = font(fontSize, style);
    if (!f || utf8.empty()) return 0;
    static std::string buffer;  // reused: measuring allocates nothing in steady state
    // The view need not end in a zero, which SDL_ttf requires.
    buffer.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, buffer.c_str(), &w, &h) != 0) return 0;
    // Scales the whole-pixel measurement back to the asked size: at 13.6 the 14 px font is
    // measured, and 70 pixels become 68.
    return static_cast<float>(w) * fontSize / static_cast<float>(pixelSize(fontSize));
}

float TtfFonts::lineHeight(float fontSize, ui::FontStyle style) const {
    TTF_Font* f = font(fontSize, style);
    if (!f) return fontSize * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(f)) * fontSize / static_cast<float>(pixelSize(fontSize));
}

TextTextureCache::~TextTextureCache() {
    for (auto& [k, e] : entries_) glDeleteTextures(1, &e.texture);
}

const TextTextureCache::Entry* TextTextureCache::get(std::string_view utf8, float fontSize, ui::FontStyle style, std::int64_t frame) {
    if (utf8.empty()) return nullptr;
    const int px = pixelSize(fontSize);
    // The key holds style, pixel size and text, as in "b14|Start". Sizes 13.6 and 14.2 both round
    // to 14 and share a texture.
    key_.clear();
    key_ += static_cast<char>(style == ui::FontStyle::Bold ? 'b' : 'r');
    key_ += std::to_string(px);
    key_ += '|';
    key_ += utf8;
    auto it = entries_.find(key_);
    if (it != entries_.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    TTF_Font* f = fonts_.font(fontSize, style);
    if (!f) return nullptr;
    const std::string text(utf8);  // only when a new line is rendered
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    // On little-endian machines this format lies in memory as R, G, B, A bytes, the order
    // glTexImage2D is told to read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    Entry e;
    e.width = rgba->w;
    e.height = rgba->h;
    e.lastUsed = frame;
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    // Surface rows may be padded, so GL gets the row length in pixels (pitch in bytes / 4). The
    // setting is global and is put back to 0 for other uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // There are no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // Map nodes stay in place when others are added, so the pointer holds until sweep() drops the
    // entry.
    return &entries_.emplace(key_, e).first->second;
}

// Expects the same frame counter as get(). A line last used at frame 100 survives the sweeps at
// 240 and 360 and goes at 480, when its age is 380.
void TextTextureCache::sweep(std::int64_t frame) {
    if (frame % 120 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.lastUsed > 300) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
