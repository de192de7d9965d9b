#pragma once

namespace mv38::app {
struct AppState;
class Prompts;
}  // namespace mv38::app

namespace mv38::codeplug {

// Text 2001 with the warning icon: a frequency outside the band was replaced.
void ShowOutOfBandMessage(const app::AppState& app, app::Prompts& prompts);

// A record frequency that is not a number.
void ShowNotNumericMessage(app::Prompts& prompts);

}  // namespace mv38::codeplug
