/*
 * Enters the filter in the mixer while it is switched on.
 */
#include "engine/audio/audio_filter.h"

#include "engine/audio/mixer.h"

void AudioFilter::Enabled() { Mixer::current().AddFilter(*this); }

void AudioFilter::Disabled() { Mixer::current().RemoveFilter(*this); }
