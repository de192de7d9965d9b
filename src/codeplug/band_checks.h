#pragma once

namespace mv38::base {
struct AppState;
struct BandTable;
class Prompts;
}  // namespace mv38::base

namespace mv38::codeplug {

// Every entered frequency (MHz) passes these checks against the band table of the model. An
// out-of-band value never fails: the user sees text 2001 once and the value is replaced.

// f when a receive band (UHF first, then VHF; limits inclusive) holds it; otherwise, after the
// message, the fallback when it is not zero, else the nearest receive limit (RxLow[0], RxHigh[0],
// RxLow[1], RxHigh[1]; on equal distance the earlier one).
double CheckRxFrequency(double frequency, double fallback, const base::AppState& app,
                        base::Prompts& prompts);

// tx when the transmit limits of rx's band hold it; rx itself when no band holds rx; otherwise,
// after the message, the nearer transmit limit of that band (TxLow on equal distance).
double CheckTxFrequency(double tx, double rx, const base::AppState& app, base::Prompts& prompts);

// True when the first band whose receive limits hold rx is also the first whose transmit limits
// hold tx.
bool SameBand(double rx, double tx, const base::BandTable& bands);

}  // namespace mv38::codeplug
