// Draws the interface's draw list with OpenGL: images (plain, nine-sliced, filled
// horizontally, vertically or radially), tinted or greyscale, and lines of text from the
// text texture cache, in list order, with scroll-view clipping. Sprites are uploaded on
// first use; a sprite whose path names a render target ("RenderTextures/Falgrim") shows
// that target's live picture. Commands of world-space canvases have their vertices carried
// through the projection they bring.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/GlShader.h"
#include "engine/platform/TtfText.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class GlRenderer;

class GlUiRenderer {
public:
    GlUiRenderer(const TtfFonts& fonts, const GlRenderer& scene);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    void draw(const ui::UiDrawList& list, int width, int height);
    std::size_t cachedTextCount() const { return text_.size(); }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, grey;
    };
    struct Texture {
        unsigned id = 0;
        int width = 0, height = 0;
        bool flipped = false;  // rows bottom to top (render targets)
    };
    const Texture* spriteTexture(const ui::Sprite& sprite);
    void quad(const ui::UiQuad& q);
    void text(const ui::UiTextRun& t);
    void project(Vertex& v) const;
    void rect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c, float grey);
    void use(unsigned texture, const ui::UiRect* clip);
    void flush();

    const TtfFonts& fonts_;
    const GlRenderer& scene_;
    TextTextureCache text_;
    GlShader shader_;
    int uScreen_ = -1;
    unsigned vao_ = 0, vbo_ = 0, white_ = 0;
    std::vector<Vertex> vertices_;
    unsigned boundTexture_ = 0;
    const ui::UiProjection* projection_ = nullptr;  // of the command being drawn
    bool clipped_ = false;
    ui::UiRect clip_;
    std::unordered_map<std::string, Texture> textures_;  // by file
    std::unordered_set<const Texture*> owned_;
    std::vector<std::unique_ptr<Texture>> live_;         // render-target views, rebuilt each frame
    int width_ = 1, height_ = 1;
    std::int64_t frame_ = 0;
};

}  // namespace engine
