/*
 * Loads, saves and halves pictures held as premultiplied 0xAARRGGBB. LoadPng brings the file's
 * plain alpha into that form and notes whether every pixel is opaque, Halved averages in it, and
 * SavePng writes the colours without alpha.
 */
#include "platform/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>

#include "platform/Pixel.h"
#include "platform/Sdl.h"

namespace ovlet {

Bitmap Bitmap::Blank(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
  // Straight into the bitmap: SDL_image would decode into a second block of memory, and take longer.
  png_image png{.version = PNG_IMAGE_VERSION};
  const auto check = [&](int succeeded) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file.string(), png.message));
  };
  check(png_image_begin_read_from_file(&png, file.c_str()));
  // Either way a pixel reads as 0xAARRGGBB: on a little-endian machine, that number lies in memory
  // as B, G, R, A.
  png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  Bitmap bitmap = Blank(static_cast<int>(png.width), static_cast<int>(png.height));
  check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr));

  bitmap.opaque = true;
  for (std::uint32_t& p : bitmap.pixels) {
    // From 0xFF000000 up, alpha is 255 and premultiplying would change nothing. A single pixel
    // below that, such as 0x80FFFFFF, clears the opaque flag.
    if (p >= 0xFF000000) continue;
    p = pixel::Premultiply(p);
    bitmap.opaque = false;
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::string failure = fmt::format("cannot write {}", file.string());
  // The surface borrows the pixels, and the format ignores their top byte, so a half-clear pixel
  // is saved as it would look on black.
  const Surface view(OrThrow(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width,
                                                                height, 32, width * 4, SDL_PIXELFORMAT_RGB888),
                             failure));
  const Surface rgb(OrThrow(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0), failure));
  if (IMG_SavePNG(rgb.get(), file.c_str()) != 0) ThrowSdlError(failure);
}

Bitmap Bitmap::Halved() const {
  using namespace pixel;
  // Rounded up: a width of 5 gives 3, and the last column is then averaged with itself.
  Bitmap half = Blank((width + 1) / 2, (height + 1) / 2);
  half.opaque = opaque;
  for (int y = 0; y < half.height; ++y) {
    const std::uint32_t* upper = Row(2 * y);
    const std::uint32_t* lower = Row(std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, width - 1);
      const std::uint64_t sum = Spread(upper[left]) + Spread(upper[right]) + Spread(lower[left]) + Spread(lower[right]);
      // Shifting by 2 divides the four sums by four, and the mask drops bits that slid into a
      // neighbouring lane. Channel values 255, 255, 0, 0 add up to 510 and give 127.
      half.Row(y)[x] = Gather(sum >> 2 & LANES);
    }
  }
  return half;
}

}  // namespace ovlet
