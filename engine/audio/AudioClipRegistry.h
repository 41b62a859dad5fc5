#pragma once
// Inside the audio folder: the live clips, so that closing the device can give back their
// decoded sound (which belongs to the device's format) and reopening decodes afresh.
namespace engine {
class AudioClip;
namespace audio_detail {
void AddLiveClip(AudioClip* clip);
void RemoveLiveClip(AudioClip* clip);
void FreeAllDecodedClips();
}  // namespace audio_detail
}  // namespace engine
