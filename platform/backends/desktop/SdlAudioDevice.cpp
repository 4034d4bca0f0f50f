#include "platform/backends/desktop/SdlAudioDevice.h"

#include "platform/core/Engine.h"

namespace orvo {

SdlAudioDevice::~SdlAudioDevice() {
    if (watching_) Engine::Get().RemoveSystem(*this);
    if (device_) SDL_CloseAudioDevice(device_);  // stops the callback before the mixer goes
    if (playback_) playback_->Detach();
}

std::string SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 10 ms: sounds start with the frame that plays them
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The mixer is built for the device's rate before the callback can run.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) return SDL_GetError();
    channels_ = have.channels;
    playback_ = std::make_unique<AudioPlayback>(have.freq);
    playback_->Attach();
    SDL_PauseAudioDevice(device_, 0);
    Engine::Get().AddSystem(*this);
    watching_ = true;
    return {};
}

void SdlAudioDevice::EndFrame() {
    if (!device_ || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return;
    // SDL stops a device that disappeared; closing it ends the callback before the mixer goes.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (playback_) playback_->DeviceLost("it stopped while playing");
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    int frames = bytes / static_cast<int>(sizeof(float) * device->channels_);
    if (!device->playback_) {
        SDL_memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    device->playback_->mixer().Mix(reinterpret_cast<float*>(stream), frames, device->channels_);
}

}  // namespace orvo
