/*
 * Checks how enciphered and plain data files are read, and the ciphers beneath, with the packer
 * program and the openssl command as independent judges. The tests write files into the temporary
 * folder that the fixture mounts, then ask DataFile::Read, which gives the content, or none with a
 * text about the damage. A sealed text is 32 hex characters of MD5 digest followed by the content,
 * enciphered and written as Base64; Security::Verify undoes this and compares the digest. Some
 * tests need a shell with openssl on its path.
 */
#include <cstdlib>

#include "foundation/data_test.h"
#include "foundation/tables/build_settings.h"
#include "foundation/tables/cipher.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/util/vex_utility.h"
#include "support/failing_disk.h"

namespace kv {
namespace {

using DataFileTest = DataTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Multi-byte characters, one CRLF and one bare LF, so any change of encoding or line ends on the
// way shows up.
constexpr std::string_view kContent = "이름=코르베인\r\n1,2,3\n";

// True only if the command exits with 0; for a pipeline that is the exit of its last part.
bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// The packer is expected to lie beside the test program.
std::string Pack() { return (ProgramFile().parent_path() / "korvane-pack").string(); }

TEST_F(DataFileTest, OpenSslReadsWhatThePackerWritesAndTheGameReadsWhatOpenSslWrites) {
  const std::string in = folder.Path() / "in";
  const std::string out = folder.Path() / "out";
  // The flags -a -A mean Base64 on a single line, and -K wants the key in hex. Both uses below
  // write to the same .ssl file, so the first result must be checked before the second command
  // runs.
  const std::string aes = "openssl enc -aes-256-ecb -a -A -K " +
                          TextParsing::ToHex(BuildSettings::DataKey()) + " -out " + out + ".ssl";
  folder.Write("in", kContent);
  ASSERT_TRUE(Shell(fmt::format("'{}' --key {} {} {}", Pack(), BuildSettings::DataKey(), in, out)));
  ASSERT_TRUE(Shell(aes + " -d -in " + out));
  // Skips the digest, which the packer put before the content.
  EXPECT_EQ(ReadFile(out + ".ssl").value().substr(32), kContent);

  // With -r the digest is printed first, so head keeps just its 32 characters, and cat adds the
  // content behind it.
  ASSERT_TRUE(Shell(fmt::format("(openssl md5 -r {0} | head -c 32; cat {0}) | {1}", in, aes)));
  // The blanks and the line end around the cipher text must not count as damage.
  WriteRaw("Foreign", " " + ReadFile(out + ".ssl").value() + "\r\n");
  std::string damage;
  EXPECT_EQ(DataFile::Read("Foreign", damage), kContent);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(DataFileTest, ThePackerRefusesABadKeyOrAMissingFile) {
  const std::string in = folder.Path() / "in";
  // The key has a full 32 characters here and the input is not written until the next line, so the
  // missing file is what is refused.
  EXPECT_FALSE(Shell(fmt::format("'{}' --key {} {} {}.out", Pack(), std::string(32, 'k'), in, in)));
  folder.Write("in", kContent);
  EXPECT_FALSE(Shell(fmt::format("'{}' --key short {} {}.out", Pack(), in, in)));
  EXPECT_FALSE(std::filesystem::exists(in + ".out"));
}

// Read logs nothing: whoever needs the file reports the damage, which names it, once.
TEST_F(DataFileTest, ADamagedFileIsNoneAndSaysSoNamingTheFile) {
  // Content of 27 bytes and a digest of 32 make 59, padded to 64 and written as 88 Base64
  // characters. The "cut" case drops 8 of them: the rest is still proper Base64, but its 60 bytes
  // are no whole number of 16-byte blocks, hence the complaint about the key and not about Base64.
  const std::string good = Security::Seal(kContent);
  const struct {
    const char* damage;
    std::string cipher;
    const char* says;
  } cases[] = {
      {"not Base64", "*not base64*", "it is not Base64"},
      {"padding inside", "QQ==QUJD", "it is not Base64"},
      {"cut", good.substr(0, good.size() - 8), "another key"},
      {"empty", "", "another key"},
      {"another key", Cipher::Seal(kContent, std::string(32, 'x')), "another key"},
      {"shorter than a digest", Security::Encrypt("short"), "too short"},
      {"upper-case digest", Security::Encrypt("0CC175B9C0F1B6A831C399E269772661a"), "digest"},
  };
  for (const auto& [damage, cipher, says] : cases) {
    WriteRaw("Damaged", cipher);
    std::string error;
    EXPECT_EQ(DataFile::Read("Damaged", error), std::nullopt) << damage;
    EXPECT_THAT(error, AllOf(StartsWith("The data file " + (folder.Path() / "Data").string()),
                             HasSubstr("Encrypt/Damaged.txt is damaged"), HasSubstr(says)))
        << damage;
  }
  EXPECT_EQ(Log::ErrorCount(), 0);

  // The digest that the table above gives in upper case is accepted in lower case, so the case of
  // its letters matters.
  EXPECT_EQ(Security::Verify(Security::Encrypt("0cc175b9c0f1b6a831c399e269772661a")), "a");
  // The same digest before another letter no longer fits.
  EXPECT_EQ(Security::Verify(Security::Encrypt("0cc175b9c0f1b6a831c399e269772661b")), "");
  EXPECT_EQ(Security::Verify(Security::Seal("")), "");
  EXPECT_EQ(Log::ErrorCount(), 0) << "a wrong digest is silent";
  EXPECT_EQ(Security::Verify("*not base64*"), "");
  EXPECT_EQ(Log::LastError(), "An enciphered text is damaged: it is not Base64");
}

TEST_F(DataFileTest, APlainFileIsReadAsItStandsAndAMissingOneIsNone) {
  folder.Write("Data/Plain.csv", kContent);
  std::string damage;
  EXPECT_EQ(DataFile::Read("Plain", damage, false), kContent);
  // The last argument chooses the enciphered file, which does not exist. A missing file gives none
  // but leaves the damage text empty, and that is how a caller tells it from a damaged one.
  EXPECT_EQ(DataFile::Read("Plain", damage, true), std::nullopt);
  EXPECT_EQ(damage, "");
}

// The file is whole, so the system's reason is told, which ends the game as damage does.
TEST_F(DataFileTest, AFileThatTheSystemWillNotGiveIsNoneAndSaysTheSystemsReason) {
  folder.Write("Data/Plain.csv", kContent);
  std::string damage;
  {
    const NoFileDescriptorsLeft none;
    EXPECT_EQ(DataFile::Read("Plain", damage, false), std::nullopt);
  }
  EXPECT_EQ(damage, fmt::format("The data file {} cannot be read: {}",
                                (folder.Path() / "Data/Plain.csv").string(),
                                std::generic_category().message(EMFILE)));
  // Unlike damage, this failure is logged by the read itself.
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Resources::RepeatsFault(damage)) << "It is logged once, where it was found";
}

TEST_F(DataFileTest, TheCbcKeyIsCutOrFilledToSixteenBytesAndIsItsOwnIv) {
  // The three letters are 6 hex digits, and 26 zeros fill them up to 32, which is 16 bytes. The
  // same value is given to openssl as key and as IV.
  const std::string key = TextParsing::ToHex("key") + std::string(26, '0');
  const std::string out = folder.Path() / "out";
  ASSERT_TRUE(Shell(fmt::format(
      "printf hello | openssl enc -aes-128-cbc -a -A -K {0} -iv {0} -out {1}", key, out)));
  EXPECT_EQ(VexSecurityAES::Decrypt(ReadFile(out).value(), "key"), "hello");
  // The first key has 20 characters, and the 4 past the sixteenth are cut, so the shorter key
  // opens the text.
  EXPECT_EQ(
      Security::Decrypt(Security::Encrypt("hello", "0123456789abcdefMORE"), "0123456789abcdef"),
      "hello");
}

TEST_F(DataFileTest, TheSecondCipherHasAKeyOfItsOwn) {
  // The text is built by hand as digest and content, so when Security fails to open it, the key is
  // to blame and not the layout.
  const std::string cipher = VexUtility::Encrypt(VexUtility::GetMD5String("note") + "note");
  EXPECT_EQ(VexUtility::Verify(cipher), "note");
  EXPECT_EQ(Security::Verify(cipher), "");
  EXPECT_EQ(VexUtility::Verify(""), "");
  EXPECT_THAT(Log::LastError(), HasSubstr("Cipher is IsNullOrEmpty"));
}

}  // namespace
}  // namespace kv
