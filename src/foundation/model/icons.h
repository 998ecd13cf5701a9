// Where each picture of a hero, player, skill or item is kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kv {

class Texture;

// Null when the picture is missing.
using IconTexture = std::shared_ptr<Texture>;

// Through the application's cache.
IconTexture LoadIcon(const std::string& path);

// Resource paths.
namespace IconPath {

std::string HeroIcon(int code);
std::string HeroCard(int code);
std::string HeroStone(int code);
std::string User(int code);
std::string Skill(int code);
std::string Quest(int code);
std::string Item(std::string_view name);
std::string Product(int id);

}  // namespace IconPath
}  // namespace kv
