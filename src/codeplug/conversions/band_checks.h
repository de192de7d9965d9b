#pragma once

#include "codeplug/conversions/diagnostic.h"

namespace mv38::base {
struct AppState;
struct BandTable;
}  // namespace mv38::base

namespace mv38::codeplug {

// Every entered frequency (MHz) passes these checks against the band table of the model. An
// out-of-band value never fails: it is replaced, and the check reports OutOfBand once so that the
// user hears of it.

// f when a receive band (UHF first, then VHF; limits inclusive) holds it; otherwise, reported,
// the fallback when it is not zero, else the nearest receive limit (RxLow[0], RxHigh[0],
// RxLow[1], RxHigh[1]; on equal distance the earlier one).
Checked<double> CheckRxFrequency(double frequency, double fallback, const base::AppState& app);

// tx when the transmit limits of rx's band hold it; rx itself when no band holds rx; otherwise,
// reported, the nearer transmit limit of that band (TxLow on equal distance).
Checked<double> CheckTxFrequency(double tx, double rx, const base::AppState& app);

// True when the first band whose receive limits hold rx is also the first whose transmit limits
// hold tx.
bool SameBand(double rx, double tx, const base::BandTable& bands);

}  // namespace mv38::codeplug
