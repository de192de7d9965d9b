#pragma once

#include <vector>

#include "codeplug/configuration.h"
#include "codeplug/image/codeplug_image.h"

namespace mv38::testing {

// A configuration whose listed memory channels are present, each on a frequency of its own, with
// both VFOs and the TRF channel.
codeplug::Configuration ConfigurationWithChannels(const std::vector<int>& memoryChannels);

// Memory channels 1..200 less the ones given.
std::vector<int> AllChannelsExcept(const std::vector<int>& absent);

// What EncodeAll makes of the configuration, from a cleared image.
codeplug::CodeplugImage EncodedImage(const codeplug::Configuration& config);

}  // namespace mv38::testing
