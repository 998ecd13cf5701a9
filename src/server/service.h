// Answers requests, one at a time and each in one transaction. It knows nothing of sockets.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/dice.h"
#include "server/store.h"
#include "server/tables.h"

namespace kv::Server {

class Service {
 public:
  using Clock = std::function<int64_t()>;  // Unix seconds.

  struct Response {
    int status = 0;  // HTTP's.
    std::string body;
  };

  static constexpr size_t kMaxBodyBytes = 64 * 1024;

  // Null, with the reason in `error`, when a table cannot be read or is empty (Tables::Fault), or
  // the store cannot be opened.
  static std::unique_ptr<Service> Open(const std::filesystem::path& storeFile, Tables tables,
                                       Clock clock, uint64_t seed, std::string& error);

  // `path` is "/main/" and an operation. Any thread may call this.
  Response Answer(std::string_view path, std::string_view body);
  // Whether its store was made at this start, for there was none.
  bool MadeStore() const { return store->IsNew(); }

 private:
  Service(Tables tables, Clock clock, uint64_t seed)
      : tables(std::move(tables)), clock(std::move(clock)), dice(seed) {}
  Response RefuseUnreadable(const Store::UnreadableRecord& fault);

  const Tables tables;
  const Clock clock;
  std::mutex mutex;  // Guards the two below.
  Dice dice;
  std::unique_ptr<Store> store;
};

}  // namespace kv::Server
