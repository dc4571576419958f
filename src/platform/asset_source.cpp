#include "platform/asset_source.h"

Sprite AssetSource::LoadPicture(const std::string& name) {
  std::weak_ptr<const Picture>& known = _pictures[name];
  if (Sprite picture = known.lock()) return picture;
  std::optional<std::string> png = ReadFile(name + ".png");
  if (!png) return nullptr;
  Sprite picture = Picture::FromPng(name, std::move(*png));
  Picture::Warm(picture);
  known = picture;
  return picture;
}

TextAsset AssetSource::LoadText(const std::string& name) const {
  TextAsset text = ReadFile(name + ".txt");
  return text ? std::move(text) : ReadFile(name + ".bytes");
}
