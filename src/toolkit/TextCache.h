// Texts drawn once and kept: the texture of a text in a font and colour,
// for one renderer, reused while it is among the most recently drawn.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "toolkit/Font.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tk {

class FontEngine;

class TextCache {
public:
    /// At most `maxTexts` texts and `maxBytes` bytes of pixels are kept; the
    /// least recently drawn go first.
    explicit TextCache(SDL_Renderer* renderer, size_t maxTexts = 512, size_t maxBytes = 16u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Drawn {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int width = 0;
        int height = 0;
    };
    /// The text (CP1250) in the font and its colour, rendered on first use.
    /// The texture stays valid until the next call.
    Drawn Get(FontEngine& fonts, const Font& font, std::string_view cp1250Text);

    size_t Count() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        Drawn drawn;
    };
    void Evict();

    SDL_Renderer* renderer_;
    size_t maxTexts_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently drawn first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace tk
