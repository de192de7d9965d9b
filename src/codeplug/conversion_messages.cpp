/*
 * Shows the two conversion warnings as OK-only boxes under the program title: language text 2001
 * with a warning icon, or the fixed text "Not IsNumeric" with no icon.
 */
#include "codeplug/conversion_messages.h"

#include "base/language_texts.h"
#include "base/prompts.h"

namespace mv38::codeplug {

void ShowOutOfBandMessage(const base::AppState& app, base::Prompts& prompts) {
    prompts.ShowMessage(base::GetLangText(app, 2001), base::kProgramTitle, base::MessageIcon::Warning,
                        base::MessageButtons::Ok);
}

void ShowNotNumericMessage(base::Prompts& prompts) {
    prompts.ShowMessage("Not IsNumeric", base::kProgramTitle, base::MessageIcon::None,
                        base::MessageButtons::Ok);
}

}  // namespace mv38::codeplug
