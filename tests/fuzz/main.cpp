// korvane-fuzz: feeds damaged copies of the shipped files and of real requests and replies to the
// readers that take them, and keeps each input that crashes, hangs or is answered wrongly.
//
// Built with the sanitize preset it finds memory and arithmetic faults too. A finding is saved as
// its label, a line break and its bytes; --replay runs one again.
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <link.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>

#include "engine/core/command_line.h"
#include "engine/core/files.h"
#include "fuzz/mutator.h"
#include "fuzz/targets.h"

// Present only in a build with the sanitizers.
extern "C" __attribute__((weak)) int __lsan_do_recoverable_leak_check();

namespace kv::Fuzz {
namespace {

constexpr size_t kMaxInputBytes = 1 << 20;

using Clock = std::chrono::steady_clock;

// What a crash must save. It is written from a signal handler, so it is kept ready in plain form.
struct Current {
  std::string file;  // Where the input goes if it proves fatal.
  std::string bytes;
};
Current current;
std::atomic<uint64_t> runs{0};
std::atomic<bool> isRunning{false};

void Say(std::string_view text) {
  if (write(STDERR_FILENO, text.data(), text.size()) < 0) return;
}

void SaveCurrent() {
  const int file = open(current.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  if (write(file, current.bytes.data(), current.bytes.size()) < 0) Say("could not save\n");
  close(file);
  Say("the input is saved as ");
  Say(current.file);
  Say("\n");
}

void OnFatalSignal(int signal) {
  SaveCurrent();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Each sanitizer has a runtime library of its own, and each must be told where to turn at its end.
int TellRuntime(dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
  // libasan.so, libubsan.so and the like.
  if (std::string_view(info->dlpi_name).find("san.so") == std::string_view::npos) return 0;
  void* runtime = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
  if (!runtime) return 0;
  using SetDeathCallback = void (*)(void (*)());
  if (auto set =
          reinterpret_cast<SetDeathCallback>(dlsym(runtime, "__sanitizer_set_death_callback"))) {
    set(SaveCurrent);
  }
  dlclose(runtime);
  return 0;
}

// Silences the game's log, which damaged input fills. The sanitizers write to the standard error
// stream's descriptor, which stays.
void SilenceLog() {
  stderr = std::fopen("/dev/null", "w");
  dl_iterate_phdr(TellRuntime, nullptr);
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnFatalSignal);
}

// Ends the program when one input takes longer than `limit`, keeping the input.
void WatchForHangs(std::chrono::seconds limit) {
  std::thread([limit] {
    uint64_t seen = runs;
    Clock::time_point since = Clock::now();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (runs != seen || !isRunning) {
        seen = runs;
        since = Clock::now();
      } else if (Clock::now() - since > limit) {
        Say("an input has run too long\n");
        current.file += "-hang";
        SaveCurrent();
        _exit(3);
      }
    }
  }).detach();
}

std::string Encode(const Sample& sample) { return sample.label + "\n" + sample.bytes; }

struct Tally {
  size_t samples = 0;
  uint64_t runs = 0;
  int findings = 0;
};

Tally Fuzz(std::string_view name, Target& target, double seconds, uint64_t seed,
           const std::filesystem::path& findings) {
  const std::vector<Sample> corpus = target.Corpus();
  std::vector<std::string> bytes;
  size_t largest = 0;
  for (const Sample& sample : corpus) {
    bytes.push_back(sample.bytes);
    largest = std::max(largest, sample.bytes.size());
  }
  const size_t maxSize = std::min(kMaxInputBytes, largest * 2 + 64);

  Mutator mutator(seed);
  Tally tally{.samples = corpus.size()};
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  // Each sample is read once as it is, and damaged afterwards.
  for (size_t i = 0; i < corpus.size() || Clock::now() < end; ++i) {
    if (corpus.empty()) break;
    const Sample& original = corpus[i % corpus.size()];
    Sample sample = original;
    if (i >= corpus.size())
      sample.bytes = mutator.Mutate(original.bytes, bytes, target.Tokens(), maxSize);

    current.file = (findings / fmt::format("crash-{}-{}-{}", name, seed, i)).string();
    current.bytes = Encode(sample);
    isRunning = true;
    const std::string fault = target.Run(sample);
    isRunning = false;
    ++runs;
    ++tally.runs;
    if (!fault.empty()) {
      ++tally.findings;
      const std::filesystem::path file = findings / fmt::format("wrong-{}-{}-{}", name, seed, i);
      WriteFile(file, current.bytes, Durability::Cached);
      Say(fmt::format("{}: {} ({})\n", name, fault, file.string()));
    }
  }
  if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0) {
    Say(fmt::format("{}: memory leaked\n", name));
    ++tally.findings;
  }
  return tally;
}

int Replay(const std::string& target, const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  const std::unique_ptr<Target> reader = MakeTarget(target);
  if (!text || !reader) {
    Say(fmt::format("cannot replay {} on {}\n", file.string(), target));
    return 2;
  }
  const size_t cut = std::min(text->find('\n'), text->size());
  const Sample sample{text->substr(0, cut), text->substr(std::min(cut + 1, text->size()))};
  const std::string fault = reader->Run(sample);
  Say(fault.empty() ? std::string("no fault\n") : fault + "\n");
  return fault.empty() ? 0 : 1;
}

}  // namespace
}  // namespace kv::Fuzz

int main(int argc, char** argv) {
  using namespace kv::Fuzz;
  std::string targetName;
  float seconds = 5;
  uint32_t seed = 1;
  uint32_t timeout = 60;
  std::string findings = "fuzz-findings";
  std::string replay;
  kv::CommandLine commandLine("Feeds damaged input to the readers of Korvane's data and messages.");
  commandLine.Optional(
      "--target", targetName,
      "tables, skills, texts, map, cipher, replies, screens or requests; all when empty");
  commandLine.Optional("--seconds", seconds, "How long to fuzz each target");
  commandLine.Optional("--seed", seed, "Of the damage");
  commandLine.Optional("--timeout", timeout, "Seconds after which one input counts as a hang");
  commandLine.Optional("--findings", findings, "The folder that keeps what is found");
  commandLine.Optional("--replay", replay, "Reads this one saved input with --target, and ends");
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  SilenceLog();
  if (!replay.empty()) return Replay(targetName, replay);
  std::filesystem::create_directories(findings);
  WatchForHangs(std::chrono::seconds(timeout));

  int total = 0;
  for (std::string_view name : TargetNames()) {
    if (!targetName.empty() && name != targetName) continue;
    const std::unique_ptr<Target> target = MakeTarget(name);
    const Clock::time_point start = Clock::now();
    const Tally tally = Fuzz(name, *target, seconds, seed, findings);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    Say(fmt::format("{}: {} samples, {} inputs in {:.0f} s, {} findings\n", name, tally.samples,
                    tally.runs, took, tally.findings));
    total += tally.findings;
  }
  return total == 0 ? 0 : 1;
}
