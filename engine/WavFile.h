// WAV files of rendered sound: 16-bit PCM, interleaved, for listening and for the console.
#pragma once
#include <filesystem>
#include <vector>

namespace engine {

// Writes interleaved float samples (clamped to [-1, 1]); false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& interleaved, int channels, int sampleRate);

} // namespace engine
