/*
 * Reads the radio's password out of its password block and checks a user's entry against it.
 */
#include "link/radio_password.h"

#include "codeplug/conversions/fixed_text.h"
#include "link/frames.h"

namespace mv38::link {

std::string RadioPasswordFromBlock(std::span<const std::uint8_t> data) {
    std::string password;
    for (std::uint8_t byte : data.subspan(kPasswordOffset, kPasswordLength)) {
        // Either byte ends the password, so a full block without one gives all four characters.
        if (byte == 0xFF || byte == 0x00) break;
        password.push_back(static_cast<char>(byte));
    }
    return codeplug::CleanFixedText(password);
}

bool PasswordAccepted(const std::string& radioPassword, const std::string& entered) {
    return radioPassword.empty() || radioPassword == entered;
}

}  // namespace mv38::link
