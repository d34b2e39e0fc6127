#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace tv::window {

// Texts drawn once into textures with SDL2_ttf, kept while they are shown: white glyphs on clear, which the
// renderer tints with the text's colour. A text that no frame has asked for in a while is dropped, so a
// counter that changes every frame does not pile textures up.
class TextCache {
public:
    struct Texture {
        unsigned int id = 0;
        glm::ivec2 size{0};
        std::uint64_t lastUsed = 0;
    };

    // Null, with the reason in `error`, when SDL2_ttf can't start or the font file can't be read.
    static std::unique_ptr<TextCache> Open(std::string fontPath, std::string& error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` at `pixelSize`, or null when it can't be drawn (an empty text, an unreadable
    // glyph run).
    const Texture* Get(const std::string& text, int pixelSize);
    // Ends a frame: drops the textures not used for a while.
    void EndFrame();
    std::size_t size() const { return textures_.size(); }

private:
    explicit TextCache(std::string fontPath) : fontPath_(std::move(fontPath)) {}
    TTF_Font* font(int pixelSize);

    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, Texture> textures_;
    std::uint64_t frame_ = 0;
};

} // namespace tv::window
