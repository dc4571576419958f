/*
 * Turns asset names into file names and decodes what the subclass's ReadFile returns for them.
 * Templates load their pictures through the same LoadPicture as direct requests, so both share one
 * table.
 */
#include "platform/asset_source.h"

#include "engine/render/utf8.h"
#include "engine/templates/template_reader.h"

Sprite AssetSource::LoadPicture(const std::string& name) {
  std::weak_ptr<const Picture>& known = _pictures[name];
  if (Sprite picture = known.lock()) return picture;
  std::optional<std::string> png = ReadFile(name + ".png");
  if (!png) return nullptr;
  Sprite picture = Picture::FromPng(name, std::move(*png));
  Picture::Warm(picture);
  // The table holds a weak reference, so it keeps no picture alive; an expired entry is loaded
  // anew and overwritten.
  known = picture;
  return picture;
}

Template AssetSource::LoadTemplate(const std::string& name) {
  // The folder keeps its slash: "shop/Card" gives "shop/", and "Card" gives "", since npos + 1
  // wraps to 0.
  const std::string folder = name.substr(0, name.rfind('/') + 1);
  const TemplateAssets beside{
      .picture = [&](const std::string& picture) { return LoadPicture(folder + picture); },
      .document = [&](const std::string& other) { return ReadFile(folder + other + ".json"); }};
  const std::optional<std::string> json = ReadFile(name + ".json");
  return json ? ReadTemplate(name.substr(folder.size()), *json, beside) : Template();
}

TextAsset AssetSource::LoadText(const std::string& name) const {
  TextAsset text = ReadFile(name + ".txt");
  if (!text) return ReadFile(name + ".bytes");
  utf8::DropByteOrderMark(*text);
  return text;
}
