// What the local services remember from run to run: one small file in the player's data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kv {

class LocalAccounts {
 public:
  // A damaged file is left where it is until it is settled or changed, which sets it aside. With
  // an empty path nothing is kept.
  explicit LocalAccounts(std::filesystem::path file);

  // 32 random hexadecimal digits.
  static std::string NewId();

  // The value under `key`, or the empty text.
  std::string Get(const std::string& key) const;
  // The value under `key`, which becomes a new id if there is none.
  std::string GetOrMakeId(const std::string& key);
  void Set(const std::string& key, const std::string& value);

  // Whether every value is in the file, writing what an earlier change could not. An identity
  // that is not kept is lost with the run, and with it the account, so callers that make one
  // refuse while this is false.
  bool Keep();

  // Whether the file that was found could not be read and still lies where it was found.
  bool IsDamaged() const { return isDamaged; }
  // Why the file, or its folder, could not be read at all, in the system's words; else empty.
  // That is no damage, and may pass: such a file is never set aside nor written over.
  const std::string& Unreadable() const { return unreadable; }
  // The file, or the folder when that is what could not be read.
  const std::filesystem::path& UnreadablePath() const { return unreadablePath; }
  const std::filesystem::path& File() const { return file; }
  // The first free name beside the file, where a damaged file is set aside.
  std::filesystem::path AsidePath() const;
  // Sets a damaged file aside and writes what could be read of it in its place.
  void SettleDamage();

 private:
  void Load();
  bool Save();
  bool SetAside();

  std::filesystem::path file;
  std::map<std::string, std::string> values;
  bool isKept = true;
  bool isDamaged = false;
  std::string unreadable;
  std::filesystem::path unreadablePath;
};

}  // namespace kv
