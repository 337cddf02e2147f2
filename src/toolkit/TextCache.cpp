// The kept text textures: a least-recently-used list with an index by font,
// colour and text.
#include "toolkit/TextCache.h"

#include <SDL.h>

#include "toolkit/FontEngine.h"

namespace tk {

namespace {

std::string KeyOf(const Font& font, std::string_view text)
{
    // Everything the pixels depend on; the size as the font opens it.
    std::string key = font.name;
    key += '\0';
    key += std::to_string(font.size);
    key += font.bold ? 'b' : '-';
    key += font.italic ? 'i' : '-';
    key += std::to_string(static_cast<unsigned long>(font.color));
    key += '\0';
    key += text;
    return key;
}

size_t BytesOf(const TextCache::Drawn& d)
{
    return static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 4;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, size_t maxTexts, size_t maxBytes)
    : renderer_(renderer), maxTexts_(maxTexts), maxBytes_(maxBytes)
{}

TextCache::~TextCache()
{
    for (Entry& e : entries_)
        if (e.drawn.texture) SDL_DestroyTexture(e.drawn.texture);
}

TextCache::Drawn TextCache::Get(FontEngine& fonts, const Font& font, std::string_view cp1250Text)
{
    std::string key = KeyOf(font, cp1250Text);
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->drawn;
    }
    Drawn drawn;
    const TextSurface text = fonts.RenderText(font, cp1250Text);
    if (!text) return drawn;
    drawn.texture = SDL_CreateTextureFromSurface(renderer_, text.get());
    drawn.width = text->w;
    drawn.height = text->h;
    if (!drawn.texture) return {};
    SDL_SetTextureBlendMode(drawn.texture, SDL_BLENDMODE_BLEND);
    entries_.push_front({std::move(key), drawn});
    index_.emplace(entries_.front().key, entries_.begin());
    bytes_ += BytesOf(drawn);
    Evict();
    return drawn;
}

void TextCache::Evict()
{
    // The text just drawn (at the front) stays, whatever its size.
    while (entries_.size() > 1 && (entries_.size() > maxTexts_ || bytes_ > maxBytes_)) {
        Entry& last = entries_.back();
        bytes_ -= BytesOf(last.drawn);
        SDL_DestroyTexture(last.drawn.texture);
        index_.erase(last.key);
        entries_.pop_back();
    }
}

}  // namespace tk
