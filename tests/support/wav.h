#pragma once
// Sound files made by the tests themselves: 16-bit PCM WAV bytes of a square wave (amplitude
// 0..1; 0 is silence), so a test knows exactly what a clip holds and how long it lasts.
#include <cstdint>
#include <string>

namespace testsupport {

inline std::string PcmWav(double seconds, double amplitude = 0, int rate = 8000, int channels = 1) {
  auto frames = static_cast<uint32_t>(seconds * rate);
  uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2;
  std::string out;
  auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
  out += "RIFF";
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out += "data";
  u32(dataBytes);
  auto peak = static_cast<int16_t>(amplitude * 32767);
  for (uint32_t f = 0; f < frames; ++f) {
    int16_t s = (f / 25) % 2 ? peak : static_cast<int16_t>(-peak);
    for (int c = 0; c < channels; ++c) u16(static_cast<uint16_t>(s));
  }
  return out;
}

inline std::string SilentWav(double seconds = 0.1) { return PcmWav(seconds); }

}  // namespace testsupport
