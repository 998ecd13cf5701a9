/*
 * Copies a post out of a server reply and tracks whether it has been read. The unread count lives
 * in the Game singleton; Update leaves it alone and Open lowers it.
 */
#include "foundation/model/post.h"

#include "foundation/model/game.h"
#include "foundation/text/json_text_parser.h"

namespace kv::Info {

void Post::Update(const Json& info) {
  if (!JsonTextParser::IsObject(info)) return;
  id = JsonTextParser::ToString(info, "id");
  code = JsonTextParser::ToString(info, "code");
  title = JsonTextParser::ToString(info, "title");
  context = JsonTextParser::ToString(info, "context");
  time = JsonTextParser::ToDateTime(info, "time");
  state = JsonTextParser::ToInt(info, "state");
  type = static_cast<Type>(JsonTextParser::ToInt(info, "type"));
  count = JsonTextParser::ToInt(info, "count");
}

void Post::Open() {
  // Keeps a second opening from lowering the count again.
  if (IsOpen()) return;
  state = kRead;
  --Game::Singleton().postUnread;
}

}  // namespace kv::Info
