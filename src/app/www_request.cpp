/*
 * Posts a request's JSON, polls the transfer once a frame until it ends, and leaves the outcome in
 * the shared record. Send makes the body and address and starts WaitForRequest, which lets
 * ReadReply decide between Done and Failed. No callback is made from here, so whoever waits has to
 * watch `state`.
 */
#include "app/www_request.h"

#include "app/kept_component.h"
#include "app/ws_request.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/text/json_text_parser.h"

namespace kv {
namespace {

Handle<WWWRequest> instance;

bool ReadReply(const HttpResponse& response, WSRequest& request) {
  request.untrusted = response.isUntrusted;
  request.trustFile = response.trustFile;
  if (response.isUntrusted) {
    // It ends the game, so it is logged whatever the build.
    Log::Error("{}", response.error);
    return false;
  }
  if (response.Failed()) {
    if (BuildOptionDefine::useDebugLog) Log::Warning("{}", response.error);
    return false;
  }
  // Only a reply that parses reaches `result`; anything else counts as a failed transfer.
  if (!JsonTextParser::Parse(response.text, request.response)) {
    if (BuildOptionDefine::useDebugLog) {
      Log::Error("{} : the reply is not JSON\n", WebServer::CodeName(request.command));
    }
    return false;
  }
  request.result = response.text;
  return true;
}

}  // namespace

WWWRequest& WWWRequest::Instance() { return KeptComponent(instance, "WWWRequest"); }

void WWWRequest::Send(const std::shared_ptr<WSRequest>& request) {
  // An empty `url` marks a record that has not been sent yet. A later send keeps the address as
  // well as the body, even if `serverIP` has changed in between.
  if (request->url.empty()) {
    request->data = ToJsonText(request->request);
    request->url = fmt::format("{}/main/{}", WebServer::Singleton().serverIP, request->path);
  }
  if (BuildOptionDefine::useDebugLog) {
    Log::Info("<= WebServer Request : {}\n{}\n{}", WebServer::CodeName(request->command),
              request->url, ToMaskedJsonText(request->request));
  }
  StartRoutine(WaitForRequest(request));
}

Routine WWWRequest::WaitForRequest(std::shared_ptr<WSRequest> request) {
  const std::unique_ptr<HttpTransfer> transfer =
      Http::Post({request->url, "application/json", request->data});
  const HttpResponse* response = transfer->Poll();
  while (!response) {
    co_await NextFrame();
    response = transfer->Poll();
  }

  if (ReadReply(*response, *request)) {
    request->state = WSRequest::State::Done;
  } else {
    // Wipes what an earlier attempt or a refused reply may have left, so that a Failed record
    // carries no reply.
    request->result.clear();
    request->response = nullptr;
    request->state = WSRequest::State::Failed;
  }
}

}  // namespace kv
