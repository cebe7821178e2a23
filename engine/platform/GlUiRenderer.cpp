/*
 * Turns a draw list into as few textured triangle batches as its order allows. For each command,
 * quad or text picks a texture and calls use, which flushes the pending vertices if the texture or
 * clip differs, and then appends its own corners. The projection pointer must be set before
 * corners are added, and use must come before them too, or they would land in the previous batch.
 * Pictures are loaded once per file path and kept until the destructor.
 */
#include "engine/platform/GlUiRenderer.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/GlRenderer.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// Maps pixels with the origin at the bottom left to clip space: on a screen 1280 wide, x = 640
// gives 640 / 1280 * 2 - 1 = 0, the middle.
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vGrey;
void main() {
    vUv = aUv;
    vColor = aColor;
    vGrey = aGrey;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The grey switch travels with the vertices, so grey and coloured quads can share a batch. The
// tint is applied after greying and still colours the result.
const char* kUiFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGrey;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (vGrey > 0.5) t.rgb = vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = t * vColor;
}
)";

}  // namespace

// Both references are kept, so the fonts and the scene renderer must outlive this object.
GlUiRenderer::GlUiRenderer(const TtfFonts& fonts, const GlRenderer& scene)
    : fonts_(fonts), scene_(scene), text_(fonts), shader_("ui", kUiVs, kUiFs) {
    uScreen_ = shader_.uniform("uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records these layouts together with the buffer bound now, so draw only has
    // to bind the array. The indices match the locations in the vertex shader.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, grey)));
    glBindVertexArray(0);
    // One white pixel lets quads without a picture use the same shader: white times the tint is
    // the tint.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter needs mipmaps, and this texture has none; without this line it
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    vertices_.reserve(6 * 2048);
}

// Ids in live_ belong to the scene renderer and are not deleted here. Pictures that failed to load
// have id 0, which OpenGL ignores.
GlUiRenderer::~GlUiRenderer() {
    for (auto& [file, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

const GlUiRenderer::Texture* GlUiRenderer::spriteTexture(const ui::Sprite& sprite) {
    // A target without a live texture yet falls through and is looked up as an ordinary file.
    if (sprite.path.rfind("RenderTextures/", 0) == 0) {
        if (unsigned live = scene_.renderTargetTexture(sprite.path)) {
            for (auto& t : live_)
                if (t->id == live) return t.get();
            // Each view is held by its own pointer, so addresses already returned survive growth
            // of the vector.
            live_.push_back(std::make_unique<Texture>(Texture{live, sprite.width, sprite.height, true}));
            return live_.back().get();
        }
    }
    // Fast path: the sprite remembers its texture (checked against ours).
    if (sprite.rendererData) {
        const auto* known = reinterpret_cast<const Texture*>(sprite.rendererData);
        // The remembered address is looked up in the set before anything reads through it, so a
        // value left by another renderer is not followed.
        if (owned_.count(known)) return known;
    }
    const std::string key = sprite.file.string();
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        // Elements of an unordered_map keep their address when it rehashes, and none is erased, so
        // sprites can hold this pointer.
        owned_.insert(&it->second);
        sprite.rendererData = reinterpret_cast<std::uintptr_t>(&it->second);
        return &it->second;
    }
    Texture t;
    SDL_Surface* s = IMG_Load(key.c_str());
    // On little-endian machines this format lies in memory as R, G, B, A bytes, the order the
    // upload below names.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!rgba) {
        Log::error("Cannot read the picture " + key);
    } else {
        t.width = rgba->w;
        t.height = rgba->h;
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        // Surface rows may be padded. The pitch is in bytes and a pixel takes four, so this gives
        // the row length in pixels; it is reset afterwards so other uploads are unaffected.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        SDL_FreeSurface(rgba);
    }
    // A failed load is stored too, with id 0, so the file is not read and logged again every
    // frame.
    const Texture* made = &textures_.emplace(key, t).first->second;
    owned_.insert(made);
    sprite.rendererData = reinterpret_cast<std::uintptr_t>(made);
    return made;
}

// Draws the pending vertices with the texture and scissor they were collected under, so it has to
// run before either changes. It relies on the shader and vertex array that draw has bound.
void GlUiRenderer::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

void GlUiRenderer::use(unsigned texture, const ui::UiRect* clip) {
    const bool wantClip = clip != nullptr;
    const bool clipChanged = wantClip != clipped_ || (wantClip && !(*clip == clip_));
    if (texture != boundTexture_ || clipChanged) flush();
    boundTexture_ = texture;
    if (clipChanged) {
        clipped_ = wantClip;
        if (wantClip) {
            clip_ = *clip;
            glEnable(GL_SCISSOR_TEST);
            // Rounded outward so partly covered pixels stay visible: a clip from 10.4 to 20.2
            // starts at 10 and is 21 - 10 = 11 wide. Negative sizes are an OpenGL error, hence the
            // clamp to 0.
            const int x = static_cast<int>(std::floor(clip->x)), y = static_cast<int>(std::floor(clip->y));
            glScissor(x, y, std::max(0, static_cast<int>(std::ceil(clip->xMax())) - x),
                      std::max(0, static_cast<int>(std::ceil(clip->yMax())) - y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
}

void GlUiRenderer::rect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c, float grey) {
    // (u0, v0) at the bottom-left corner, (u1, v1) at the top-right.
    Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, grey}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a, grey},
        d{x1, y1, u1, v1, c.r, c.g, c.b, c.a, grey}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a, grey};
    // Corners are projected once, before being copied into two triangles, so the shared diagonal
    // matches exactly.
    for (Vertex* v : {&a, &b, &d, &e}) project(*v);
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// Commands of world-space canvases are laid out flat; their corners land where the
// interface projected them.
void GlUiRenderer::project(Vertex& v) const {
    if (!projection_ || !projection_->active) return;
    const Vec2 p = projection_->map({v.x, v.y});
    v.x = p.x;
    v.y = p.y;
}

void GlUiRenderer::quad(const ui::UiQuad& q) {
    if (q.rect.empty() || q.color.a <= 0.001f) return;
    projection_ = &q.projection;
    const Texture* t = q.sprite ? spriteTexture(*q.sprite) : nullptr;
    // A sprite whose picture is unavailable is skipped; falling back to white would show a solid
    // block.
    if (q.sprite && (!t || !t->id)) return;
    use(t ? t->id : white_, q.clipped ? &q.clip : nullptr);
    const float grey = q.greyscale ? 1.0f : 0.0f;
    // Texture rows of pictures run top to bottom: v = 1 is the bottom of the picture.
    const float vb = t && t->flipped ? 0.0f : 1.0f, vt = 1.0f - vb;
    const float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.xMax(), y1 = q.rect.yMax();

    if (q.type == ui::ImageType::Sliced && t && t->width > 0) {
        const float sw = static_cast<float>(t->width), sh = static_cast<float>(t->height);
        // The border holds left, bottom, right and top in picture pixels. Its scale changes only
        // the size on screen, so the texture coordinates below use the unscaled values.
        const float l = q.border.x, b = q.border.y, r = q.border.z, tp = q.border.w;
        float bl = l * q.borderScale, bb = b * q.borderScale, br = r * q.borderScale, bt = tp * q.borderScale;
        // Borders never overlap on a small rect.
        const float sx = (bl + br) > q.rect.width ? q.rect.width / (bl + br) : 1.0f;
        const float sy = (bb + bt) > q.rect.height ? q.rect.height / (bb + bt) : 1.0f;
        // With left and right borders of 20 on a rect 30 wide, the factor is 30 / 40 = 0.75: both
        // become 15 and the middle column vanishes.
        bl *= sx; br *= sx; bb *= sy; bt *= sy;
        const float xs[4] = {x0, x0 + bl, x1 - br, x1};
        const float ys[4] = {y0, y0 + bb, y1 - bt, y1};
        const float us[4] = {0, l / sw, 1 - r / sw, 1};
        const float vsUp[4] = {0, b / sh, 1 - tp / sh, 1};  // fraction from the bottom
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Skips columns and rows with no extent, such as a missing border or a
                // squeezed-out middle.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const float v0 = vb + (vt - vb) * vsUp[j], v1 = vb + (vt - vb) * vsUp[j + 1];
                rect(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], v0, us[i + 1], v1, q.color, grey);
            }
        return;
    }
    if (q.type == ui::ImageType::Filled) {
        const float f = clamp01(q.fillAmount);
        if (f <= 0) return;
        if (q.fillMethod == ui::FillMethod::Horizontal) {
            // The picture is cropped with the rect, not squashed: a quarter filled from the right
            // shows u from 0.75 to 1.
            if (q.fillOrigin == 1) rect(x1 - q.rect.width * f, y0, x1, y1, 1 - f, vb, 1, vt, q.color, grey);
            else rect(x0, y0, x0 + q.rect.width * f, y1, 0, vb, f, vt, q.color, grey);
            return;
        }
        if (q.fillMethod == ui::FillMethod::Vertical) {
            const float vf = vb + (vt - vb) * f;
            // Origin 1 fills downward from the top edge, any other value upward from the bottom.
            if (q.fillOrigin == 1) rect(x0, y1 - q.rect.height * f, x1, y1, 0, vb + (vt - vb) * (1 - f), 1, vt, q.color, grey);
            else rect(x0, y0, x1, y0 + q.rect.height * f, 0, vb, 1, vf, q.color, grey);
            return;
        }
        // An almost full circle falls through to the plain rect at the end.
        if (f < 0.999f) {
            // Radial: a fan from the centre, sweeping from the origin side.
            const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = q.rect.width * 0.5f, hh = q.rect.height * 0.5f;
            const float start = (q.fillOrigin == 0 ? -90.0f : q.fillOrigin == 1 ? 0.0f : q.fillOrigin == 2 ? 90.0f : 180.0f) * kDeg2Rad;
            // With y pointing up, growing angles turn anticlockwise, so clockwise needs the minus
            // sign.
            const float dir = q.fillClockwise ? -1.0f : 1.0f;
            // Half a circle gets 24 steps of 7.5 degrees; tiny fills still get two.
            const int steps = std::max(2, static_cast<int>(48 * f));
            auto point = [&](float angle, float& px, float& py, float& pu, float& pv) {
                const float c = std::cos(angle), s = std::sin(angle);
                // At 45 degrees both parts are about 0.707, so k is about 1.414 and the point
                // lands on the corner. The larger part is never near 0, so the division holds.
                const float k = 1.0f / std::max(std::fabs(c), std::fabs(s));  // out to the rect's edge
                const float nx = c * k, ny = s * k;
                px = cx + nx * hw;
                py = cy + ny * hh;
                pu = 0.5f + nx * 0.5f;
                pv = vb + (vt - vb) * (0.5f + ny * 0.5f);
            };
            const Color c = q.color;
            const Vertex centre{cx, cy, 0.5f, (vb + vt) * 0.5f, c.r, c.g, c.b, c.a, grey};
            for (int i = 0; i < steps; ++i) {
                const float a0 = start + dir * 2 * kPi * f * static_cast<float>(i) / static_cast<float>(steps);
                const float a1 = start + dir * 2 * kPi * f * static_cast<float>(i + 1) / static_cast<float>(steps);
                Vertex p0{}, p1{};
                point(a0, p0.x, p0.y, p0.u, p0.v);
                point(a1, p1.x, p1.y, p1.u, p1.v);
                for (Vertex* p : {&p0, &p1}) {
                    p->r = c.r; p->g = c.g; p->b = c.b; p->a = c.a; p->grey = grey;
                    project(*p);
                }
                // project changes its vertex in place, so each triangle starts from a fresh copy
                // of the flat centre. The fan bypasses rect and must project its own points.
                Vertex hub = centre;
                project(hub);
                vertices_.insert(vertices_.end(), {hub, p0, p1});
            }
            return;
        }
    }
    // Also reached by sliced images that have no picture width to divide by.
    rect(x0, y0, x1, y1, 0, vb, 1, vt, q.color, grey);
}

void GlUiRenderer::text(const ui::UiTextRun& t) {
    if (t.text.empty() || t.color.a <= 0.001f) return;
    projection_ = &t.projection;
    const TextTextureCache::Entry* e = text_.get(t.text, t.fontSize, t.style, frame_);
    if (!e) return;
    use(e->texture, t.clipped ? &t.clip : nullptr);
    // The rendered line is as tall as the font; centre it in the line box, on whole pixels.
    const float x = std::round(t.rect.x);
    const float y = std::round(t.rect.y + (t.rect.height - static_cast<float>(e->height)) * 0.5f);
    rect(x, y, x + static_cast<float>(e->width), y + static_cast<float>(e->height), 0, 1, 1, 0, t.color, 0);
}

void GlUiRenderer::draw(const ui::UiDrawList& list, int width, int height) {
    ++frame_;
    width_ = width;
    height_ = height;
    // Target views are looked up afresh each frame, so a texture id from an earlier frame is not
    // reused.
    live_.clear();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so coverage adds up: 0.5 over 0.5 gives 0.5 + 0.25 = 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.use();
    glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The remembered state must match what OpenGL is set to here, since use skips calls when
    // nothing seems to change.
    boundTexture_ = white_;
    clipped_ = false;
    glDisable(GL_SCISSOR_TEST);
    for (const ui::UiDrawCommand& c : list.commands()) {
        if (c.kind == ui::UiDrawKind::Quad) quad(c.quad);
        else text(c.text);
    }
    // The last batch has no following change to push it out, so it is drawn here.
    flush();
    // The last command may have left clipping on, which would also restrict later clears and
    // draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Runs after the final flush, when no pending batch still needs a text texture.
    text_.sweep(frame_);
}

}  // namespace engine
