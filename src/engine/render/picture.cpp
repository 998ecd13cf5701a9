/*
 * Converts between picture files and rows of pixels that start at the bottom. Decode lets
 * SDL_image read the bytes, brings the result to four bytes a pixel and copies it row by row,
 * upside down; SavePng does the same in reverse. Both turn the rows through RowFromBottom, so a
 * saved picture loads the same way up.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace kv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A surface's rows run from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  // In a surface 4 rows high, y = 0 gives row 3. The step is the pitch, in bytes, which may exceed
  // the pixels' own length; this is why rows are copied singly.
  return static_cast<char*>(surface.pixels) +
         static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

// The decoder does not notice the end of its input, and would go on with uninitialised bytes.
bool IsCutPng(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG";
  constexpr std::string_view kLastChunk = "IEND\xAE\x42\x60\x82";  // With its checksum.
  // The end marker may stand anywhere, so extra bytes after it do no harm. Other formats pass
  // unchecked.
  return bytes.starts_with(kSignature) && bytes.rfind(kLastChunk) == std::string_view::npos;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes, std::string& error) {
  if (IsCutPng(bytes)) {
    error = "not a usable picture: it is cut short";
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 has SDL_image close the stream, even when loading fails.
  const Surface loaded(stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
  const Surface surface(
      loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  // A stream, load or conversion that failed arrives here as a null surface, with the reason still
  // in SDL_GetError.
  if (!surface) {
    error = std::string("not a usable picture: ") + SDL_GetError();
    return std::nullopt;
  }

  Picture picture{surface->w, surface->h, {}};
  const size_t rowLength = picture.width;
  picture.pixels.resize(rowLength * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(&picture.pixels[y * rowLength], RowFromBottom(*surface, y),
                rowLength * sizeof(Color32));
  }
  return picture;
}

bool Picture::SavePng(const std::filesystem::path& file) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  const size_t rowLength = width;
  // With no surface the loop is skipped, and the failure is logged below along with failed writes.
  for (int y = 0; surface && y < height; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &pixels[y * rowLength], rowLength * sizeof(Color32));
  }

  std::error_code ignored;  // Saving fails too, and says why.
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
  Log::Error("{}: cannot be written: {}", file.string(), SDL_GetError());
  return false;
}

// Adding 127 rounds to the nearest value: a channel of 3 at alpha 128 is 1.5 and becomes 2, where
// plain division gives 1. Full alpha changes nothing. A second call would darken see-through
// pixels again, so call it once.
void Picture::Premultiply() {
  for (Color32& pixel : pixels) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
}

}  // namespace kv
