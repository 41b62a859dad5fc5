/*
 * Turns WAV and OGG files into clips for the mixer and works out how long they last. Loading reads
 * the whole file and measures it from its headers; with the device open it also decodes at once,
 * otherwise chunk() decodes when first asked after opening. Clips enter a shared set when
 * constructed and leave it when destroyed, and through that set the decoded sound of all live
 * clips can be freed together.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>

#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

namespace engine {
namespace {
// Clips load from ".ogg" and ".wav" files as soon as the program starts. A sound is never worth
// a scene: one that is missing or can't be loaded is logged (once: the result is cached) and
// plays as silence.
const bool kLoaderRegistered = [] {
  Resources::RegisterLoader(
      typeid(AudioClip), {".ogg", ".wav"},
      [](const std::string& fullPath, const std::string&) -> std::shared_ptr<Asset> {
        // Only LoadError becomes silence; other exceptions pass on to Resources.
        try {
          return AudioClip::LoadFile(fullPath);
        } catch (const LoadError& e) {
          Log::Error(std::string(e.what()) + "; it plays as silence");
          return AudioClip::Silent(fullPath);
        }
      },
      [](const std::string& fullPath, const std::string&) -> std::shared_ptr<Asset> {
        Log::Error(fullPath + ".ogg or .wav: no such sound file; it plays as silence");
        return AudioClip::Silent(fullPath);
      });
  return true;
}();
}  // namespace

// ------------------------------------------------------------------ live clips

namespace audio_detail {
namespace {
// Never destroyed: clips cached by Resources may outlive every other static at exit.
std::unordered_set<AudioClip*>& Live() {
  static auto* live = new std::unordered_set<AudioClip*>;
  return *live;
}
}  // namespace
void AddLiveClip(AudioClip* c) { Live().insert(c); }
void RemoveLiveClip(AudioClip* c) { Live().erase(c); }
void FreeAllDecodedClips() {
  // FreeDecoded leaves the set itself unchanged, so the loop's iterators stay valid.
  for (AudioClip* c : Live()) c->FreeDecoded();
}
}  // namespace audio_detail

// ------------------------------------------------------------------ headers

namespace {
// Reads four bytes, lowest first: 44 AC 00 00 gives 44100. Nothing is bounds-checked here, so
// callers first make sure the bytes exist. The unsigned char casts keep bytes from 0x80 up from
// sign-extending over the others.
uint32_t Le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
uint64_t Le64(const std::string& b, size_t at) {
  return static_cast<uint64_t>(Le32(b, at)) | static_cast<uint64_t>(Le32(b, at + 4)) << 32;
}
bool Tag(const std::string& b, size_t at, const char* tag) {
  size_t n = std::strlen(tag);
  return at + n <= b.size() && b.compare(at, n, tag) == 0;
}

// Walks the chunks after the 12-byte RIFF header until it reaches the data, whose size divided by
// the byte rate is the length: 88200 bytes at 176400 per second give 0.5 s.
bool WavLength(const std::string& b, float& seconds, std::string& error) {
  uint64_t pos = 12;
  uint32_t byteRate = 0;
  bool haveFmt = false;
  while (pos + 8 <= b.size()) {
    uint32_t len = Le32(b, pos + 4);
    uint64_t body = pos + 8;
    if (Tag(b, pos, "fmt ")) {
      if (len < 16 || body + 16 > b.size()) {
        error = "the WAV format block is cut short";
        return false;
      }
      byteRate = Le32(b, body + 8);
      haveFmt = true;
    } else if (Tag(b, pos, "data")) {
      if (!haveFmt || byteRate == 0) {
        error = "the WAV file has no usable format block before its data";
        return false;
      }
      // The decoder believes the header and makes room for all of it.
      if (len > static_cast<uint64_t>(AudioClip::kMaxClipBytes)) {
        error = "the WAV data claims " + std::to_string(len) + " bytes, more than a clip may have (" +
                std::to_string(AudioClip::kMaxClipBytes / (1024 * 1024)) + " MB)";
        return false;
      }
      // A header may promise more than the file holds, so only the bytes present count. The
      // subtraction can't wrap, as the loop condition keeps body within the file.
      uint64_t dataLen = std::min<uint64_t>(len, b.size() - body);
      seconds = static_cast<float>(static_cast<double>(dataLen) / byteRate);
      return true;
    }
    // Chunks are padded to an even size: a length of 5 moves on by 8 + 5 + 1 = 14 bytes. The
    // 64-bit position keeps a huge length from wrapping back into the file.
    pos = body + len + (len & 1);
  }
  error = haveFmt ? "the WAV file has no sound data" : "the WAV file has no format block";
  return false;
}

bool OggLength(const std::string& b, float& seconds, std::string& error) {
  if (b.size() < 28) {
    error = "the OGG file is cut short";
    return false;
  }
  // A page header is 27 bytes plus a table whose entry count is in byte 26; with one entry the
  // first packet starts at 28.
  size_t packet = 27 + static_cast<unsigned char>(b[26]);
  uint64_t rate = 0, preSkip = 0;
  if (Tag(b, packet, "\x01vorbis") && packet + 16 <= b.size()) {
    rate = Le32(b, packet + 12);
  } else if (Tag(b, packet, "OpusHead") && packet + 12 <= b.size()) {
    rate = 48000;  // Opus positions always count at 48 kHz
    preSkip = Le16(b, packet + 10);
  }
  seconds = 0;
  if (rate == 0) return true;  // a stream we can't measure: length unknown
  // The last page's position is the stream's length in samples.
  for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    // The search runs backwards from the last place a whole page header fits, which keeps these
    // reads in bounds. The zero version byte weeds out some chance matches in the sound data.
    if (b.compare(at, 4, "OggS") == 0 && b[at + 4] == 0) {
      uint64_t granule = Le64(b, at + 6);
      // All ones marks a page on which no packet ends; it carries no position, so the search goes
      // on to an earlier page.
      if (granule != ~uint64_t{0}) {
        // With 312 samples to skip, position 96312 at 48000 Hz gives 2 s. The comparison keeps the
        // unsigned subtraction from wrapping.
        seconds = granule > preSkip ? static_cast<float>(static_cast<double>(granule - preSkip) / rate) : 0;
        return true;
      }
    }
    if (at == 0) break;
  }
  return true;
}

// Measures in the open device's format: for 16-bit stereo at 44100 Hz a frame is 4 bytes, so
// 176400 bytes last 1 s. Returns 0 when it can't tell, and the callers then keep the header's
// length.
float DecodedLength(const Mix_Chunk* chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frameBytes <= 0) return 0;
  return static_cast<float>(static_cast<double>(chunk->alen) / frameBytes / freq);
}
}  // namespace

bool ReadSoundLength(const std::string& bytes, float& seconds, std::string& error) {
  seconds = 0;
  if (Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE")) return WavLength(bytes, seconds, error);
  if (Tag(bytes, 0, "OggS")) return OggLength(bytes, seconds, error);
  error = "not a WAV or OGG sound";
  return false;
}

// ------------------------------------------------------------------ clip

AudioClip::AudioClip() { audio_detail::AddLiveClip(this); }

AudioClip::~AudioClip() {
  audio_detail::RemoveLiveClip(this);
  FreeDecoded();
}

void AudioClip::FreeDecoded() {
  // Freeing also stops any channel still playing it.
  if (chunk_ && Audio::isOpen()) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  // Lets chunk() try again once the device is back.
  decodeFailed_ = false;
}

std::shared_ptr<AudioClip> AudioClip::Silent(const std::string& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::filesystem::path(file).stem().string();
  clip->decodeFailed_ = true;  // nothing to decode, nothing to report again
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& fullPath) {
  std::string bytes, error;
  if (!ReadRegularFile(fullPath, kMaxClipBytes, bytes, error))
    throw LoadError(fullPath + ": the sound file couldn't be read (" + error + ")");
  float seconds = 0;
  if (!ReadSoundLength(bytes, seconds, error)) throw LoadError(fullPath + ": " + error);
  auto clip = std::make_shared<AudioClip>();
  clip->file_ = fullPath;
  clip->name_ = std::filesystem::path(fullPath).stem().string();
  clip->length_ = seconds;
  if (Audio::isOpen()) {
    // The stream only points into bytes, which is enough because the mixer decodes into memory of
    // its own before returning. The 1 makes it close the stream, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    clip->chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!clip->chunk_) throw LoadError(fullPath + ": the sound couldn't be decoded (" + Mix_GetError() + ")");
    if (float l = DecodedLength(clip->chunk_); l > 0) clip->length_ = l;
  }
  return clip;
}

bool AudioClip::Decode(std::string& error) {
  // Read again with the same checks: the file may have been swapped for a FIFO since it loaded.
  std::string bytes;
  if (!ReadRegularFile(file_, kMaxClipBytes, bytes, error)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  chunk_ = Mix_LoadWAV_RW(rw, 1);
  if (!chunk_) {
    error = Mix_GetError();
    return false;
  }
  if (float l = DecodedLength(chunk_); l > 0) length_ = l;
  return true;
}

Mix_Chunk* AudioClip::chunk() {
  // A closed device is not recorded as a failure, so a later call can still decode. The empty path
  // keeps silent clips out even after FreeDecoded has cleared their flag.
  if (chunk_ || decodeFailed_ || !Audio::isOpen() || file_.empty()) return chunk_;
  std::string error;
  if (!Decode(error)) {
    decodeFailed_ = true;  // say it once, then stay silent
    Log::Error(file_ + ": the sound couldn't be decoded (" + error + ")");
  }
  return chunk_;
}

}  // namespace engine
