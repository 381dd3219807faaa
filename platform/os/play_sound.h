#pragma once
// Plays a sound's wave file bytes without waiting, through the first sound player found
// (pw-play, paplay, aplay), started with an argument vector. The bytes go to a private
// temporary file that is removed once the player ends. Without a player nothing sounds.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vcl {

// Where the sound goes; tests stand in for both parts.
struct TSoundOutput {
  // The full path of a player program, empty when there is none (FindExecutable by default).
  std::function<std::string(const std::string& name)> Find;
  // Starts argv without waiting and calls finished (on any thread) once it has ended; false
  // when it could not start, and finished is then never called.
  std::function<bool(const std::vector<std::string>& argv, std::function<void()> finished)> Run;
};

// The system's players and process starter.
TSoundOutput SystemSoundOutput();

// Plays wave (a whole wave file's bytes); false when wave is empty, no player exists, the
// temporary file cannot be written or the player does not start.
bool PlaySound(std::span<const uint8_t> wave, const TSoundOutput& output = SystemSoundOutput());

}  // namespace vcl
