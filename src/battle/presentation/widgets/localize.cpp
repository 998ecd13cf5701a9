/*
 * Fills labels and swaps pictures by key or name. Localize looks up keyName, adds its arguments
 * and writes the result to its Text; Set and SetParam store new input and end in Change.
 * LocalizeImage loads by the name of the picture it shows now, while LocalizeInAppData writes its
 * own text without a lookup.
 */
#include "battle/presentation/widgets/localize.h"

#include <utility>

#include "app/game_manager.h"
#include "engine/core/component_shorthand.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

// The kit's labels take a key through this.
const ComponentShorthand kShorthand("Localize", {"keyName"});

}  // namespace

KV_COMPONENT(Localize);
KV_COMPONENT(LocalizeImage);
KV_COMPONENT(LocalizeInAppData);

void Localize::Describe(Fields& fields) {
  fields.Reference("text", text);
  fields.Value("keyName", keyName);
  fields.Value("value", value);
}

void Localize::Change() {
  if (!text) text = GetComponent<Text>();
  if (!text || keyName.empty()) return;

  // Arguments from code win over the layout's value; an empty list falls back to it.
  if (!param.empty()) {
    text->SetText(FormatList(Localization::GetString(keyName), param));
  } else if (value) {
    text->SetText(Localization::GetStringFormat(keyName, *value));
  } else {
    text->SetText(Localization::GetString(keyName));
  }
}

void Localize::SetParam(Arguments arg) {
  param = std::move(arg);
  Change();
}

void Localize::Set(std::string_view key, Arguments arg) {
  SetActive(!key.empty());
  // An empty key only hides the object. The old key and arguments stay until the next Set replaces
  // both.
  if (key.empty()) return;
  keyName = key;
  SetParam(std::move(arg));
}

void LocalizeImage::Describe(Fields& fields) { fields.Handler("Change", &LocalizeImage::Change); }

void LocalizeImage::Change() {
  const auto localised = [](const std::shared_ptr<Texture>& texture) {
    return texture ? GameManager::LoadTexture2DLocale(texture->Name()) : nullptr;
  };
  // Only the first kind found is changed, in the order Image, RawImage, Renderer.
  if (Image* image = GetComponent<Image>()) {
    if (image->GetSprite())
      image->SetSprite(GameManager::LoadSpriteLocale(image->GetSprite()->Name()));
  } else if (RawImage* rawImage = GetComponent<RawImage>()) {
    rawImage->SetTexture(localised(rawImage->GetTexture()));
  } else if (Renderer* renderer = GetComponent<Renderer>()) {
    Material& material = renderer->OwnMaterial();
    material.SetTexture(Material::kMainTexture,
                        localised(material.GetTexture(Material::kMainTexture)));
  }
}

void LocalizeInAppData::Describe(Fields& fields) {
  fields.Reference("text", text);
  fields.Value("keyName", keyName);
  fields.Value("separated", separated);
  fields.Value("index", index);
}

void LocalizeInAppData::OnCreated() {
  if (!text) text = GetComponent<Text>();
  if (!text) return;
  if (!separated) return text->SetText(keyName);

  const std::vector<std::string_view> pieces = TextParsing::Split(keyName, '/');
  const auto piece = static_cast<size_t>(index);
  // With "Yes/No", index 1 shows "No" and index 2 shows nothing. A negative index turns into a
  // huge size_t, so it also shows nothing.
  text->SetText(piece < pieces.size() ? pieces[piece] : "");
}

}  // namespace kv
