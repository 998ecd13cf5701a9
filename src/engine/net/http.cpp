/*
 * Sends posts through one shared client, made on the first post that finds none.
 */
#include "engine/net/http.h"

#include <utility>

#include "engine/core/global_reset.h"
#include "engine/net/https_client.h"

namespace kv {
namespace {

std::shared_ptr<HttpClient> current;
const GlobalReset kReset([] { current.reset(); });

}  // namespace

std::unique_ptr<HttpTransfer> Http::Post(HttpPost post) {
  // Made this late, a default client is spared where one was set beforehand.
  if (!current) current = std::make_shared<HttpsClient>();
  return current->Post(std::move(post));
}

void Http::SetClient(std::shared_ptr<HttpClient> client) { current = std::move(client); }

}  // namespace kv
