/*
 * Finds the folder of assets and builds the paths inside it. The manifest serves as the folder's
 * mark: Locate takes the first place that holds it, and the constructor then reads it.
 */
#include "platform/Assets.h"

#include <fstream>

#include "platform/Sdl.h"

namespace ovlet {
namespace {

constexpr const char* MANIFEST = "pictures.txt";

PictureCatalog ReadCatalog(const std::filesystem::path& file) {
  std::ifstream manifest(file);
  if (!manifest) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return PictureCatalog(manifest);
}

}  // namespace

std::filesystem::path Assets::Locate() {
  const Owned<char, SDL_free> base(OrThrow(SDL_GetBasePath(), "cannot tell where the program is"));
  const auto beside = std::filesystem::path(base.get()) / "assets";
  // A program in /usr/bin/ gives /usr/share/ovlet. Only the text of the path is worked on, so the
  // folder need not exist yet.
  const auto installed = (std::filesystem::path(base.get()) / "../share/ovlet").lexically_normal();
  for (const auto& place : {beside, installed}) {
    // With an error code, a failed lookup counts as absent instead of throwing, and the second
    // place still gets its turn.
    if (std::error_code ignored; std::filesystem::exists(place / MANIFEST, ignored)) return place;
  }
  throw std::runtime_error(
      fmt::format("the game's assets are missing: looked in {} and {}", beside.string(), installed.string()));
}

Assets::Assets(const std::filesystem::path& where)
    : folder(where), pictures(ReadCatalog(where / MANIFEST)), font(where / "font.ttf") {}

std::filesystem::path Assets::PictureFile(std::string_view name, bool half) const {
  return folder / fmt::format("art/{}{}.png", half ? "half/" : "", name);
}

std::filesystem::path Assets::ClipFile(std::string_view resourcePath) const {
  return folder / fmt::format("{}.ogg", resourcePath);
}

}  // namespace ovlet
