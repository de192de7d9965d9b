#pragma once

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::codeplug {

// Text 2001 with the warning icon: a frequency outside the band was replaced.
void ShowOutOfBandMessage(const base::AppState& app, base::Prompts& prompts);

// A record frequency that is not a number.
void ShowNotNumericMessage(base::Prompts& prompts);

}  // namespace mv38::codeplug
