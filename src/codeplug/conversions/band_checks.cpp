/*
 * Checks frequencies against the two-band table in the app state and replaces out-of-band values
 * instead of rejecting them. ReceiveBand and TransmitBand scan band 0, then band 1, with inclusive
 * limits. The receive check uses this to accept a value or pick a substitute. The transmit check
 * uses the receive band of rx to choose which transmit limits apply.
 */
#include "codeplug/conversions/band_checks.h"

#include <cmath>
#include <optional>

#include "base/app_state.h"

namespace mv38::codeplug {
namespace {

std::optional<int> ReceiveBand(double rx, const base::BandTable& bands) {
    for (int band = 0; band < 2; ++band) {
        if (bands.RxLow[band] <= rx && rx <= bands.RxHigh[band]) return band;
    }
    return std::nullopt;
}

std::optional<int> TransmitBand(double tx, const base::BandTable& bands) {
    for (int band = 0; band < 2; ++band) {
        if (bands.TxLow[band] <= tx && tx <= bands.TxHigh[band]) return band;
    }
    return std::nullopt;
}

}  // namespace

Checked<double> CheckRxFrequency(double frequency, double fallback, const base::AppState& app) {
    const base::BandTable& bands = app.Bands;
    if (ReceiveBand(frequency, bands)) return {frequency};
    // A nonzero fallback takes priority over the nearest limit: 500 with fallback 438.5 gives
    // 438.5.
    if (fallback != 0.0) return {fallback, {Diagnostic::OutOfBand}};
    const double limits[] = {bands.RxLow[0], bands.RxHigh[0], bands.RxLow[1], bands.RxHigh[1]};
    double nearest = limits[0];
    for (const double limit : limits) {
        // Strict less-than keeps the earlier limit on a tie. With receive bands 400–490 and
        // 136–174, the value 300 is 100 from 400 and 126 from 174, so 400 is chosen.
        if (std::fabs(frequency - limit) < std::fabs(frequency - nearest)) nearest = limit;
    }
    return {nearest, {Diagnostic::OutOfBand}};
}

Checked<double> CheckTxFrequency(double tx, double rx, const base::AppState& app) {
    const base::BandTable& bands = app.Bands;
    const auto band = ReceiveBand(rx, bands);
    // No band holds rx, so tx is replaced by rx and no diagnostic is reported.
    if (!band) return {rx};
    const double low = bands.TxLow[*band];
    const double high = bands.TxHigh[*band];
    if (low <= tx && tx <= high) return {tx};
    return {std::fabs(tx - high) < std::fabs(tx - low) ? high : low, {Diagnostic::OutOfBand}};
}

bool SameBand(double rx, double tx, const base::BandTable& bands) {
    const auto receive = ReceiveBand(rx, bands);
    const auto transmit = TransmitBand(tx, bands);
    return receive && transmit && *receive == *transmit;
}

}  // namespace mv38::codeplug
