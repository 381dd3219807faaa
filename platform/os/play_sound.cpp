#include "platform/os/play_sound.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/os/process.h"
#include "platform/os/unique_fd.h"

namespace vcl {

namespace {

struct TPlayer {
  const char* Name;
  std::vector<std::string> Options;
};

// The runtime folder is the user's own; the temporary folder is shared, where mkstemp's
// private mode and unguessable name keep the file the user's.
std::filesystem::path TemporaryFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/')
    return runtime;
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  return error ? std::filesystem::path("/tmp") : temp;
}

// Writes the bytes to a new file only the user may read; an empty path when that fails.
std::string WriteTemporaryWave(std::span<const uint8_t> wave) {
  std::string path = (TemporaryFolder() / "zkt-sound-XXXXXX.wav").string();
  const UniqueFd fd(mkstemps(path.data(), 4));
  if (!fd.Valid()) return {};
  size_t written = 0;
  while (written < wave.size()) {
    const ssize_t n = write(fd.Get(), wave.data() + written, wave.size() - written);
    if (n <= 0) {
      unlink(path.c_str());
      return {};
    }
    written += static_cast<size_t>(n);
  }
  return path;
}

}  // namespace

TSoundOutput SystemSoundOutput() {
  TSoundOutput output;
  output.Find = [](const std::string& name) { return FindExecutable(name); };
  output.Run = [](const std::vector<std::string>& argv, std::function<void()> finished) {
    std::shared_ptr<TProcess> process;
    try {
      process = std::make_shared<TProcess>(TProcess::Start(argv));
    } catch (const EOSError&) {
      return false;
    }
    // The caller does not wait; this watcher does, then tidies up.
    std::thread([process, finished = std::move(finished)] {
      process->WaitFor(-1);
      finished();
    }).detach();
    return true;
  };
  return output;
}

bool PlaySound(std::span<const uint8_t> wave, const TSoundOutput& output) {
  if (wave.empty()) return false;
  static const TPlayer kPlayers[] = {{"pw-play", {}}, {"paplay", {}}, {"aplay", {"-q"}}};
  for (const TPlayer& player : kPlayers) {
    const std::string program = output.Find(player.Name);
    if (program.empty()) continue;
    const std::string file = WriteTemporaryWave(wave);
    if (file.empty()) return false;
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), player.Options.begin(), player.Options.end());
    // The name never starts with '-': it is an absolute path.
    argv.push_back(file);
    if (output.Run(argv, [file] { unlink(file.c_str()); })) return true;
    unlink(file.c_str());
    return false;
  }
  return false;
}

}  // namespace vcl
