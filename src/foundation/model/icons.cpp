/*
 * Builds the resource path of a picture from a code or name and loads it through the installed
 * ModelHost, so without a host every load gives null. Codes are joined in unchecked: for 7 the
 * hero paths are Icon/Hero/7, Icon/Hero/p7 and Icon/Hero/s7.
 */
#include "foundation/model/icons.h"

#include "foundation/model/model_host.h"

namespace kv {

IconTexture LoadIcon(const std::string& path) { return ModelHost::Get().LoadTexture2D(path); }

namespace IconPath {

std::string HeroIcon(int code) { return "Icon/Hero/" + std::to_string(code); }
std::string HeroCard(int code) { return "Icon/Hero/p" + std::to_string(code); }
std::string HeroStone(int code) { return "Icon/Hero/s" + std::to_string(code); }
std::string User(int code) { return "Icon/User/" + std::to_string(code); }
std::string Skill(int code) { return "Icon/Skill/" + std::to_string(code); }
std::string Quest(int code) { return "Icon/Quest/" + std::to_string(code); }
std::string Item(std::string_view name) { return "Icon/Item/" + std::string(name); }
std::string Product(int id) { return "Icon/Shop/product_" + std::to_string(id); }

}  // namespace IconPath
}  // namespace kv
