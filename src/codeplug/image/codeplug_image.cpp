/*
 * Holds the out-of-line throw behind CodeplugImage's range check. Its message names the address
 * and the length.
 */
#include "codeplug/image/codeplug_image.h"

#include <stdexcept>
#include <string>

namespace mv38::codeplug {

void CodeplugImage::OutOfImage(std::size_t address, std::size_t length) {
    throw std::out_of_range("image address " + std::to_string(address) + " length " + std::to_string(length));
}

}  // namespace mv38::codeplug
