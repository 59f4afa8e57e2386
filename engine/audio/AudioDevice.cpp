/*
 * Tracks the one current device, claimed on construction and cleared on destruction, and numbers
 * voices from 1 so that 0 can mean no voice.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Exceptions.h"

namespace Engine {

AudioDevice* AudioDevice::_current = nullptr;

AudioDevice::AudioDevice() {
    // Throwing here means the destructor never runs, so the device already open stays current.
    if (_current) throw InvalidOperationException("Only one audio device can be open at a time");
    _current = this;
}

AudioDevice::~AudioDevice() {
    _current = nullptr;
}

AudioDevice* AudioDevice::Current() {
    return _current;
}

AudioDevice::Voice AudioDevice::NextVoice() {
    static Voice next = 0;
    return ++next;
}

} // namespace Engine
