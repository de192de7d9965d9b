#include "codeplug/conversion_messages.h"

#include "app/language_texts.h"
#include "app/prompts.h"

namespace mv38::codeplug {

void ShowOutOfBandMessage(const app::AppState& app, app::Prompts& prompts) {
    prompts.ShowMessage(app::GetLangText(app, 2001), app::kProgramTitle, app::MessageIcon::Warning,
                        app::MessageButtons::Ok);
}

void ShowNotNumericMessage(app::Prompts& prompts) {
    prompts.ShowMessage("Not IsNumeric", app::kProgramTitle, app::MessageIcon::None,
                        app::MessageButtons::Ok);
}

}  // namespace mv38::codeplug
