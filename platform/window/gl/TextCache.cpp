/*
 * Renders strings to GL textures on first request and hands the same texture out until it has gone
 * unused for long enough. Get looks up text and size together, opens the face if needed and stamps
 * the entry with the current frame count, which EndFrame advances before deleting stale entries.
 * Get, EndFrame and the destructor make GL calls, so they need the current GL context.
 */
#include "platform/window/gl/TextCache.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace tv::window {
namespace {

// Frames a text may go unseen before its texture is dropped.
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 256;

} // namespace

std::unique_ptr<TextCache> TextCache::Open(std::string fontPath, std::string& error) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("text can't be drawn: ") + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<TextCache> cache(new TextCache(std::move(fontPath)));
    // Opening one size now turns an unreadable font into an error here; the face stays in fonts_
    // for later requests.
    if (cache->font(16) == nullptr) {
        error = "the font '" + cache->fontPath_ + "' can't be read: " + TTF_GetError();
        return nullptr;
    }
    return cache;
}

TextCache::~TextCache() {
    for (auto& [key, texture] : textures_) {
        glDeleteTextures(1, &texture.id);
    }
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (const auto found = fonts_.find(pixelSize); found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* opened = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (opened != nullptr) {
        // A failed open is not stored, so the next request for that size tries the file again.
        fonts_.emplace(pixelSize, opened);
    }
    return opened;
}

const TextCache::Texture* TextCache::Get(const std::string& text, int pixelSize) {
    if (text.empty()) {
        return nullptr;
    }
    // Clamped before the key is built, so requests for 300 and 256 share one texture.
    pixelSize = std::clamp(pixelSize, kSmallestSize, kLargestSize);
    const auto key = std::make_pair(text, pixelSize);
    if (auto found = textures_.find(key); found != textures_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    TTF_Font* face = font(pixelSize);
    if (face == nullptr) {
        return nullptr;
    }
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) {
        return nullptr;
    }
    Texture texture;
    texture.size = {rgba->w, rgba->h};
    texture.lastUsed = frame_;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts the row length in pixels while SDL's pitch is in bytes: a pitch of 400 is 100
    // pixels of four bytes, even if the text is only 97 wide.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // Map nodes do not move, so the pointer holds until EndFrame drops the entry or the cache is
    // destroyed.
    return &textures_.emplace(key, texture).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(textures_, [this](auto& entry) {
        // A text last used at count 10 is kept at 130 and dropped at 131.
        if (frame_ - entry.second.lastUsed <= kKeepFrames) {
            return false;
        }
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

} // namespace tv::window
