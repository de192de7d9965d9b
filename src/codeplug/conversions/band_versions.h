#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/app_state.h"

namespace mv38::codeplug {

// A band text such as "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 -
// 174 MHz)}" describes the limits of the two bands; the groups may come in either order.

// Re-derives app.Bands from app.BandText. A group that is missing, or whose limits do not all
// read as numbers, leaves that band's limits as they were.
void ParseBandText(base::AppState& app);

// Fills band index 0 (UHF) or 1 (VHF) from one group's inside, "Rx(low - high MHz) Tx(low -
// high MHz)"; returns false and changes nothing when a limit cannot be read.
bool ParseBandPart(std::string_view bandPart, int index, base::BandTable& bands);

// The display name of a model identifier: "MV38-P" is "MV_38", any other is itself, cleaned.
std::string GetModelName(std::string_view modelId);

// Makes the band version current: ModelType, its band text and the band limits read from it.
void SetModelType(base::AppState& app, std::int16_t modelType);

// The band text of a band version (ModelType 0..2); any other version has none.
std::string BandTextForType(std::int16_t modelType);

// The two groups of a band version on two lines (CR LF between them), as the model window shows
// them; empty for an unknown version.
std::string BandDisplayForType(std::int16_t modelType);

// The list entry of a band version: "Band 1" .. "Band 3".
std::string BandListText(std::int16_t modelType);

}  // namespace mv38::codeplug
