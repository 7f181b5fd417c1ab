// The check before settings are written to the unit: the unit's rules on the seventeen
// values, read as the dialog shows them, with the first broken rule as a value. The dialog
// runs it before a write, and so do quivo-cli's check and write, the commissioning report,
// the behaviour preview and the simulated unit's quake.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_values.h"

namespace quivo::settings {

/// The rules in the order they are tested.
enum class Rule {
    ListUnchosen,           // a list shows no item: the value is none the list offers
    AAboveRelease,          // A at least 0.5 above the C release intensity
    ASetTimeZero,           // A switched off by its set time, and that time is zero
    BAboveRelease,          // B at least 0.5 above the C release intensity
    BSetTimeZero,           // B switched off by its set time, and that time is zero
    ReleaseAfterUnusedA,    // C follows A, and A is not used
    ReleaseAfterUnusedB,    // C follows B, and B is not used
    ReleaseSetTimeZero,     // C switched off by its set time, and that time is zero
    ReleaseAboveRecordEnd,  // the C release intensity strictly above the recording's end
    RecordSpan,             // recording starts at least 0.5 above its end
    BuzzerSetTimeZero,      // the buzzer sounds for its set time, and that time is zero
    BuzzerAfterUnusedA,     // the buzzer follows A, and A is not used
    BuzzerAfterUnusedB,     // the buzzer follows B, and B is not used
};

struct RuleBreak {
    Rule rule;
    std::string warning;            // as the dialog's "警告" box shows it
    std::vector<std::size_t> keys;  // the values it concerns, as places in the key order
};

/// The first rule `values` break, or nothing when every rule holds. A list shown without a
/// selection comes first, in the panel's order; then the unit's rules, on the values decoded
/// as the panel decodes them (a set time below 100 ms reads as 0 ms). A set time's seconds
/// are taken as the value gives them: a field of the dialog holds its range only, so from the
/// dialog's panel a buzzer time is never zero.
std::optional<RuleBreak> FirstBrokenRule(const SettingsValues& values);

/// The lists `values` leave without a selection on the panel, in the panel's order, each
/// named as its warning names it ("[A警報リレー]A警報震度").
std::vector<std::string> UnchosenListNames(const SettingsValues& values);

}  // namespace quivo::settings
