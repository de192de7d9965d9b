#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace mv38::link {

// The password the radio holds, from the 16 data bytes of its password block: the characters of
// bytes 8 to 11 up to the first FF or 00, trailing blanks removed. Empty means no password.
std::string RadioPasswordFromBlock(std::span<const std::uint8_t> data);

// The radio lets the program in when it has no password or the entry equals it exactly.
bool PasswordAccepted(const std::string& radioPassword, const std::string& entered);

}  // namespace mv38::link
